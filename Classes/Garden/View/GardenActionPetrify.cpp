/*
 * Plays the kStone motion for 5 s plus a drawn share of 5 s, the same timing as the poison and
 * sleep actions.
 */
#include "Garden/View/GardenActionPetrify.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

GardenAction::Motion GardenActionPetrify::createMotion(const Parameter& parameter)
{
    return motionOf(parameter, BattleCharacterMotionCreator::kStone, true);
}

engine::Sequence* GardenActionPetrify::createSequence(const Parameter& parameter)
{
    (void)parameter;
    return createSequenceOfDrawnDuration(5.0f, 5.0f);
}
