#include "Battle/Step/BStepSetupStage.h"

void BStepSetupStage::updateFirst(float /*dt*/)
{
}

void BStepSetupStage::updateRunning(float /*dt*/)
{
}
