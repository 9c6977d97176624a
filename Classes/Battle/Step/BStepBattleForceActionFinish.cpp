/*
 * Polls until the running action is over, then either loops back to the forced-action init or
 * closes the chain. The first frame runs the same checks, so an action that has already finished
 * costs no extra frame.
 */
#include "Battle/Step/BStepBattleForceActionFinish.h"

#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleDataManager.h"
#include "Battle/Step/BattleStepContext.h"

void BStepBattleForceActionFinish::updateFirst(float dt)
{
    updateRunning(dt);
}

void BStepBattleForceActionFinish::updateRunning(float dt)
{
    BattleStepContext::updateStageAndParty(dt);
    // A missing layer manager counts as finished, so the step cannot hang on it.
    if (BattleLayerManager* layers = BattleStepContext::layerManager(); layers && !layers->isFinishRunAction()) {
        return;
    }
    BattleDataManager* data = BattleStepContext::dataManager();
    // Index 0 is a valid configuration; only a negative value means none is left.
    if (data && data->getEnabledIndexOfForceActionConfig() >= 0) {
        setNextStep(BStepID::BATTLE_FORCE_ACTION_INIT);
        return;
    }
    if (data) {
        data->resetForceActionConfigs();
    }
    setNextStep(BStepID::BATTLE_FINISH_ACTION);
}
