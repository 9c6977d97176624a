#include "Battle/Step/BStepNextStage.h"

void BStepNextStage::updateFirst(float /*dt*/)
{
}

void BStepNextStage::updateRunning(float /*dt*/)
{
}
