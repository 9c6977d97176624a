/*
 * Works out the current action's results, starts the action through the director and then advances
 * the director on each running frame. The running update reserves no step itself.
 */
#include "Battle/Step/BStepBattleInAction.h"

#include "Battle/AT/ATManager.h"
#include "Battle/Action/BattleActionDirector.h"
#include "Battle/BattleDataManager.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Step/BattleStepContext.h"

void BStepBattleInAction::updateFirst(float /*dt*/)
{
    if (BattleDataManager* data = BattleStepContext::dataManager()) {
        // Must precede executeAction, so that the director starts with the results already worked
        // out.
        data->resultingInCurrentAction();
    }
    BattleActionDirector* director = BattleStepContext::actionDirector();
    if (director && director->executeAction()) {
        if (ATManager* at = BattleStepContext::atManager()) {
            at->inAction();
        }
    } else {
        // A missing director and a refused action share this exit. It only reserves the step: the
        // stage setup and the zero-time update below still run in this call.
        setNextStep(BStepID::BATTLE_FINISH_ACTION);
    }
    if (BattleStageLayer* stage = BattleStepContext::stageLayer()) {
        stage->setupForInActionInit();
    }
    BattleStepContext::updateStageAndParty(0.0f);
}

void BStepBattleInAction::updateRunning(float dt)
{
    if (BattleActionDirector* director = BattleStepContext::actionDirector()) {
        director->update(dt);
    }
    BattleStepContext::updateStageAndParty(dt);
}
