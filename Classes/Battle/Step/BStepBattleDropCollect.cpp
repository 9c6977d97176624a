#include "Battle/Step/BStepBattleDropCollect.h"

void BStepBattleDropCollect::updateFirst(float /*dt*/)
{
}

void BStepBattleDropCollect::updateRunning(float /*dt*/)
{
}
