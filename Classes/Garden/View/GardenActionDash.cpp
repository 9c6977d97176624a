/*
 * Combines the kDash motion with a drawn speed and a drawn duration; uninterrupted, it covers
 * between 30 × 2 = 60 and 40 × 4 = 160 points across.
 */
#include "Garden/View/GardenActionDash.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

GardenAction::Motion GardenActionDash::createMotion(const Parameter& parameter)
{
    return motionOf(parameter, BattleCharacterMotionCreator::kDash, true);
}

engine::Sequence* GardenActionDash::createSequence(const Parameter& parameter)
{
    (void)parameter;
    return createSequenceOfDrawnDuration(2.0f, 2.0f);
}

void GardenActionDash::setupParameter(GardenObjectParameter* parameter)
{
    setupDrawnSpeed(parameter, 30.0f, 10.0f, 30.0f);
}
