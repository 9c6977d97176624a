/*
 * Restores a saved battle one part per execute call. The key of the waiting process picks a
 * loader, which reads its resume file, mostly has BattleDataManager rebuild the contents, and
 * stores the outcome in _loadedData under the same key; the random list goes into PreparedRandom
 * instead. The stage and the three array parts pass their results through validate, whose failure
 * path clears the waiting parts and changes the battle step. Without a data manager those four
 * parts return with nothing stored and no failure raised.
 */
#include "Battle/SaveDataInitializer.h"

#include "Battle/BattleDataManager.h"
#include "Battle/Step/BStepID.h"
#include "Battle/System.h"
#include "Core/Json/DataConverter.h"
#include "Core/Save/PreparedRandom.h"
#include "Core/Save/SaveData.h"
#include "Core/Save/SaveDataManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* kTag = "SaveDataInitializer";

BattleDataManager* dataManager()
{
    Battle::System* system = Battle::System::sharedSystem();
    return system != nullptr ? system->getDataManager() : nullptr;
}

engine::Array* arrayIn(engine::Dictionary* dictionary, const char* key)
{
    return dictionary != nullptr ? DataConverter::toArrayObject(dictionary->objectForKey(key)) : nullptr;
}

} // namespace

SaveDataInitializer::~SaveDataInitializer() = default;

bool SaveDataInitializer::init()
{
    if (!OrderProcessor::init()) {
        return false;
    }
    // Held by the reference across steps, because the parts arrive one execute at a time.
    _loadedData = engine::Dictionary::create();
    return _loadedData.get() != nullptr;
}

void SaveDataInitializer::execute()
{
    Process* process = getProcessOfStandBy();
    if (process == nullptr) {
        return;
    }
    // A failure clears the list, which ends the entry: it is finished and its name copied first.
    const std::string key = process->name;
    process->status = PROCESS_STATUS_FINISHED;
    if (key == "stage_data_dic") {
        loadStage();
    } else if (key == "commands") {
        loadCommands();
    } else if (key == "mys") {
        loadUnits();
    } else if (key == "battles") {
        loadBattles();
    } else if (key == "party_data") {
        loadPartyData();
    } else if (key == PreparedRandom::kFileName) {
        loadRandomNumbers();
    }
}

void SaveDataInitializer::loadStage()
{
    BattleDataManager* manager = dataManager();
    if (_loadedData.get() == nullptr || manager == nullptr) {
        return;
    }
    engine::Dictionary* saved = loadFile(BattleDataManager::SAVE_DATA_STAGE);
    // The quick save is optional: a null here leaves the full save to stand by itself. It cannot
    // replace the full save, since a missing full save fails the part even when a quick save was
    // read.
    engine::Dictionary* savedFast = loadFile(BattleDataManager::SAVE_DATA_STAGE_FAST);
    if (!validate(saved, "Failed load sttage data.")) {
        return;
    }
    engine::Dictionary* stage = manager->restoreLoadDataOfStage(saved);
    if (savedFast != nullptr) {
        // The overlay's return value replaces the restored stage, so a null from it fails the part
        // in the check below.
        stage = manager->restoreLoadDataOfStageFast(savedFast, stage);
    }
    if (!validate(stage, "Failed load sttage data.")) {
        return;
    }
    _loadedData->setObject(stage, "stage_data_dic");
}

void SaveDataInitializer::loadCommands()
{
    // The command list has no quick save.
    loadArrayPart(BattleDataManager::SAVE_DATA_COMMANDS, 0, "commands", "Failed load comands data.",
                  &BattleDataManager::restoreLoadDataOfCommandsMaster, nullptr);
}

void SaveDataInitializer::loadUnits()
{
    loadArrayPart(BattleDataManager::SAVE_DATA_UNITS, BattleDataManager::SAVE_DATA_UNITS_FAST, "mys",
                  "Failed load units data.", &BattleDataManager::restoreLoadDataOfUnits,
                  &BattleDataManager::restoreLoadDataOfUnitsFast);
}

