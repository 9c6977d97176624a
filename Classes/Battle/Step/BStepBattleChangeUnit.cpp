#include "Battle/Step/BStepBattleChangeUnit.h"

void BStepBattleChangeUnit::updateFirst(float /*dt*/)
{
}

void BStepBattleChangeUnit::updateRunning(float /*dt*/)
{
}
