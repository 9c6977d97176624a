/*
 * Quiets the end monitor and readies the party panels once, then turns the rules' verdict and the
 * data manager's state into one next step. The order of the tests decides the outcome when several
 * hold at once, and the wave win is what remains when none does.
 */
#include "Battle/Step/BStepBattleEnd.h"

#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleLogics.h"
#include "Battle/PartyStatus/BattlePartyStatusLayer.h"
#include "Battle/Stage/DragControllerLayer.h"
#include "Battle/Step/BattleEndStepSupport.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"

#include "engine/platform/Log.h"

void BStepBattleEnd::updateFirst(float /*dt*/)
{
    Battle::System* system = Battle::System::sharedSystem();
    if (BattleEndMonitor* monitor = system ? system->getEndMonitor() : nullptr) {
        monitor->stopUpdate();
    }
    if (BattlePartyStatusLayer* party = BattleStepContext::partyStatusLayer()) {
        party->setupForBattleEnd();
    }
}

void BStepBattleEnd::updateRunning(float /*dt*/)
{
    Battle::System* system = Battle::System::sharedSystem();
    BattleDataManager* manager = system ? system->getDataManager() : nullptr;
    BattleLogics* logics = system ? system->getLogics() : nullptr;
    // No step is reserved on this path, so later calls come back here and log the error again.
    if (!manager || !logics) {
        engine::Log::error("BStepBattleEnd", "no battle data or rules to judge the end by");
        return;
    }
    // The enemies are judged first: a last wave whose last enemy fell with the last unit is won.
    if (logics->isLoseOfEnemies() && manager->isLastStage()) {
        BattleEndStepSupport::notifyBattleEnd();
        BattleLayer* layer = BattleStepContext::battleLayer();
        if (DragControllerLayer* drag = layer ? layer->getDragControllerLayer() : nullptr) {
            drag->setVisible(false);
        }
        setNextStep(BStepID::CLEAR);
        return;
    }
    // Also reached when the enemies are lost on an earlier wave. If the last enemy of wave 2 of 3
    // falls together with the last unit, isLastStage is false above, so the fallen party decides
    // and the wave is not won.
    if (manager->isGameOver()) {
        BattleEndStepSupport::notifyBattleEnd();
        setNextStep(manager->canContinue() ? BStepID::CONTINUE : BStepID::GAME_OVER);
        return;
    }
    // The one judged exit without notifyBattleEnd, because the battle as a whole goes on.
    setNextStep(BStepID::STAGE_WIN);
}
