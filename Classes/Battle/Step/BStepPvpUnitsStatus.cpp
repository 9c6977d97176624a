/*
 * Waits for the panels and tests them in the first frame already, so panels that stand ready cost
 * no extra frame.
 */
#include "Battle/Step/BStepPvpUnitsStatus.h"

#include "Battle/Step/BattleStepContext.h"

void BStepPvpUnitsStatus::updateFirst(float dt)
{
    updateRunning(dt);
}

void BStepPvpUnitsStatus::updateRunning(float /*dt*/)
{
    if (BattleStepContext::panelsEntered()) {
        setNextStep(BStepID::PVP_STAGE_INFO);
    }
}
