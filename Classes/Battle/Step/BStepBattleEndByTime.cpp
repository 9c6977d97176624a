#include "Battle/Step/BStepBattleEndByTime.h"

void BStepBattleEndByTime::updateFirst(float /*dt*/)
{
}

void BStepBattleEndByTime::updateRunning(float /*dt*/)
{
}
