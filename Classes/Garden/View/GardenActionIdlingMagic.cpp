/*
 * Plays the kIdlingMagic motion for 3 s plus a drawn share of 3 s, so it differs from
 * GardenActionIdlingAttack only in the motion.
 */
#include "Garden/View/GardenActionIdlingMagic.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

GardenAction::Motion GardenActionIdlingMagic::createMotion(const Parameter& parameter)
{
    return motionOf(parameter, BattleCharacterMotionCreator::kIdlingMagic, true);
}

engine::Sequence* GardenActionIdlingMagic::createSequence(const Parameter& parameter)
{
    (void)parameter;
    return createSequenceOfDrawnDuration(3.0f, 3.0f);
}
