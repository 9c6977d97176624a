#include "Debug/Page/TestDataImportItemCommandMaster.h"

#include "Battle/BattleDataManager.h"
#include "Battle/System.h"
#include "Core/Save/SaveData.h"

TestDataImportItemCommandMaster::~TestDataImportItemCommandMaster() = default;

void TestDataImportItemCommandMaster::initSubLayers()
{
    initTableRow(kTitle);
}

void TestDataImportItemCommandMaster::setRequestParam(QOXHttpConnection::RequestParam& param)
{
    fillRequest(param, kPath, kRequestTag);
}

void TestDataImportItemCommandMaster::importWithJson(KWJSON* json)
{
    Battle::System* system = Battle::System::sharedSystem();
    BattleDataManager* manager = system != nullptr ? system->getDataManager() : nullptr;
    if (manager == nullptr || !manager->saveCommandMasterDataWithString(json)) {
        failedProcess(kSaveFailedText);
        return;
    }
    setPhase(PHASE_COMPLETED);
}

void TestDataImportItemCommandMaster::updateDataStatus()
{
    SaveData* data = SaveData::create(BattleDataManager::kCommandMasterFileName);
    showFileStatus(data != nullptr && data->isExist(), BattleDataManager::kCommandMasterFileName);
}
