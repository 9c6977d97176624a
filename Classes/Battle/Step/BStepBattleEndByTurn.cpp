#include "Battle/Step/BStepBattleEndByTurn.h"

void BStepBattleEndByTurn::updateFirst(float /*dt*/)
{
}

void BStepBattleEndByTurn::updateRunning(float /*dt*/)
{
}
