/*
 * Sets the after effect going in the first update and from then on only keeps the stage updated,
 * choosing no next step itself.
 */
#include "Battle/Step/BStepBattleAfterEffect.h"

#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Step/BattleEndStepSupport.h"
#include "Battle/Step/BattleStepContext.h"

void BStepBattleAfterEffect::updateFirst(float dt)
{
    // The stage is prepared before the effect is displayed.
    if (BattleStageLayer* stage = BattleStepContext::stageLayer()) {
        stage->setupForBattleAfterEffect();
    }
    // The effect layer reserves the end when it has finished.
    if (BattleLayer* layer = BattleStepContext::battleLayer()) {
        layer->displayBattleAfterEffectLayer();
    }
    BattleStepContext::updateStage(dt);
}

void BStepBattleAfterEffect::updateRunning(float dt)
{
    BattleStepContext::updateStage(dt);
}
