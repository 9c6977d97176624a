/*
 * Sweeps up the drops on the first frame; each running frame then tests the exits in a fixed order
 * and reserves the first that applies. The step holds no state of its own, so a frame that returns
 * early leaves nothing behind and the next call repeats the same tests.
 */
#include "Battle/Step/BStepBattleDropCollect.h"

#include "Battle/AT/ATManager.h"
#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleDataManager.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"

namespace {

void finishAction()
{
    if (ATManager* at = BattleStepContext::atManager()) {
        at->finishAction();
    }
}

} // namespace

void BStepBattleDropCollect::updateFirst(float /*dt*/)
{
    if (BattleStageLayer* stage = BattleStepContext::stageLayer()) {
        stage->collectDropItems(true);
    }
}

void BStepBattleDropCollect::updateRunning(float /*dt*/)
{
    Battle::System* system = BattleStepContext::system();
    if (!system) {
        return;
    }
    const bool decided = system->isBattleEnd();
    // Only a decided battle waits for the death to play; an undecided turn passes even while an
    // enemy is still falling.
    if (BattleLayerManager* layers = system->getLayerManager(); decided && layers && layers->isPlayingEnemyDead()) {
        return;
    }
    // Tested ahead of the decided case: when a limit is reached in the same turn as the last kill,
    // the forced end wins and finishAction is not called.
    if (system->getForceBattleEndFlag()) {
        setNextStep(BStepID::BATTLE_FORCE_END);
        return;
    }
    if (decided) {
        finishAction();
        setNextStep(BStepID::BATTLE_END);
        return;
    }
    BattleDataManager* data = system->getDataManager();
    // A pending unit change leaves before the save, so this turn is neither saved here nor is its
    // need-to-save flag cleared.
    if (data && data->getNeedChangeUnitPhase()) {
        setNextStep(BStepID::BATTLE_CHANGE_UNIT);
        return;
    }
    // The quick save's records become bytes in this frame; its files are written on the save
    // writer's thread, which keeps the disk out of the frame.
    if (data && !system->isTutorial()) {
        data->saveAllFast(true);
        system->setNeedToSave(false);
    }
    finishAction();
    setNextStep(BStepID::BATTLE_PROGRESS_AT);
}
