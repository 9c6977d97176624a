#include "Battle/Step/BStepTalk.h"

void BStepTalk::updateFirst(float /*dt*/)
{
}

void BStepTalk::updateRunning(float /*dt*/)
{
}
