/*
 * Does the closing work once in the first call and leaves the choice of exit to the running
 * update.
 */
#include "Battle/Step/BStepDraw.h"

#include "Battle/BattleStageData.h"
#include "Battle/Step/BattleEndStepSupport.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"

void BStepDraw::updateFirst(float /*dt*/)
{
    BattleEndStepSupport::writeResult(Battle::System::kResultDraw);
    BattleEndStepSupport::keepScreen(false);
}

void BStepDraw::updateRunning(float /*dt*/)
{
    BattleStageData* stage = BattleStepContext::stageData();
    // Missing stage data is treated like a stage without an after effect and goes to the end.
    setNextStep(stage && stage->isSetBattleAfterEffect() ? BStepID::BATTLE_AFTER_EFFECT : BStepID::END);
}
