#include "Battle/Step/BStepBattleDead.h"

void BStepBattleDead::updateFirst(float /*dt*/)
{
}

void BStepBattleDead::updateRunning(float /*dt*/)
{
}
