/*
 * Feeds the reply of this row's request into the shared command master table, then asks the same
 * table for its default path to tell whether its file is on the device.
 */
#include "Debug/Page/TestDataImportItemQOXCommandMaster.h"

#include "QOX/Common/QOXStaticDataCollection.h"

#include "engine/platform/FileUtils.h"

TestDataImportItemQOXCommandMaster::~TestDataImportItemQOXCommandMaster() = default;

void TestDataImportItemQOXCommandMaster::initSubLayers()
{
    initTableRow(kTitle);
}

void TestDataImportItemQOXCommandMaster::setRequestParam(QOXHttpConnection::RequestParam& param)
{
    fillRequest(param, kPath, kRequestTag);
}

void TestDataImportItemQOXCommandMaster::importWithJson(KWJSON* json)
{
    if (QOXStaticDataCollection* collection = QOXStaticDataCollection::sharedInstance()) {
        if (CommandMasterData* table = collection->getCommandMaster()) {
            table->updateIndividual(json, true);
        }
    }
    // Leaving the processing phase is what the row's watcher waits for; without this it would keep
    // watching.
    setPhase(PHASE_COMPLETED);
}

void TestDataImportItemQOXCommandMaster::updateDataStatus()
{
    QOXStaticDataCollection* collection = QOXStaticDataCollection::sharedInstance();
    CommandMasterData* table = collection != nullptr ? collection->getCommandMaster() : nullptr;
    // A missing collection or table gives an empty path, which the next line counts as no file.
    const std::string path = table != nullptr ? table->getDefaultPath() : std::string();
    showFileStatus(!path.empty() && engine::FileUtils::getInstance()->isFileExist(path), kFileText);
}
