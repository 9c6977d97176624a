/*
 * Hands the downloaded equipment records to the table held by the static data collection, and
 * derives the status line from that table's own default path.
 */
#include "Debug/Page/TestDataImportItemQOXEquipmentMaster.h"

#include "QOX/Common/QOXStaticDataCollection.h"

#include "engine/platform/FileUtils.h"

TestDataImportItemQOXEquipmentMaster::~TestDataImportItemQOXEquipmentMaster() = default;

void TestDataImportItemQOXEquipmentMaster::initSubLayers()
{
    initTableRow(kTitle);
}

void TestDataImportItemQOXEquipmentMaster::setRequestParam(QOXHttpConnection::RequestParam& param)
{
    // The page compares this tag with the one a reply carries, so it has to differ from the tags
    // of the other rows.
    fillRequest(param, kPath, kRequestTag);
}

void TestDataImportItemQOXEquipmentMaster::importWithJson(KWJSON* json)
{
    if (QOXStaticDataCollection* collection = QOXStaticDataCollection::sharedInstance()) {
        if (EquipmentMasterData* table = collection->getEquipmentMaster()) {
            table->updateIndividual(json, true);
        }
    }
    setPhase(PHASE_COMPLETED);
}

void TestDataImportItemQOXEquipmentMaster::updateDataStatus()
{
    QOXStaticDataCollection* collection = QOXStaticDataCollection::sharedInstance();
    EquipmentMasterData* table = collection != nullptr ? collection->getEquipmentMaster() : nullptr;
    // The path stays empty when there is no table, and the check below then skips the file system.
    const std::string path = table != nullptr ? table->getDefaultPath() : std::string();
    showFileStatus(!path.empty() && engine::FileUtils::getInstance()->isFileExist(path), kFileText);
}
