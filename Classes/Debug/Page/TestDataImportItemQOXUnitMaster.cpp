/*
 * Puts the menu's unit records from the server into the collection's unit table and reports on the
 * file at that table's default path.
 */
#include "Debug/Page/TestDataImportItemQOXUnitMaster.h"

#include "QOX/Common/QOXStaticDataCollection.h"

#include "engine/platform/FileUtils.h"

TestDataImportItemQOXUnitMaster::~TestDataImportItemQOXUnitMaster() = default;

void TestDataImportItemQOXUnitMaster::initSubLayers()
{
    initTableRow(kTitle);
}

void TestDataImportItemQOXUnitMaster::setRequestParam(QOXHttpConnection::RequestParam& param)
{
    fillRequest(param, kPath, kRequestTag);
}

void TestDataImportItemQOXUnitMaster::importWithJson(KWJSON* json)
{
    if (QOXStaticDataCollection* collection = QOXStaticDataCollection::sharedInstance()) {
        if (UnitMasterData* table = collection->getUnitMaster()) {
            table->updateIndividual(json, true);
        }
    }
    // Set after the table has taken the records, because the watcher refreshes the status line
    // once it sees this phase.
    setPhase(PHASE_COMPLETED);
}

void TestDataImportItemQOXUnitMaster::updateDataStatus()
{
    QOXStaticDataCollection* collection = QOXStaticDataCollection::sharedInstance();
    UnitMasterData* table = collection != nullptr ? collection->getUnitMaster() : nullptr;
    const std::string path = table != nullptr ? table->getDefaultPath() : std::string();
    // The path decides the colour, while kFileText is merely the text shown when the file exists.
    showFileStatus(!path.empty() && engine::FileUtils::getInstance()->isFileExist(path), kFileText);
}
