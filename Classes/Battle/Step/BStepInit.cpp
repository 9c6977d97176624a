/*
 * Sets the battle up as a small phase machine: updateFirst checks for the kept document and
 * prepares the data, then updateRunning handles one phase per frame. The loading layer is looked
 * up again at each use, and a missing one shortens the waits without stopping the set-up. Control
 * leaves to the failed-load step when no document is kept, or to the stage set-up once the data is
 * complete and the finish animation is over.
 */
#include "Battle/Step/BStepInit.h"

#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BattleDataManager.h"
#include "Battle/Loading/BattleDataSettingLayer.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"

#include "engine/platform/Log.h"

namespace {

constexpr const char* kTag = "BStepInit";

// Phase 0, set by initialize, matches no case, so updateRunning does nothing until updateFirst has
// moved on to 1.
enum Phase : int {
    PHASE_SHOW_LOADING = 1,
    PHASE_WAIT_START = 2,
    PHASE_SETUP = 3,
    PHASE_WAIT_FINISH = 4,
};

BattleDataSettingLayer* loadingLayer()
{
    BattleLayer* layer = BattleStepContext::battleLayer();
    return layer ? layer->getDataSettingLayer() : nullptr;
}

} // namespace

void BStepInit::updateFirst(float /*dt*/)
{
    BattleDataManager* data = BattleStepContext::dataManager();
    if (!data || !data->isSaveJsonData()) {
        engine::Log::error(kTag, "no battle-start document is kept: the battle cannot be set up");
        setNextStep(BStepID::FAILED_LOAD_DATA);
        return;
    }
    data->initBattleData();
    setPhase(PHASE_SHOW_LOADING);
}

void BStepInit::updateRunning(float dt)
{
    switch (getPhase()) {
    case PHASE_SHOW_LOADING:
        if (BattleLayer* layer = BattleStepContext::battleLayer()) {
            layer->displayDataSettingLayer();
        }
        setPhase(PHASE_WAIT_START);
        return;
    case PHASE_WAIT_START:
        // A missing loading layer counts as a finished start animation, so this phase cannot hang
        // on it.
        if (BattleDataSettingLayer* loading = loadingLayer();
            loading && !loading->isFinishedAction(BattleDataSettingLayer::ACTION_ID_START)) {
            return;
        }
        setPhase(PHASE_SETUP);
        return;
    case PHASE_SETUP:
        updateSetup(dt);
        return;
    case PHASE_WAIT_FINISH:
        updateFinish();
        return;
    default:
        return;
    }
}

void BStepInit::updateSetup(float dt)
{
    BattleDataManager* data = BattleStepContext::dataManager();
    if (!data) {
        return;
    }
    // Called again every frame of this phase. The data's own phase is read after the call, so the
    // frame that completes the data also prepares the battle layer.
    data->settingBattleData();
    BattleDataSettingLayer* loading = loadingLayer();
    // The battle starts only from complete data, with or without a loading screen: without one
    // there is nothing to wait for, but the set-up still takes its phases one frame each.
    if (data->getDataSettingPhase() != BattleDataManager::PHASE_FINISHED) {
        if (loading) {
            loading->update(dt);
        }
        return;
    }
    // The battle layer is prepared before the finish animation starts, while the loading screen
    // still covers it.
    if (BattleLayer* layer = BattleStepContext::battleLayer()) {
        layer->setupForBattleStart();
    }
    if (loading) {
        loading->playFinishAction();
    }
    setPhase(PHASE_WAIT_FINISH);
}

void BStepInit::updateFinish()
{
    if (BattleDataSettingLayer* loading = loadingLayer()) {
        if (!loading->isFinishedAction(BattleDataSettingLayer::ACTION_ID_FINISH)) {
            return;
        }
        // The battle layer needs no null check here, since loadingLayer() can return a layer only
        // by way of it.
        BattleStepContext::battleLayer()->dismissDataSettingLayer();
    }
    if (Battle::System* battle = BattleStepContext::system()) {
        battle->recStart();
    }
    setNextStep(BStepID::SETUP_STAGE);
}
