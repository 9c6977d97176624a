#include "Battle/Step/BStepBattleForceEnd.h"

void BStepBattleForceEnd::updateFirst(float /*dt*/)
{
}

void BStepBattleForceEnd::updateRunning(float /*dt*/)
{
}
