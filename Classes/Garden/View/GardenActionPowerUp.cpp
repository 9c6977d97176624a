/*
 * Plays the kPowerUp motion for 2 s plus a drawn share of 3 s, with the parameter setup inherited
 * from GardenAction.
 */
#include "Garden/View/GardenActionPowerUp.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

GardenAction::Motion GardenActionPowerUp::createMotion(const Parameter& parameter)
{
    return motionOf(parameter, BattleCharacterMotionCreator::kPowerUp, true);
}

engine::Sequence* GardenActionPowerUp::createSequence(const Parameter& parameter)
{
    (void)parameter;
    return createSequenceOfDrawnDuration(2.0f, 3.0f);
}
