/*
 * Fills the loaded-data dictionary of the base class from four test files. Each load step looks up
 * its path by position, reads the file into a dictionary, passes the wanted part to the battle
 * data manager to be restored, and stores the result under a fixed key. Units and battles share
 * one routine; stage and commands have their own because their files are shaped differently. A
 * step that lacks its path, manager, dictionary or restored result stores nothing.
 */
#include "Debug/BattleExt/TestSaveDataInitializer.h"

#include "Battle/BattleDataManager.h"
#include "Battle/System.h"
#include "Core/Json/DataConverter.h"
#include "Core/Save/SaveData.h"
#include "Core/Save/SaveDataManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/FileUtils.h"

namespace {

// Fetched anew by each step, so a step run while there is no battle system gets null and leaves
// its part out.
BattleDataManager* dataManager()
{
    Battle::System* system = Battle::System::sharedSystem();
    return system != nullptr ? system->getDataManager() : nullptr;
}

// The dictionary of the save file, plain or scrambled; none when it is missing or does not read.
engine::Dictionary* loadSave(SaveData* file)
{
    SaveDataManager* reader = SaveDataManager::create();
    if (file == nullptr || reader == nullptr || !file->isExist()) {
        return nullptr;
    }
    reader->load(file);
    return file->getDataDictionary();
}

// The save file found through the search paths.
engine::Dictionary* loadSearched(const std::string& path)
{
    const std::string full = engine::FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) {
        return nullptr;
    }
    SaveData* file = SaveData::create(full);
    if (file != nullptr) {
        file->setDirPath("");
    }
    return loadSave(file);
}

// The save file under the save folder, else through the search paths.
engine::Dictionary* loadSavedOrSearched(const std::string& path)
{
    SaveData* saved = SaveData::create(path);
    // The save folder wins as soon as the file exists there. If that file then gives no
    // dictionary, the search paths are not tried.
    if (saved != nullptr && saved->isExist()) {
        return loadSave(saved);
    }
    return loadSearched(path);
}

} // namespace

bool TestSaveDataInitializer::init()
{
    if (!SaveDataInitializer::init()) {
        return false;
    }
    // This replaces the whole list, so other paths have to be set after init. They are matched by
    // position and must follow the order of PathIndex.
    _loadPaths = {kDefaultStagePath, kDefaultCommandsPath, kDefaultUnitsPath, kDefaultBattlesPath};
    return true;
}

std::string TestSaveDataInitializer::pathAt(PathIndex index) const
{
    // A list of two paths, for example, loads the stage and the commands and skips units and
    // battles, since the steps treat an empty path as nothing to load.
    return index < _loadPaths.size() ? _loadPaths[index] : std::string();
}

void TestSaveDataInitializer::loadStage()
{
    const std::string path = pathAt(PATH_STAGE);
    BattleDataManager* manager = dataManager();
    engine::Dictionary* loaded = getLoadedData();
    if (path.empty() || manager == nullptr || loaded == nullptr) {
        return;
    }
    if (engine::Dictionary* saved = loadSearched(path)) {
        // The stage file is restored as a whole dictionary, with no inner key to pick out, which
        // is why loadArrayPart does not fit here.
        if (engine::Dictionary* stage = manager->restoreLoadDataOfStage(saved)) {
            loaded->setObject(stage, "stage_data_dic");
        }
    }
}

void TestSaveDataInitializer::loadCommands()
{
    const std::string path = pathAt(PATH_COMMANDS);
    BattleDataManager* manager = dataManager();
    engine::Dictionary* loaded = getLoadedData();
    if (path.empty() || manager == nullptr || loaded == nullptr) {
        return;
    }
    engine::Dictionary* saved = loadSavedOrSearched(path);
    if (saved == nullptr) {
        return;
    }
    engine::Array* list = nullptr;
    // The file's form is chosen by its name and not by its content: a command master stored under
    // another name would be searched for a "commands" array instead.
    if (path.find(BattleDataManager::kCommandMasterFileName) != std::string::npos) {
        // The debug command master is keyed by command id.
        list = engine::Array::create();
        // The ids are dropped here; only the command values go on to be restored.
        for (const auto& [id, command] : *saved) {
            list->addObject(command);
        }
    } else {
        list = DataConverter::toArrayObject(saved->objectForKey("commands"));
    }
    if (engine::Array* commands = manager->restoreLoadDataOfCommandsMaster(list)) {
        loaded->setObject(commands, "commands");
    }
}

void TestSaveDataInitializer::loadUnits()
{
    loadArrayPart(PATH_UNITS, "mys", &BattleDataManager::restoreLoadDataOfUnits);
}

void TestSaveDataInitializer::loadBattles()
{
    loadArrayPart(PATH_BATTLES, "battles", &BattleDataManager::restoreLoadDataOfBattles);
}

// The key serves twice, to read the array from the file and to store the restored one, so it must
// be the same name on both sides. The member pointer selects which restore of the manager is run.
void TestSaveDataInitializer::loadArrayPart(PathIndex index, const char* key,
                                            engine::Array* (BattleDataManager::*restore)(engine::Array*))
{
    const std::string path = pathAt(index);
    BattleDataManager* manager = dataManager();
    engine::Dictionary* loaded = getLoadedData();
    if (path.empty() || manager == nullptr || loaded == nullptr) {
        return;
    }
    engine::Dictionary* saved = loadSearched(path);
    if (saved == nullptr) {
        return;
    }
    if (engine::Array* restored = (manager->*restore)(DataConverter::toArrayObject(saved->objectForKey(key)))) {
        loaded->setObject(restored, key);
    }
}
