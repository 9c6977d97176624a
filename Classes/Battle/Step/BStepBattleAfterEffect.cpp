#include "Battle/Step/BStepBattleAfterEffect.h"

#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Step/BattleEndStepSupport.h"

void BStepBattleAfterEffect::updateFirst(float dt)
{
    if (BattleStageLayer* stage = BattleEndStepSupport::stageLayer()) {
        stage->setupForBattleAfterEffect();
    }
    // The effect layer reserves the end when it has finished.
    if (BattleLayer* layer = BattleEndStepSupport::battleLayer()) {
        layer->displayBattleAfterEffectLayer();
    }
    BattleEndStepSupport::updateStageLayer(dt);
}

void BStepBattleAfterEffect::updateRunning(float dt)
{
    BattleEndStepSupport::updateStageLayer(dt);
}
