#include "Battle/Step/BStepInit.h"

void BStepInit::updateFirst(float /*dt*/)
{
}

void BStepInit::updateRunning(float /*dt*/)
{
}
