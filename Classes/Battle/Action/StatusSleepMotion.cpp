/*
 * Hands the sleep motion ID and its animation file to the idling set-up shared by the status
 * poses.
 */
#include "Battle/Action/StatusSleepMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

void StatusSleepMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                              engine::Dictionary* settings)
{
    setupIdling(BattleCharacterMotionCreator::kSleep, "damage.json", executor, target, settings);
}
