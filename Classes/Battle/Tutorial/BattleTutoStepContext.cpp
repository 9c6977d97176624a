/*
 * Narrows the general battle context to the tutorial's own types and moves the script along
 * through them. Every lookup starts from BattleStepContext and keeps no pointer, so a replaced
 * layer or manager is picked up at the next call.
 */
#include "Battle/Tutorial/BattleTutoStepContext.h"

#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"
#include "Battle/Tutorial/BattleTutoDataManager.h"
#include "Battle/Tutorial/BattleTutoInfoLayer.h"
#include "Battle/Tutorial/BattleTutoLayer.h"
#include "Battle/Tutorial/BattleTutoLayerManager.h"
#include "Battle/Tutorial/BattleTutoScene.h"

BattleTutoLayer* BattleTutoStepContext::tutoLayer()
{
    // The cast gives null both for no layer and for a battle layer of another class, which is how
    // a normal battle is told apart.
    return dynamic_cast<BattleTutoLayer*>(BattleStepContext::battleLayer());
}

BattleTutoInfoLayer* BattleTutoStepContext::infoLayer()
{
    BattleTutoLayer* layer = tutoLayer();
    return layer ? layer->getTutoInfoLayer() : nullptr;
}

BattleTutoLayerManager* BattleTutoStepContext::layerManager()
{
    return dynamic_cast<BattleTutoLayerManager*>(BattleStepContext::layerManager());
}

BattleTutoDataManager* BattleTutoStepContext::dataManager()
{
    return dynamic_cast<BattleTutoDataManager*>(BattleStepContext::dataManager());
}

bool BattleTutoStepContext::isStep(std::initializer_list<int> steps)
{
    for (int step : steps) {
        if (step == BattleTutoScene::_step) {
            return true;
        }
    }
    return false;
}

void BattleTutoStepContext::endTutoStep()
{
    if (BattleTutoInfoLayer* info = infoLayer()) {
        info->playAnimationEnd();
    }
}

void BattleTutoStepContext::pauseAndEndTutoStep()
{
    // The pause comes before the explanation's end; without a system only the pause is skipped,
    // and the explanation still ends.
    if (Battle::System* system = BattleStepContext::system()) {
        system->tutoPause();
    }
    endTutoStep();
}
