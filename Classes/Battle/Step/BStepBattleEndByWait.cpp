/*
 * Moves to the forced end in the first call and then idles.
 */
#include "Battle/Step/BStepBattleEndByWait.h"

void BStepBattleEndByWait::updateFirst(float /*dt*/)
{
    setNextStep(BStepID::BATTLE_FORCE_END);
}

void BStepBattleEndByWait::updateRunning(float /*dt*/)
{
}
