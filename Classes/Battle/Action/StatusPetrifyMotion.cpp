/*
 * Petrification goes by the ID kStone here; everything else is left to the shared idling set-up.
 */
#include "Battle/Action/StatusPetrifyMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

void StatusPetrifyMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                                engine::Dictionary* settings)
{
    setupIdling(BattleCharacterMotionCreator::kStone, "damage.json", executor, target, settings);
}
