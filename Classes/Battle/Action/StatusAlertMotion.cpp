/*
 * Hands the low-HP motion ID and its animation file to the idling set-up shared by the status
 * poses.
 */
#include "Battle/Action/StatusAlertMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

void StatusAlertMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                              engine::Dictionary* settings)
{
    setupIdling(BattleCharacterMotionCreator::kStatusAlert, "damage.json", executor, target, settings);
}
