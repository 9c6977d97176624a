/*
 * Plays the kPalsy motion for 5 s plus a drawn share of 5 s; successor and speed are left to the
 * inherited setup.
 */
#include "Garden/View/GardenActionParalysis.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

GardenAction::Motion GardenActionParalysis::createMotion(const Parameter& parameter)
{
    return motionOf(parameter, BattleCharacterMotionCreator::kPalsy, true);
}

engine::Sequence* GardenActionParalysis::createSequence(const Parameter& parameter)
{
    (void)parameter;
    return createSequenceOfDrawnDuration(5.0f, 5.0f);
}
