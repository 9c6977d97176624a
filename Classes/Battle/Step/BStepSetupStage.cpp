/*
 * Prepares a wave in a single frame and then branches to one of three successors. The battle
 * system comes first and hands out the managers that are set up after it. The AT manager, the data
 * and the end monitor are made ready for the wave before the layers are, and updateRunning stays
 * empty because a successor has been named by then.
 */
#include "Battle/Step/BStepSetupStage.h"

#include "Battle/AT/ATManager.h"
#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleStageData.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"
#include "Core/Timer/StopWatch.h"
#include "Resource/ResourcesManager.h"

void BStepSetupStage::updateFirst(float /*dt*/)
{
    Battle::System* system = BattleStepContext::system();
    if (!system) {
        return;
    }
    system->setInBattleFlag(true);
    ATManager* at = system->getATManager();
    if (at) {
        at->setupStageStart();
    }
    if (BattleDataManager* data = system->getDataManager()) {
        data->setupStageStart();
    }
    if (BattleEndMonitor* monitor = system->getEndMonitor()) {
        monitor->setupStageStart();
    }
    // The watch starts only when it is not running yet, so a later wave adds to the play time
    // instead of starting the clock again.
    if (StopWatch* watch = at ? at->getStopWatch() : nullptr; watch && !watch->isRunning()) {
        watch->start();
    }
    system->setupBattleSpeed();
    system->setupAutoBattle();
    if (BattleLayerManager* layers = system->getLayerManager()) {
        // The index is read after the data has been set up for the wave, and is 0 when there is no
        // data manager.
        layers->setupForEnemiesByStageNum(BattleStepContext::runningWaveIndex());
    }
    if (Battle::StageInfoLayer* info = BattleStepContext::stageInfoLayer()) {
        info->setupStageStart();
    }
    if (BattleLayer* layer = BattleStepContext::battleLayer()) {
        layer->setupHpDisplayOfCharacters();
    }
    if (ResourcesManager* resources = ResourcesManager::sharedManager()) {
        resources->clearResourcesCacheUnused();
    }
    // PvP is decided first, so the entered flag below plays no part in it.
    if (system->isPVP()) {
        setNextStep(BStepID::PVP_UNITS_STATUS);
        return;
    }
    BattleStageData* stage = BattleStepContext::stageData();
    // The flag is set by the units' entry step: false on a first wave leads to that entry, true on
    // a later one skips it. Missing stage data counts as not entered.
    setNextStep(stage && stage->getEnteredStageByUnits() ? BStepID::SETUP_STAGE_INFO : BStepID::ENTER_STAGE_UNITS);
}

void BStepSetupStage::updateRunning(float /*dt*/)
{
}
