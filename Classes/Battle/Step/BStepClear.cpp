#include "Battle/Step/BStepClear.h"

#include "Battle/BattleQuestRetryData.h"
#include "Battle/BattleStageData.h"
#include "Battle/Step/BattleEndStepSupport.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"
#include "Core/Timer/StopWatch.h"

namespace {

// An automatic repeat of the quest goes on to its next battle: the screen stays on for it.
bool isRepeatingQuest()
{
    BattleStageData* stage = BattleStepContext::stageData();
    BattleQuestRetryData* retry = stage ? stage->getBattleQuestRetryData() : nullptr;
    return retry && retry->getUseRetryFlg() == 1;
}

} // namespace

void BStepClear::updateFirst(float /*dt*/)
{
    if (!isRepeatingQuest()) {
        BattleEndStepSupport::keepScreen(false);
    }
    if (StopWatch* watch = BattleEndStepSupport::playTimeWatch()) {
        watch->stop();
    }
    BattleEndStepSupport::writeResult(Battle::System::kResultClear);
    setNextStep(BStepID::CLEAR_TIME);
}

void BStepClear::updateRunning(float /*dt*/)
{
}
