/*
 * Plays the kIdlingAttack motion for 3 s plus a drawn share of 3 s, the same timing as the plain
 * idling action.
 */
#include "Garden/View/GardenActionIdlingAttack.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

GardenAction::Motion GardenActionIdlingAttack::createMotion(const Parameter& parameter)
{
    return motionOf(parameter, BattleCharacterMotionCreator::kIdlingAttack, true);
}

engine::Sequence* GardenActionIdlingAttack::createSequence(const Parameter& parameter)
{
    (void)parameter;
    return createSequenceOfDrawnDuration(3.0f, 3.0f);
}
