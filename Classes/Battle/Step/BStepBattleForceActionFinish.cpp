#include "Battle/Step/BStepBattleForceActionFinish.h"

void BStepBattleForceActionFinish::updateFirst(float /*dt*/)
{
}

void BStepBattleForceActionFinish::updateRunning(float /*dt*/)
{
}
