#include "Battle/Step/BStepStageWin.h"

void BStepStageWin::updateFirst(float /*dt*/)
{
}

void BStepStageWin::updateRunning(float /*dt*/)
{
}
