/*
 * Saves the downloaded character master through the battle system's data manager and checks the
 * resulting save file by the same name.
 */
#include "Debug/Page/TestDataImportItemUnitMaster.h"

#include "Battle/BattleDataManager.h"
#include "Battle/System.h"
#include "Core/Save/SaveData.h"

TestDataImportItemUnitMaster::~TestDataImportItemUnitMaster() = default;

void TestDataImportItemUnitMaster::initSubLayers()
{
    initTableRow(kTitle);
}

void TestDataImportItemUnitMaster::setRequestParam(QOXHttpConnection::RequestParam& param)
{
    fillRequest(param, kPath, kRequestTag);
}

void TestDataImportItemUnitMaster::importWithJson(KWJSON* json)
{
    Battle::System* system = Battle::System::sharedSystem();
    BattleDataManager* manager = system != nullptr ? system->getDataManager() : nullptr;
    // A missing system, a missing manager and a refused save all end here. The early return keeps
    // the completed phase from overwriting the failed one.
    if (manager == nullptr || !manager->saveCharacterMasterDataWithString(json)) {
        failedProcess(kSaveFailedText);
        return;
    }
    setPhase(PHASE_COMPLETED);
}

void TestDataImportItemUnitMaster::updateDataStatus()
{
    SaveData* data = SaveData::create(BattleDataManager::kCharacterMasterFileName);
    showFileStatus(data != nullptr && data->isExist(), BattleDataManager::kCharacterMasterFileName);
}
