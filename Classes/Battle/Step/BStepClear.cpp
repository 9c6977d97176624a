#include "Battle/Step/BStepClear.h"

void BStepClear::updateFirst(float /*dt*/)
{
}

void BStepClear::updateRunning(float /*dt*/)
{
}
