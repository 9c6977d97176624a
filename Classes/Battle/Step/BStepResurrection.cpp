#include "Battle/Step/BStepResurrection.h"

void BStepResurrection::updateFirst(float /*dt*/)
{
}

void BStepResurrection::updateRunning(float /*dt*/)
{
}
