/*
 * Halts the battle's clocks and opens the pause layer in the first call. The running update does
 * nothing, so leaving the step is up to whatever reserves or changes to another one.
 */
#include "Battle/Step/BStepBattlePause.h"

#include "Battle/AT/ATManager.h"
#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/System.h"
#include "Core/Timer/StopWatch.h"

void BStepBattlePause::updateFirst(float /*dt*/)
{
    Battle::System* system = Battle::System::sharedSystem();
    if (!system) {
        return;
    }
    if (BattleEndMonitor* monitor = system->getEndMonitor()) {
        monitor->stopUpdate();
    }
    // The watch is paused, not stopped, so that the pause cancel step can resume it with its time
    // kept.
    if (ATManager* at = system->getATManager(); at && at->getStopWatch()) {
        at->getStopWatch()->pause();
    }
    BattleLayerManager* layers = system->getLayerManager();
    if (BattleLayer* layer = layers ? layers->getBattleLayer() : nullptr) {
        layer->displayPauseLayer();
    }
}

void BStepBattlePause::updateRunning(float /*dt*/)
{
}
