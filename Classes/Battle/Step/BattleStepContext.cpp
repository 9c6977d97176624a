/*
 * Gives the steps one way to the battle's objects that tolerates gaps. Every look-up starts at the
 * shared system and follows the chain link by link; the first missing link makes the result null,
 * so a caller checks just the final pointer. Nothing is cached here, so steps get the current
 * objects on each call. The helpers built on the look-ups do nothing when their layer is missing,
 * and the waiting tests then answer as if the wait were over.
 */
#include "Battle/Step/BattleStepContext.h"

#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleDataManager.h"
#include "Battle/System.h"

Battle::System* BattleStepContext::system()
{
    return Battle::System::sharedSystem();
}

BattleDataManager* BattleStepContext::dataManager()
{
    Battle::System* battle = system();
    return battle ? battle->getDataManager() : nullptr;
}

BattleStageData* BattleStepContext::stageData()
{
    // Goes through dataManager(), so a missing system and a missing manager both come out as null
    // here.
    BattleDataManager* data = dataManager();
    return data ? data->getStageData() : nullptr;
}

ATManager* BattleStepContext::atManager()
{
    Battle::System* battle = system();
    return battle ? battle->getATManager() : nullptr;
}

BattleEndMonitor* BattleStepContext::endMonitor()
{
    Battle::System* battle = system();
    return battle ? battle->getEndMonitor() : nullptr;
}

BattleLogics* BattleStepContext::logics()
{
    Battle::System* battle = system();
    return battle ? battle->getLogics() : nullptr;
}

BattleActionDirector* BattleStepContext::actionDirector()
{
    Battle::System* battle = system();
    return battle ? battle->getActionDirector() : nullptr;
}

BattleLayerManager* BattleStepContext::layerManager()
{
    Battle::System* battle = system();
    return battle ? battle->getLayerManager() : nullptr;
}

BattleLayer* BattleStepContext::battleLayer()
{
    // The battle layer and the stage layer both hang from the layer manager, so one can be missing
    // while the other is there.
    BattleLayerManager* layers = layerManager();
    return layers ? layers->getBattleLayer() : nullptr;
}

BattleStageLayer* BattleStepContext::stageLayer()
{
    BattleLayerManager* layers = layerManager();
    return layers ? layers->getStageLayer() : nullptr;
}

BattleATLayer* BattleStepContext::atLayer()
{
    // The AT layer belongs to the battle layer and not to the layer manager, which makes this
    // chain one link longer than the stage's.
    BattleLayer* layer = battleLayer();
    return layer ? layer->getATLayer() : nullptr;
}

BattlePartyStatusLayer* BattleStepContext::partyStatusLayer()
{
    BattleLayerManager* layers = layerManager();
    return layers ? layers->getPartyStatusLayer() : nullptr;
}

Battle::StageInfoLayer* BattleStepContext::stageInfoLayer()
{
    BattleLayerManager* layers = layerManager();
    return layers ? layers->getStageInfoLayer() : nullptr;
}

int BattleStepContext::runningWaveIndex()
{
    BattleDataManager* data = dataManager();
    // Without data the index is 0, the same value as a real index of 0, so a caller cannot tell
    // the two apart.
    return data ? data->getRunningBattleDataIndex() : 0;
}

bool BattleStepContext::isTutorial()
{
    Battle::System* battle = system();
    // A missing system reads as no tutorial.
    return battle && battle->isTutorial();
}

void BattleStepContext::updateStage(float dt)
{
    if (BattleStageLayer* stage = stageLayer()) {
        stage->update(dt);
    }
}

void BattleStepContext::updateStageAndParty(float dt)
{
    // The stage is updated before the party panels, both with the same time step.
    updateStage(dt);
    if (BattlePartyStatusLayer* party = partyStatusLayer()) {
        party->update(dt);
    }
}

void BattleStepContext::resetActions()
{
    if (BattleLayer* layer = battleLayer()) {
        layer->resetAllActionByOperator();
    }
}

bool BattleStepContext::actionsFinished()
{
    BattleLayer* layer = battleLayer();
    // A missing layer counts as finished, so a step that waits for the items moves on.
    return !layer || layer->isFinishedAllActionOperation();
}

bool BattleStepContext::panelsEntered()
{
    BattlePartyStatusLayer* party = partyStatusLayer();
    // No party layer means no panels to wait for, hence true.
    return !party || party->isFinishedEnterBattleStatusLayers();
}

void BattleStepContext::swapUnitViews()
{
    // The units must have changed in the data before this call, as the layers are passed none.
    if (BattleStageLayer* stage = stageLayer()) {
        stage->changeBattleUnit();
    }
    if (BattleATLayer* at = atLayer()) {
        at->changeBattleUnit();
    }
    if (BattlePartyStatusLayer* party = partyStatusLayer()) {
        // The panels are laid out for the new units first and enter afterwards, so they come in
        // with the right contents.
        party->updateUnitStatusLayerForChangeUnit();
        party->enterBattleStatusLayers();
    }
}

bool BattleStepContext::unitChangeShown()
{
    // These are the two things that swapUnitViews can leave running: action items and the entry of
    // the panels.
    return actionsFinished() && panelsEntered();
}

bool BattleStepContext::stageInfoPlaying()
{
    Battle::StageInfoLayer* info = stageInfoLayer();
    // Here a missing layer gives false, which ends a wait just as true does in the two finished
    // tests.
    return info && info->isPlayingCCB();
}
