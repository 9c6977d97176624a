/*
 * Hands the running update straight to the normal pause cancel.
 */
#include "Battle/Tutorial/BStepTutoBattlePauseCancel.h"

void BStepTutoBattlePauseCancel::updateRunning(float dt)
{
    BStepBattlePauseCancel::updateRunning(dt);
}
