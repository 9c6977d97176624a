/*
 * Sets up the stage, updates it and the party with zero elapsed time, and lets the data manager's
 * answer pick the next step, all in the first call.
 */
#include "Battle/Step/BStepBattleForceActionInit.h"

#include "Battle/BattleDataManager.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Step/BattleStepContext.h"

void BStepBattleForceActionInit::updateFirst(float /*dt*/)
{
    if (BattleStageLayer* stage = BattleStepContext::stageLayer()) {
        stage->setupForInActionInit();
    }
    BattleStepContext::updateStageAndParty(0.0f);
    BattleDataManager* data = BattleStepContext::dataManager();
    // Without a data manager nothing counts as queued, and the battle returns to AT progress.
    const bool queued = data && data->setupForceActionInit();
    setNextStep(queued ? BStepID::BATTLE_IN_ACTION : BStepID::BATTLE_PROGRESS_AT);
}

void BStepBattleForceActionInit::updateRunning(float /*dt*/)
{
}
