/*
 * Plays the kJump motion with a fixed 2 s sequence; the action's end follows that constant, not
 * the motion's own length.
 */
#include "Garden/View/GardenActionJump.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

GardenAction::Motion GardenActionJump::createMotion(const Parameter& parameter)
{
    return motionOf(parameter, BattleCharacterMotionCreator::kJump, false);
}

engine::Sequence* GardenActionJump::createSequence(const Parameter& parameter)
{
    (void)parameter;
    return createSequenceOfOnlyDuration(2.0f);
}
