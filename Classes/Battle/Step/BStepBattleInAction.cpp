#include "Battle/Step/BStepBattleInAction.h"

void BStepBattleInAction::updateFirst(float /*dt*/)
{
}

void BStepBattleInAction::updateRunning(float /*dt*/)
{
}
