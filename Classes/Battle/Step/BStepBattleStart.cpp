#include "Battle/Step/BStepBattleStart.h"

void BStepBattleStart::updateFirst(float /*dt*/)
{
}

void BStepBattleStart::updateRunning(float /*dt*/)
{
}
