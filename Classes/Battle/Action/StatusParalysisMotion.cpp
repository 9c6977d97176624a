/*
 * Paralysis goes by the ID kPalsy here; everything else is left to the shared idling set-up.
 */
#include "Battle/Action/StatusParalysisMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

void StatusParalysisMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                                  engine::Dictionary* settings)
{
    setupIdling(BattleCharacterMotionCreator::kPalsy, "damage.json", executor, target, settings);
}
