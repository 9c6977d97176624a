/*
 * Changes the units in the first update, then checks every frame whether the change has been shown
 * before giving the turn back to the AT progress.
 */
#include "Battle/Step/BStepBattleChangeUnit.h"

#include "Battle/AT/ATManager.h"
#include "Battle/BattleDataManager.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Step/BattleStepContext.h"

void BStepBattleChangeUnit::updateFirst(float dt)
{
    if (BattleDataManager* data = BattleStepContext::dataManager()) {
        data->changeBattleUnit();
        // Written on the save writer's thread, out of the frame.
        if (!BattleStepContext::isTutorial()) {
            data->saveAllFast(true);
        }
    }
    // Comes after changeBattleUnit, so the data already holds the new line-up when the views swap.
    BattleStepContext::swapUnitViews();
    BattleStepContext::updateStageAndParty(dt);
}

void BStepBattleChangeUnit::updateRunning(float dt)
{
    // Updated before the check, so progress made in this frame already counts.
    BattleStepContext::updateStageAndParty(dt);
    if (!BattleStepContext::unitChangeShown()) {
        return;
    }
    if (BattleStageLayer* stage = BattleStepContext::stageLayer()) {
        stage->setCharacterInfoDisplayForUnits(true);
        stage->changeBattleUnitForAfter();
    }
    if (ATManager* at = BattleStepContext::atManager()) {
        at->finishAction();
    }
    setNextStep(BStepID::BATTLE_PROGRESS_AT);
}
