#include "Battle/Step/BStepEnterStageEnemies.h"

void BStepEnterStageEnemies::updateFirst(float /*dt*/)
{
}

void BStepEnterStageEnemies::updateRunning(float /*dt*/)
{
}
