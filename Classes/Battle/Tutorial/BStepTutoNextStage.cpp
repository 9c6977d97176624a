/*
 * Pauses at two tutorial steps, then sets up the next wave in the same call, paused or not.
 */
#include "Battle/Tutorial/BStepTutoNextStage.h"

#include "Battle/Tutorial/BattleTutoStepContext.h"

void BStepTutoNextStage::updateFirst(float dt)
{
    if (BattleTutoStepContext::isStep({27, 37})) {
        BattleTutoStepContext::pauseAndEndTutoStep();
    }
    BStepNextStage::updateFirst(dt);
}
