#include "Battle/Step/BStepBattleForceActionInit.h"

void BStepBattleForceActionInit::updateFirst(float /*dt*/)
{
}

void BStepBattleForceActionInit::updateRunning(float /*dt*/)
{
}
