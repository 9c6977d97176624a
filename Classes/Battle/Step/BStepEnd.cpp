/*
 * Cleans up and moves on to GO_TO_WEB, all in the first call.
 */
#include "Battle/Step/BStepEnd.h"

#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/Step/BattleEndStepSupport.h"
#include "Battle/Step/BattleStepContext.h"
#include "Resource/ResourcesManager.h"

void BStepEnd::updateFirst(float /*dt*/)
{
    ResourcesManager::sharedManager()->cleanMotionResources();
    if (BattleLayer* layer = BattleStepContext::battleLayer()) {
        layer->removeLayers();
    }
    // Reserved even when there is no battle layer, so the exit does not depend on it.
    setNextStep(BStepID::GO_TO_WEB);
}

void BStepEnd::updateRunning(float /*dt*/)
{
}
