/*
 * Hands the poison motion ID and its animation file to the idling set-up shared by the status
 * poses.
 */
#include "Battle/Action/StatusPoisonMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

void StatusPoisonMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                               engine::Dictionary* settings)
{
    setupIdling(BattleCharacterMotionCreator::kPoison, "damage.json", executor, target, settings);
}
