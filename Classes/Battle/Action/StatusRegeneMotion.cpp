/*
 * Hands the regeneration motion ID and its animation file to the idling set-up shared by the
 * status poses.
 */
#include "Battle/Action/StatusRegeneMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

void StatusRegeneMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                               engine::Dictionary* settings)
{
    setupIdling(BattleCharacterMotionCreator::kRegene, "damage.json", executor, target, settings);
}
