#include "Battle/Step/BStepClearDirection.h"

void BStepClearDirection::updateFirst(float /*dt*/)
{
}

void BStepClearDirection::updateRunning(float /*dt*/)
{
}
