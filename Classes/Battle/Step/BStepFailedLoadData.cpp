#include "Battle/Step/BStepFailedLoadData.h"

#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/System.h"

void BStepFailedLoadData::updateFirst(float /*dt*/)
{
    Battle::System* system = Battle::System::sharedSystem();
    BattleLayerManager* layers = system ? system->getLayerManager() : nullptr;
    if (BattleLayer* layer = layers ? layers->getBattleLayer() : nullptr) {
        layer->displayFailedLoadDialog();
    }
}

void BStepFailedLoadData::updateRunning(float /*dt*/)
{
}
