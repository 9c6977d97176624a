#include "Battle/Step/BStepStageWin.h"

#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Step/BattleEndStepSupport.h"

void BStepStageWin::updateFirst(float /*dt*/)
{
    if (BattleLayer* layer = BattleEndStepSupport::battleLayer()) {
        layer->setupStageWinLayer();
    }
    if (BattleStageLayer* stage = BattleEndStepSupport::stageLayer()) {
        stage->setupForStageWin();
    }
}

void BStepStageWin::updateRunning(float /*dt*/)
{
    // Without a battle screen there is no direction to wait for.
    BattleLayer* layer = BattleEndStepSupport::battleLayer();
    if (layer) {
        if (!layer->isEndStageWinDirection()) {
            return;
        }
        layer->removeStageWinLayer();
    }
    setNextStep(BStepID::NEXT_STAGE);
}
