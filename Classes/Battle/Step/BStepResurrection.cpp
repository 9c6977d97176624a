/*
 * Brings the battle back after a continue: the screen lock and the play-time watch are switched on
 * again, and the layers are prepared. updateRunning then keeps the stage moving until the panels
 * and the action items have finished, and restarts the wave through the battle system.
 */
#include "Battle/Step/BStepResurrection.h"

#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/PartyStatus/BattlePartyStatusLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Step/BattleEndStepSupport.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"
#include "Core/Timer/StopWatch.h"

void BStepResurrection::updateFirst(float /*dt*/)
{
    BattleEndStepSupport::keepScreen(true);
    if (StopWatch* watch = BattleEndStepSupport::playTimeWatch()) {
        // The watch is resumed, not started, as the play time belongs to the same battle.
        watch->resume();
    }
    if (BattleLayerManager* layers = BattleStepContext::layerManager()) {
        layers->setupForBeforeResurrection();
    }
}

void BStepResurrection::updateRunning(float dt)
{
    BattleStageLayer* stage = BattleStepContext::stageLayer();
    if (stage) {
        // The stage is updated before the waits below, so it keeps moving in the frames that
        // return early.
        stage->update(dt);
    }
    BattlePartyStatusLayer* party = BattleStepContext::partyStatusLayer();
    if (party && !party->isFinishedEnterBattleStatusLayers()) {
        return;
    }
    BattleLayer* layer = BattleStepContext::battleLayer();
    // A missing panel or battle layer counts as finished and does not hold the step.
    if (layer && !layer->isFinishedAllActionOperation()) {
        return;
    }
    if (stage) {
        stage->setupForAfterResurrection();
    }
    // The wave starts again on the main progressor, where this step runs.
    if (Battle::System* system = Battle::System::sharedSystem()) {
        system->changeStep(BStepID::BATTLE_START);
    }
}