void SaveDataInitializer::loadBattles()
{
    loadArrayPart(BattleDataManager::SAVE_DATA_BATTLES, BattleDataManager::SAVE_DATA_BATTLES_FAST, "battles",
                  "Failed load battles data.", &BattleDataManager::restoreLoadDataOfBattles,
                  &BattleDataManager::restoreLoadDataOfBattlesFast);
}

// Shared body of the three array parts, which differ only in file ids, key, message and the two
// BattleDataManager methods passed as member pointers. For units it takes the array under "mys"
// from the full save, runs restoreLoadDataOfUnits on it, lays the quick save's "mys" array over
// that with restoreLoadDataOfUnitsFast, and stores the outcome as "mys".
void SaveDataInitializer::loadArrayPart(int dataId, int fastDataId, const char* key, const char* message,
                                        Restore restore, RestoreFast restoreFast)
{
    BattleDataManager* manager = dataManager();
    if (_loadedData.get() == nullptr || manager == nullptr) {
        return;
    }
    engine::Dictionary* saved = loadFile(dataId);
    // The id 0 means the part has no quick save, so no file is looked up for it.
    engine::Dictionary* savedFast = fastDataId != 0 ? loadFile(fastDataId) : nullptr;
    if (!validate(saved, message)) {
        return;
    }
    // The array taken from the file is not checked here; validate below judges what restore
    // returns.
    engine::Array* restored = (manager->*restore)(arrayIn(saved, key));
    // The overlay runs only when there is a restored array to lay it on, a quick-save file that
    // was read and a method to do it. The command list passes null for the method.
    if (restored != nullptr && savedFast != nullptr && restoreFast != nullptr) {
        restored = (manager->*restoreFast)(arrayIn(savedFast, key), restored);
    }
    if (!validate(restored, message)) {
        return;
    }
    _loadedData->setObject(restored, key);
}

void SaveDataInitializer::loadPartyData()
{
    if (_loadedData.get() == nullptr) {
        return;
    }
    // Stored just as read, with no restore step. A null skips the store without calling validate,
    // so the remaining parts still load.
    if (engine::Dictionary* party = loadFile(BattleDataManager::SAVE_DATA_PARTY)) {
        _loadedData->setObject(party, "party_data");
    }
}

void SaveDataInitializer::loadRandomNumbers()
{
    if (_loadedData.get() == nullptr) {
        return;
    }
    PreparedRandom::getInstance()->load();
}

engine::Dictionary* SaveDataInitializer::loadFile(int dataId)
{
    // Comes before isExist and load, so both see the files as this call leaves them.
    BattleDataManager::completeSavePoint();
    SaveData* data = SaveData::create(BattleDataManager::fileNameOfDataID(dataId));
    SaveDataManager* manager = SaveDataManager::create();
    // Null only reports that there is nothing to read; the caller decides what it means. A full
    // stage, command, unit or wave save then fails the load, while a quick save or the party is
    // passed over.
    if (data == nullptr || manager == nullptr || !data->isExist()) {
        return nullptr;
    }
    manager->load(data);
    return data->getDataDictionary();
}

bool SaveDataInitializer::validate(const void* object, const char* message)
{
    if (object != nullptr) {
        return true;
    }
    // By the time false is returned the list is cleared and any step change is requested, so
    // callers need only return without storing anything.
    failed(message);
    return false;
}

void SaveDataInitializer::failed(const char* message)
{
    engine::Log::warning(kTag, message);
    // Drops the parts still waiting, so none of them loads after the failure. This also ends the
    // entry execute is working on, which must therefore not be touched after a loader returns.
    clearAll();
    // Without a battle system there is no step to change, and the failure ends with the log line
    // and the cleared list.
    if (Battle::System* system = Battle::System::sharedSystem()) {
        system->changeStep(BStepID::FAILED_LOAD_DATA);
    }
}
