/*
 * Pairs the kAttack1 motion with a fixed 0.8 s sequence; the length is a constant here, so
 * changing the motion leaves it alone.
 */
#include "Garden/View/GardenActionAttackNormal1.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

GardenAction::Motion GardenActionAttackNormal1::createMotion(const Parameter& parameter)
{
    return motionOf(parameter, BattleCharacterMotionCreator::kAttack1, false);
}

engine::Sequence* GardenActionAttackNormal1::createSequence(const Parameter& parameter)
{
    (void)parameter;
    return createSequenceOfOnlyDuration(0.8f);
}
