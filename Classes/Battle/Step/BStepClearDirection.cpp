/*
 * Opens the clear layer, plays the win jingle and starts the stage's clear effects, then keeps the
 * stage moving. It reserves no next step itself.
 */
#include "Battle/Step/BStepClearDirection.h"

#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BattleStageData.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Step/BattleEndStepSupport.h"
#include "Battle/Step/BattleStepContext.h"

namespace {

constexpr int kSoundWinJingle = 1213;

} // namespace

void BStepClearDirection::updateFirst(float /*dt*/)
{
    if (BattleLayer* layer = BattleStepContext::battleLayer()) {
        layer->setupClearLayer();
    }
    BattleStageData* stage = BattleStepContext::stageData();
    // Jingle number 0 is passed when there is no stage data. A false answer ends the call, so
    // neither the stage's clear setup nor the record effect runs, although the clear layer is
    // already up.
    if (!BattleEndStepSupport::playEndJingle(stage ? stage->getBattleWinJingleNo() : 0, kSoundWinJingle)) {
        return;
    }
    if (BattleStageLayer* stageLayer = BattleStepContext::stageLayer()) {
        stageLayer->setupForClear();
        stageLayer->playClearTimeRecordEffect();
    }
}

void BStepClearDirection::updateRunning(float dt)
{
    BattleStepContext::updateStage(dt);
}
