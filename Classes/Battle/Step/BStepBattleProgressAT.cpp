#include "Battle/Step/BStepBattleProgressAT.h"

void BStepBattleProgressAT::updateFirst(float /*dt*/)
{
}

void BStepBattleProgressAT::updateRunning(float /*dt*/)
{
}
