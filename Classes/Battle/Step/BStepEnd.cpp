#include "Battle/Step/BStepEnd.h"

#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/System.h"
#include "Resource/ResourcesManager.h"

void BStepEnd::updateFirst(float /*dt*/)
{
    ResourcesManager::sharedManager()->cleanMotionResources();
    Battle::System* system = Battle::System::sharedSystem();
    BattleLayerManager* layers = system ? system->getLayerManager() : nullptr;
    if (BattleLayer* layer = layers ? layers->getBattleLayer() : nullptr) {
        layer->removeLayers();
    }
    setNextStep(BStepID::GO_TO_WEB);
}

void BStepEnd::updateRunning(float /*dt*/)
{
}
