#include "Battle/Step/BStepGameOver.h"

void BStepGameOver::updateFirst(float /*dt*/)
{
}

void BStepGameOver::updateRunning(float /*dt*/)
{
}
