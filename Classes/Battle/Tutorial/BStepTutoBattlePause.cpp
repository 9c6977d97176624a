/*
 * Holds the battle while the tutorial explains, and watches for the event that lets the script go
 * on. The first update stops the end monitor and the stop watch; the running updates then test the
 * current tutorial step against the command steps and the boss attack step.
 */
#include "Battle/Tutorial/BStepTutoBattlePause.h"

#include "Battle/AT/ATManager.h"
#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/Tutorial/BattleTutoInfoLayer.h"
#include "Battle/Tutorial/BattleTutoLayerManager.h"
#include "Battle/Tutorial/BattleTutoScene.h"
#include "Battle/Tutorial/BattleTutoStepContext.h"
#include "Core/Timer/StopWatch.h"

namespace {

// The step whose pause lasts while the boss's last attack plays.
constexpr int kBossAttackStep = 60;

} // namespace

// The base version is not called here, unlike in the running update, so whatever the pause must
// stop has to be stopped in this method.
void BStepTutoBattlePause::updateFirst(float /*dt*/)
{
    if (BattleEndMonitor* monitor = BattleStepContext::endMonitor()) {
        monitor->stopUpdate();
    }
    if (ATManager* at = BattleStepContext::atManager(); at && at->getStopWatch()) {
        at->getStopWatch()->pause();
    }
}

void BStepTutoBattlePause::updateRunning(float dt)
{
    BStepBattlePause::updateRunning(dt);
    if (BattleTutoStepContext::isStep(BattleTutoStepContext::kCommandSteps)) {
        BattleTutoLayerManager* layers = BattleTutoStepContext::layerManager();
        // Until the choice fits the current tutorial step nothing ends, and the next running
        // update asks again.
        if (layers && layers->isTutoSelectCommand(BattleTutoScene::_step)) {
            BattleTutoStepContext::endTutoStep();
        }
        return;
    }
    // Both conditions are needed: at step 60 the script waits as long as an action is still
    // unfinished.
    if (BattleTutoStepContext::isStep({kBossAttackStep}) && BattleStepContext::actionsFinished()) {
        if (BattleTutoInfoLayer* info = BattleTutoStepContext::infoLayer()) {
            info->nextStep();
        }
    }
}
