/*
 * Reserves the forced end on its first frame; the running update does nothing.
 */
#include "Battle/Step/BStepBattleEndByTime.h"

void BStepBattleEndByTime::updateFirst(float /*dt*/)
{
    setNextStep(BStepID::BATTLE_FORCE_END);
}

void BStepBattleEndByTime::updateRunning(float /*dt*/)
{
}
