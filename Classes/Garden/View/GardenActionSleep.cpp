/*
 * Plays the kSleep motion for 5 s plus a drawn share of 5 s, with the parameter setup inherited
 * from GardenAction.
 */
#include "Garden/View/GardenActionSleep.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

GardenAction::Motion GardenActionSleep::createMotion(const Parameter& parameter)
{
    return motionOf(parameter, BattleCharacterMotionCreator::kSleep, true);
}

engine::Sequence* GardenActionSleep::createSequence(const Parameter& parameter)
{
    (void)parameter;
    return createSequenceOfDrawnDuration(5.0f, 5.0f);
}
