/*
 * Combines the kWalk motion with a drawn speed and a drawn duration; uninterrupted, it covers
 * between 10 × 3 = 30 and 15 × 6 = 90 points across.
 */
#include "Garden/View/GardenActionWalk.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

GardenAction::Motion GardenActionWalk::createMotion(const Parameter& parameter)
{
    return motionOf(parameter, BattleCharacterMotionCreator::kWalk, true);
}

engine::Sequence* GardenActionWalk::createSequence(const Parameter& parameter)
{
    (void)parameter;
    return createSequenceOfDrawnDuration(3.0f, 3.0f);
}

void GardenActionWalk::setupParameter(GardenObjectParameter* parameter)
{
    setupDrawnSpeed(parameter, 10.0f, 5.0f, 10.0f);
}
