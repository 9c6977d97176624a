/*
 * Plays the kAttack3 motion for a fixed 0.8 s; no duration is drawn, so each run asks for the same
 * length.
 */
#include "Garden/View/GardenActionAttackNormal3.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

GardenAction::Motion GardenActionAttackNormal3::createMotion(const Parameter& parameter)
{
    return motionOf(parameter, BattleCharacterMotionCreator::kAttack3, false);
}

engine::Sequence* GardenActionAttackNormal3::createSequence(const Parameter& parameter)
{
    (void)parameter;
    return createSequenceOfOnlyDuration(0.8f);
}
