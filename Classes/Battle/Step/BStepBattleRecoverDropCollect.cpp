#include "Battle/Step/BStepBattleRecoverDropCollect.h"

void BStepBattleRecoverDropCollect::updateFirst(float /*dt*/)
{
}

void BStepBattleRecoverDropCollect::updateRunning(float /*dt*/)
{
}
