/*
 * Plays the kAttack2 motion and ends after a fixed 0.8 s, a length set here separately from the
 * motion it accompanies.
 */
#include "Garden/View/GardenActionAttackNormal2.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

GardenAction::Motion GardenActionAttackNormal2::createMotion(const Parameter& parameter)
{
    return motionOf(parameter, BattleCharacterMotionCreator::kAttack2, false);
}

engine::Sequence* GardenActionAttackNormal2::createSequence(const Parameter& parameter)
{
    (void)parameter;
    return createSequenceOfOnlyDuration(0.8f);
}
