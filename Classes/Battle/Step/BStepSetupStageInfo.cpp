/*
 * Shows a wave's stage information through four phases, run by the same updatePhase from the first
 * frame on. Phase 1 chooses between two paths: a wave of the stay type leaves for the enemies'
 * entry right away, and any other goes through phases 2 to 4 first. Both paths end in the same
 * successor, so the enemies' entry must cope with information that is still playing.
 */
#include "Battle/Step/BStepSetupStageInfo.h"

#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleStageData.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Stage/StageInfoLayer.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"

namespace {

constexpr float kStayMoveEnd = 3.0f;

enum Phase : int {
    PHASE_START_INIT = 1,
    PHASE_START_RUNNING = 2,
    PHASE_RUNNING = 3,
    PHASE_FINISH = 4,
};

} // namespace

void BStepSetupStageInfo::updateFirst(float dt)
{
    // The first frame already does the work of phase 1, so a stay wave leaves this step in the
    // frame it began.
    updatePhase(dt);
}

void BStepSetupStageInfo::updateRunning(float dt)
{
    updatePhase(dt);
}

void BStepSetupStageInfo::updatePhase(float dt)
{
    switch (getPhase()) {
    case PHASE_START_INIT:
        updateWithStartInit(dt);
        return;
    case PHASE_START_RUNNING:
        updateWithStartRunning(dt);
        return;
    case PHASE_RUNNING:
        updateWithRunning(dt);
        return;
    case PHASE_FINISH:
        updateWithFinish(dt);
        return;
    default:
        return;
    }
}

void BStepSetupStageInfo::updateWithStartInit(float /*dt*/)
{
    BattleStageData* data = BattleStepContext::stageData();
    // Missing stage data is treated like a wave with the movie.
    if (!data || data->getWaveStartEffectType() != BattleStageData::WAVE_START_TYPE_STAY) {
        // Only the phase changes here; the movie starts in the next frame.
        setPhase(PHASE_START_RUNNING);
        return;
    }
    if (Battle::StageInfoLayer* info = BattleStepContext::stageInfoLayer()) {
        info->moveStageStart();
        info->setMoveStageEnd(kStayMoveEnd);
    }
    if (BattleStageLayer* stage = BattleStepContext::stageLayer()) {
        stage->playIdlingUnits();
    }
    setNextStep(BStepID::ENTER_STAGE_ENEMIES);
}

void BStepSetupStageInfo::updateWithStartRunning(float /*dt*/)
{
    // Old action items are cleared before the movie and the stage set-up can start new ones.
    BattleStepContext::resetActions();
    if (BattleLayerManager* layers = BattleStepContext::layerManager()) {
        layers->startMovieOfStageInfo();
    }
    if (BattleStageLayer* stage = BattleStepContext::stageLayer()) {
        stage->setupForStageInfoInit();
    }
    setPhase(PHASE_RUNNING);
}

void BStepSetupStageInfo::updateWithRunning(float dt)
{
    BattleStepContext::updateStageAndParty(dt);
    // A missing information layer reads as not playing, so the wait ends at once.
    if (!BattleStepContext::stageInfoPlaying()) {
        setPhase(PHASE_FINISH);
    }
}

void BStepSetupStageInfo::updateWithFinish(float dt)
{
    BattleStepContext::updateStage(dt);
    Battle::System* system = BattleStepContext::system();
    // waitChangePhaseDelay returns true while the delay still runs. This step sets no delay itself
    // and waits out the one the battle system holds.
    if (!system || !system->waitChangePhaseDelay(dt)) {
        setNextStep(BStepID::ENTER_STAGE_ENEMIES);
    }
}
