/*
 * Puts up the win layer and prepares the stage for it, then polls until the direction has ended
 * and takes the layer down.
 */
#include "Battle/Step/BStepStageWin.h"

#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Step/BattleEndStepSupport.h"
#include "Battle/Step/BattleStepContext.h"

void BStepStageWin::updateFirst(float /*dt*/)
{
    if (BattleLayer* layer = BattleStepContext::battleLayer()) {
        layer->setupStageWinLayer();
    }
    if (BattleStageLayer* stage = BattleStepContext::stageLayer()) {
        stage->setupForStageWin();
    }
}

void BStepStageWin::updateRunning(float /*dt*/)
{
    // Without a battle screen there is no direction to wait for.
    BattleLayer* layer = BattleStepContext::battleLayer();
    if (layer) {
        if (!layer->isEndStageWinDirection()) {
            return;
        }
        // The layer goes before the successor is named, so the next wave is set up without it on
        // the screen.
        layer->removeStageWinLayer();
    }
    setNextStep(BStepID::NEXT_STAGE);
}
