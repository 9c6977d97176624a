#include "Battle/Step/BStepBattleFinishAction.h"

void BStepBattleFinishAction::updateFirst(float /*dt*/)
{
}

void BStepBattleFinishAction::updateRunning(float /*dt*/)
{
}
