/*
 * Starts the units' walk in the first frame, then advances the stage frame by frame until both the
 * action items and the status panels are done, and picks the next step from the bench.
 */
#include "Battle/Step/BStepEnterStageUnits.h"

#include "Battle/BattleDataManager.h"
#include "Battle/BattleStageData.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Step/BattleStepContext.h"
#include "engine/base/Array.h"

void BStepEnterStageUnits::updateFirst(float /*dt*/)
{
    // The reset comes before the walk, because updateRunning reads the layer's action items as a
    // whole to tell that the walk is over.
    BattleStepContext::resetActions();
    if (BattleStageLayer* stage = BattleStepContext::stageLayer()) {
        stage->enterStageByUnits();
        stage->update(0.0f);
    }
}

void BStepEnterStageUnits::updateRunning(float dt)
{
    BattleStepContext::updateStage(dt);
    if (!BattleStepContext::actionsFinished() || !BattleStepContext::panelsEntered()) {
        return;
    }
    if (BattleStageData* data = BattleStepContext::stageData()) {
        data->setEnteredStageByUnits(true);
    }
    if (BattleStageLayer* stage = BattleStepContext::stageLayer()) {
        stage->completedEnterStageByUnits();
    }
    BattleDataManager* data = BattleStepContext::dataManager();
    engine::Array* bench = data ? data->getBenchWarmers() : nullptr;
    // A missing or empty bench counts as nobody waiting: 0 units go to the party status, 1 or more
    // to the first change.
    setNextStep(bench && bench->count() > 0 ? BStepID::FIRST_CHANGE_UNIT : BStepID::SETUP_PARTY_STATUS);
}
