#include "Battle/Step/BStepBattleEnd.h"

void BStepBattleEnd::updateFirst(float /*dt*/)
{
}

void BStepBattleEnd::updateRunning(float /*dt*/)
{
}
