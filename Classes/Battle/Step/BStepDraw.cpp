#include "Battle/Step/BStepDraw.h"

void BStepDraw::updateFirst(float /*dt*/)
{
}

void BStepDraw::updateRunning(float /*dt*/)
{
}
