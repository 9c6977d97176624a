#include "Battle/Step/BStepBattleEndByWait.h"

void BStepBattleEndByWait::updateFirst(float /*dt*/)
{
}

void BStepBattleEndByWait::updateRunning(float /*dt*/)
{
}
