/*
 * Puts up the talk layer, drives it by hand from updateRunning and removes it once its end flag is
 * set.
 */
#include "Battle/Step/BStepTalk.h"

#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/Stage/BattleTalkLayer.h"
#include "Battle/Step/BattleStepContext.h"

void BStepTalk::updateFirst(float /*dt*/)
{
    if (BattleLayer* layer = BattleStepContext::battleLayer()) {
        layer->setupTalkLayer();
    }
}

void BStepTalk::updateRunning(float dt)
{
    BattleStepContext::updateStageAndParty(dt);
    BattleLayer* layer = BattleStepContext::battleLayer();
    BattleTalkLayer* talk = layer ? layer->getTalkLayer() : nullptr;
    // Without a talk layer there is nothing to wait for, and the wave starts in this frame.
    if (talk) {
        talk->update(dt);
        if (!talk->getEndTalkFlg()) {
            return;
        }
        layer->removeTalkLayer();
    }
    setNextStep(BStepID::BATTLE_START);
}
