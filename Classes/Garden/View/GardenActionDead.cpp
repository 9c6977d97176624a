/*
 * Plays the kATDead motion with a fixed 1.5 s sequence; the successor is left to the setup
 * inherited from GardenAction.
 */
#include "Garden/View/GardenActionDead.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

GardenAction::Motion GardenActionDead::createMotion(const Parameter& parameter)
{
    return motionOf(parameter, BattleCharacterMotionCreator::kATDead, false);
}

engine::Sequence* GardenActionDead::createSequence(const Parameter& parameter)
{
    (void)parameter;
    return createSequenceOfOnlyDuration(1.5f);
}
