#include "Battle/Step/BStepEnterStageUnits.h"

void BStepEnterStageUnits::updateFirst(float /*dt*/)
{
}

void BStepEnterStageUnits::updateRunning(float /*dt*/)
{
}
