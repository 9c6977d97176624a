#include "Battle/Step/BStepSetupPartyStatus.h"

void BStepSetupPartyStatus::updateFirst(float /*dt*/)
{
}

void BStepSetupPartyStatus::updateRunning(float /*dt*/)
{
}
