/*
 * Plays the kPoison motion for 5 s plus a drawn share of 5 s; the second argument is added to the
 * first.
 */
#include "Garden/View/GardenActionPoison.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

GardenAction::Motion GardenActionPoison::createMotion(const Parameter& parameter)
{
    return motionOf(parameter, BattleCharacterMotionCreator::kPoison, true);
}

engine::Sequence* GardenActionPoison::createSequence(const Parameter& parameter)
{
    (void)parameter;
    return createSequenceOfDrawnDuration(5.0f, 5.0f);
}
