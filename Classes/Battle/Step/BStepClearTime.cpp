#include "Battle/Step/BStepClearTime.h"

#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Step/BattleEndStepSupport.h"
#include "Battle/Step/BattleStepContext.h"

void BStepClearTime::updateFirst(float /*dt*/)
{
    // The check reserves the clear direction when it is done.
    if (BattleStageLayer* stage = BattleStepContext::stageLayer()) {
        stage->startClearTimeRecordCheck();
    }
}

void BStepClearTime::updateRunning(float /*dt*/)
{
}
