/*
 * Holds the kDamage motion for 0.5 s plus a drawn share of another 0.5 s; the facing is kept
 * because the kTurnAndDash successor does the turning.
 */
#include "Garden/View/GardenActionDamage.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

GardenAction::Motion GardenActionDamage::createMotion(const Parameter& parameter)
{
    return motionOf(parameter, BattleCharacterMotionCreator::kDamage, true);
}

engine::Sequence* GardenActionDamage::createSequence(const Parameter& parameter)
{
    (void)parameter;
    return createSequenceOfDrawnDuration(0.5f, 0.5f);
}

void GardenActionDamage::setupParameter(GardenObjectParameter* parameter)
{
    setupHoldingFacing(parameter, kTurnAndDash);
}
