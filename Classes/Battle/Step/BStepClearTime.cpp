#include "Battle/Step/BStepClearTime.h"

void BStepClearTime::updateFirst(float /*dt*/)
{
}

void BStepClearTime::updateRunning(float /*dt*/)
{
}
