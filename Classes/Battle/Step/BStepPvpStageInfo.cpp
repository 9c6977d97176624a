/*
 * Starts the PvP movie and both sides' walks together, then waits for whichever ends last. After
 * that the entry is recorded once, and a delay kept by the battle system runs out before the talk
 * is named.
 */
#include "Battle/Step/BStepPvpStageInfo.h"

#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleStageData.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"

namespace {

constexpr float kEntrySeconds = 3.0f;
constexpr float kDelayAfterEntry = 0.5f;

enum Phase : int {
    PHASE_ENTERING = 0,
    PHASE_DELAY = 1,
};

} // namespace

void BStepPvpStageInfo::updateFirst(float /*dt*/)
{
    if (BattleLayerManager* layers = BattleStepContext::layerManager()) {
        layers->startMovieOfPVPStageInfo();
    }
    BattleStepContext::resetActions();
    if (BattleStageLayer* stage = BattleStepContext::stageLayer()) {
        stage->enterStageByUnits(kEntrySeconds);
        stage->enterStageByEnemies(kEntrySeconds);
    }
}

void BStepPvpStageInfo::updateRunning(float dt)
{
    BattleStepContext::updateStage(dt);
    Battle::System* system = BattleStepContext::system();
    // The delay is tested first, so the entry is not recorded again while it runs. A missing
    // system ends the delay at once.
    if (getPhase() == PHASE_DELAY) {
        if (!system || !system->waitChangePhaseDelay(dt)) {
            setNextStep(BStepID::TALK);
        }
        return;
    }
    // Both conditions must hold: if the movie took 4 seconds and the walks 3, this phase would
    // last 4.
    if (!BattleStepContext::actionsFinished() || BattleStepContext::stageInfoPlaying()) {
        return;
    }
    if (BattleStageData* data = BattleStepContext::stageData()) {
        data->setEnteredStageByUnits(true);
        data->setEnteredStageByEnemies(true);
    }
    if (BattleStageLayer* stage = BattleStepContext::stageLayer()) {
        stage->completedEnterStageByUnits();
        stage->completedEnterStageByEnemies();
    }
    if (system) {
        // The delay is set here and first counted down in the next frame, when the phase has
        // changed.
        system->setChangePhaseDelay(kDelayAfterEntry);
    }
    setPhase(PHASE_DELAY);
}
