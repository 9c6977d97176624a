/*
 * Sets up the talk for the running wave, then drives it frame by frame until the layer reports its
 * end.
 */
#include "Battle/Step/BStepEndTalk.h"

#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/Step/BattleStepContext.h"

void BStepEndTalk::updateFirst(float /*dt*/)
{
    if (BattleLayer* layer = BattleStepContext::battleLayer()) {
        layer->setupEndTalkLayer(BattleStepContext::runningWaveIndex());
    }
}

void BStepEndTalk::updateRunning(float dt)
{
    BattleStepContext::updateStageAndParty(dt);
    BattleLayer* layer = BattleStepContext::battleLayer();
    if (layer) {
        layer->updateEndTalkLayer(dt);
        // Asked right after the update, so a talk that ends in this frame is also removed in it.
        if (!layer->isEndTalked()) {
            return;
        }
        layer->removeEndTalkLayer();
    }
    // Without a battle layer there is no talk to wait for, and the step moves on at once.
    setNextStep(BStepID::BATTLE_DEAD);
}
