/*
 * Plays the kWinLoop motion for 2 s plus a drawn share of 3 s, so each celebration can differ in
 * length.
 */
#include "Garden/View/GardenActionWin.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

GardenAction::Motion GardenActionWin::createMotion(const Parameter& parameter)
{
    return motionOf(parameter, BattleCharacterMotionCreator::kWinLoop, true);
}

engine::Sequence* GardenActionWin::createSequence(const Parameter& parameter)
{
    (void)parameter;
    return createSequenceOfDrawnDuration(2.0f, 3.0f);
}
