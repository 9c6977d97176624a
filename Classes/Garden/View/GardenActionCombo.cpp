/*
 * Plays the kAttackCombo motion with a fixed 1.5 s sequence, whose length is set apart from the
 * motion itself.
 */
#include "Garden/View/GardenActionCombo.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

GardenAction::Motion GardenActionCombo::createMotion(const Parameter& parameter)
{
    return motionOf(parameter, BattleCharacterMotionCreator::kAttackCombo, false);
}

engine::Sequence* GardenActionCombo::createSequence(const Parameter& parameter)
{
    (void)parameter;
    return createSequenceOfOnlyDuration(1.5f);
}
