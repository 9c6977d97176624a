#include "Battle/UseStaminaProcessor.h"

#include "Battle/BattleDataManager.h"
#include "Battle/BattleQuestRetryData.h"
#include "Battle/BattleStageData.h"
#include "Battle/System.h"

UseStaminaProcessor::~UseStaminaProcessor() = default;

void UseStaminaProcessor::execute()
{
    Process* process = getProcessOfStandBy();
    if (process == nullptr || process->name != PROCESS_START) {
        return;
    }
    process->status = PROCESS_STATUS_FINISHED;
    start();
}

void UseStaminaProcessor::start()
{
    BattleDataManager* manager = Battle::System::sharedSystem()->getDataManager();
    BattleStageData* stage = manager != nullptr ? manager->getStageData() : nullptr;
    if (stage != nullptr && stage->isUseStaminaComplete()) {
        complete();
    }
}

void UseStaminaProcessor::forceSuccessNoRequest()
{
    BattleDataManager* manager = Battle::System::sharedSystem()->getDataManager();
    if (manager == nullptr || manager->getStageData() == nullptr) {
        return;
    }
    manager->getStageData()->setUseStaminaCompleteFlag(true);
    manager->saveFromDataIDs({BattleDataManager::SAVE_DATA_STAGE}, false);
}
