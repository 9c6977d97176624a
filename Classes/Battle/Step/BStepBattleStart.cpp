/*
 * Prepares the layers for the running wave and enters the fight in a single call. The wave index
 * is read once, so the gauge and the stage are set up for the same wave.
 */
#include "Battle/Step/BStepBattleStart.h"

#include "Battle/AT/ATManager.h"
#include "Battle/AT/BattleATLayer.h"
#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/PartyStatus/BattlePartyStatusLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"

void BStepBattleStart::updateFirst(float /*dt*/)
{
    BattleStepContext::resetActions();
    const int wave = BattleStepContext::runningWaveIndex();
    if (BattleATLayer* at = BattleStepContext::atLayer()) {
        at->updateStartBattle(wave);
    }
    if (BattleStageLayer* stage = BattleStepContext::stageLayer()) {
        stage->setupForBattleStartInit(wave);
    }
    if (BattlePartyStatusLayer* party = BattleStepContext::partyStatusLayer()) {
        party->setupForBattleStart();
        party->updateUnitStatusLayers();
    }
    Battle::System* system = BattleStepContext::system();
    // Checked after the setup, so the battle end step finds the layers already prepared for this
    // wave.
    if (system && system->isBattleEnd()) {
        if (ATManager* at = system->getATManager()) {
            at->finishAction();
        }
        setNextStep(BStepID::BATTLE_END);
        // Without this return the monitor would start and the AT progress would be reserved over
        // the battle end.
        return;
    }
    if (BattleEndMonitor* monitor = BattleStepContext::endMonitor()) {
        monitor->startUpdate();
    }
    setNextStep(BStepID::BATTLE_PROGRESS_AT);
}

void BStepBattleStart::updateRunning(float /*dt*/)
{
}
