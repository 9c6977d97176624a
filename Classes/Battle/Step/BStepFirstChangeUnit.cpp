#include "Battle/Step/BStepFirstChangeUnit.h"

void BStepFirstChangeUnit::updateFirst(float /*dt*/)
{
}

void BStepFirstChangeUnit::updateRunning(float /*dt*/)
{
}
