/*
 * Plays the kIdling motion for 3 s plus a drawn share of 3 s; the second argument is the spread,
 * not the maximum.
 */
#include "Garden/View/GardenActionIdling.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

GardenAction::Motion GardenActionIdling::createMotion(const Parameter& parameter)
{
    return motionOf(parameter, BattleCharacterMotionCreator::kIdling, true);
}

engine::Sequence* GardenActionIdling::createSequence(const Parameter& parameter)
{
    (void)parameter;
    return createSequenceOfDrawnDuration(3.0f, 3.0f);
}
