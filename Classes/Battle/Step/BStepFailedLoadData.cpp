#include "Battle/Step/BStepFailedLoadData.h"

#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/Step/BattleEndStepSupport.h"
#include "Battle/Step/BattleStepContext.h"

void BStepFailedLoadData::updateFirst(float /*dt*/)
{
    // Its answer reserves the way back to the title.
    if (BattleLayer* layer = BattleStepContext::battleLayer()) {
        layer->displayFailedLoadDialog();
    }
}

void BStepFailedLoadData::updateRunning(float /*dt*/)
{
}
