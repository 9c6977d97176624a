/*
 * Ends a matching tutorial step before the normal action start, which runs at every tutorial step.
 */
#include "Battle/Tutorial/BStepTutoBattleInAction.h"

#include "Battle/Tutorial/BattleTutoStepContext.h"

void BStepTutoBattleInAction::updateFirst(float dt)
{
    if (BattleTutoStepContext::isStep(BattleTutoStepContext::kActionSteps)) {
        BattleTutoStepContext::endTutoStep();
    }
    BStepBattleInAction::updateFirst(dt);
}
