#include "Battle/Step/BStepBattleAfterEffect.h"

void BStepBattleAfterEffect::updateFirst(float /*dt*/)
{
}

void BStepBattleAfterEffect::updateRunning(float /*dt*/)
{
}
