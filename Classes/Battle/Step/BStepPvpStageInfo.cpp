#include "Battle/Step/BStepPvpStageInfo.h"

void BStepPvpStageInfo::updateFirst(float /*dt*/)
{
}

void BStepPvpStageInfo::updateRunning(float /*dt*/)
{
}
