#include "Battle/Step/BStepEndTalk.h"

void BStepEndTalk::updateFirst(float /*dt*/)
{
}

void BStepEndTalk::updateRunning(float /*dt*/)
{
}
