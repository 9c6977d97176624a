#include "Battle/Step/BStepSetupStageInfo.h"

void BStepSetupStageInfo::updateFirst(float /*dt*/)
{
}

void BStepSetupStageInfo::updateRunning(float /*dt*/)
{
}
