#include "Battle/Tutorial/BStepTutoBattleInAction.h"

#include "Battle/Tutorial/BattleTutoStepContext.h"

void BStepTutoBattleInAction::updateFirst(float dt)
{
    if (BattleTutoStepContext::isStep({9, 13, 17, 22, 26, 36})) {
        BattleTutoStepContext::endTutoStep();
    }
    BStepBattleInAction::updateFirst(dt);
}
