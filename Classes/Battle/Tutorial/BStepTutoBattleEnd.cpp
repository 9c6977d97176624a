#include "Battle/Tutorial/BStepTutoBattleEnd.h"

#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleLogics.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/Tutorial/BattleTutoStepContext.h"

namespace {

// The step at which the cleared last wave brings the boss back.
constexpr int kRevivalStep = 55;

} // namespace

void BStepTutoBattleEnd::updateRunning(float dt)
{
    BattleDataManager* data = BattleStepContext::dataManager();
    BattleLogics* logics = BattleStepContext::logics();
    const bool lastWaveLost = data && logics && logics->isLoseOfEnemies() && data->isLastStage();
    if (!BattleTutoStepContext::isStep({kRevivalStep}) || !lastWaveLost) {
        BStepBattleEnd::updateRunning(dt);
        return;
    }
    // Judged only once the deaths have played: a clear decided while the boss still falls would
    // end the tutorial without its revival.
    BattleLayerManager* layers = BattleStepContext::layerManager();
    if (layers && layers->isPlayingEnemyDead()) {
        return;
    }
    data->resurrection();
    setNextStep(BStepID::RESURRECTION);
    BattleTutoStepContext::endTutoStep();
}
