/*
 * Runs one frame of AT time through the battle. The layers move by the frame's dt, while the
 * characters and the end monitor receive the elapsed AT that the AT manager reports after its own
 * update.
 */
#include "Battle/Step/BStepBattleProgressAT.h"

#include "Battle/AT/ATManager.h"
#include "Battle/AT/BattleATLayer.h"
#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/BattleDataManager.h"
#include "Battle/PartyStatus/BattlePartyStatusLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"

void BStepBattleProgressAT::updateFirst(float dt)
{
    updateRunning(dt);
}

void BStepBattleProgressAT::updateRunning(float dt)
{
    Battle::System* system = BattleStepContext::system();
    ATManager* at = BattleStepContext::atManager();
    if (!system || !at) {
        return;
    }
    // A stop gates only the layers; updateAT below is still called.
    if (!at->isStop()) {
        if (BattleATLayer* gauge = BattleStepContext::atLayer()) {
            gauge->update(dt);
        }
        if (BattleStageLayer* stage = BattleStepContext::stageLayer()) {
            stage->update(dt);
            stage->updateComboLayre(dt);
        }
        if (BattlePartyStatusLayer* party = BattleStepContext::partyStatusLayer()) {
            party->update(dt);
        }
    }
    // A pause holds back AT time, though the layers above may already have moved this frame.
    if (system->isPause()) {
        return;
    }
    at->updateAT(dt);
    const float elapsed = at->getElapsedAT();
    if (BattleDataManager* data = system->getDataManager()) {
        // The reset has to come before updateAT, or an action queued in this frame would be wiped
        // at once.
        data->resetActionQueue();
        data->updateAT(elapsed);
    }
    // Lowered on each unpaused frame and raised again only if the monitor reports a limit, so an
    // earlier frame's result does not linger.
    system->setForceBattleEndFlag(false);
    if (BattleEndMonitor* monitor = system->getEndMonitor()) {
        monitor->updateAT(elapsed);
        if (monitor->endBattleToForce()) {
            system->setForceBattleEndFlag(true);
        }
    }
}
