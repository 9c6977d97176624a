/*
 * Plays the same kWinLoop motion as GardenActionWin, but for a fixed 5 s instead of a drawn 2 to 5
 * s.
 */
#include "Garden/View/GardenActionEntry.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

GardenAction::Motion GardenActionEntry::createMotion(const Parameter& parameter)
{
    return motionOf(parameter, BattleCharacterMotionCreator::kWinLoop, true);
}

engine::Sequence* GardenActionEntry::createSequence(const Parameter& parameter)
{
    (void)parameter;
    return createSequenceOfOnlyDuration(5.0f);
}
