#include "Battle/Step/BStepContinue.h"

void BStepContinue::updateFirst(float /*dt*/)
{
}

void BStepContinue::updateRunning(float /*dt*/)
{
}
