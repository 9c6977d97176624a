/*
 * Hands over to the forced end at once, with no running work.
 */
#include "Battle/Step/BStepBattleEndByTurn.h"

void BStepBattleEndByTurn::updateFirst(float /*dt*/)
{
    setNextStep(BStepID::BATTLE_FORCE_END);
}

void BStepBattleEndByTurn::updateRunning(float /*dt*/)
{
}
