#include "Battle/Step/BStepPvpUnitsStatus.h"

void BStepPvpUnitsStatus::updateFirst(float /*dt*/)
{
}

void BStepPvpUnitsStatus::updateRunning(float /*dt*/)
{
}
