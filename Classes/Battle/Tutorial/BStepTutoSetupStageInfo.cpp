#include "Battle/Tutorial/BStepTutoSetupStageInfo.h"

#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/Tutorial/BattleTutoStepContext.h"

namespace {

// The normal step's phase that waits for the stage movie to end.
constexpr int kPhaseRunning = 3;

} // namespace

void BStepTutoSetupStageInfo::updateWithStartRunning(float dt)
{
    if (BattleStepContext::runningWaveIndex() > 0) {
        BStepSetupStageInfo::updateWithStartRunning(dt);
        return;
    }
    if (BattleLayerManager* layers = BattleStepContext::layerManager()) {
        layers->tutoStartMovieOfStageInfo();
    }
    BattleTutoStepContext::endTutoStep();
    setPhase(kPhaseRunning);
}
