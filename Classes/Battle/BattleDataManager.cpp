#include "Battle/BattleDataManager.h"

#include "Battle/BattleCharacter.h"
#include "Resource/ResourcesManager.h"

#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "Core/Save/PreparedRandom.h"
#include "Core/Save/SaveData.h"
#include "Core/Save/SaveDataManager.h"
#include "Core/Save/StorableValueMap.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"

#include <initializer_list>

namespace {

bool saveFileExists(const std::string& name)
{
    SaveData* data = SaveData::create(name);
    return data != nullptr && data->isExist();
}

bool deleteFiles(std::initializer_list<std::string> names)
{
    engine::Array* list = engine::Array::create();
    for (const std::string& name : names) {
        if (SaveData* data = SaveData::create(name)) {
            list->addObject(data);
        }
    }
    SaveDataManager* manager = SaveDataManager::create();
    return manager != nullptr && manager->deleteList(list, true);
}

} // namespace

bool BattleDataManager::init()
{
    return true;
}

std::string BattleDataManager::fileNameOfDataID(int id)
{
    switch (id) {
    case SAVE_DATA_STAGE:
        return "sv_battle_stage.plist";
    case SAVE_DATA_UNITS:
        return "sv_battle_units.plist";
    case SAVE_DATA_BATTLES:
        return "sv_battle_battles.plist";
    case SAVE_DATA_COMMANDS:
        return "sv_command.plist";
    case SAVE_DATA_PARTY:
        return "sv_battle_party_data.plist";
    case SAVE_DATA_STAGE_FAST:
        return "sv_battle_stage_fast.plist";
    case SAVE_DATA_UNITS_FAST:
        return "sv_battle_units_fast.plist";
    case SAVE_DATA_BATTLES_FAST:
        return "sv_battle_battles_fast.plist";
    default:
        return {};
    }
}

bool BattleDataManager::saveBattleDataWithString(const std::string& text)
{
    KWJSON* json = KWJSON::createWithJSONString(text.data(), text.size());
    if (json == nullptr || json->getIntegerByKey("error_cd", -1) != 0) {
        engine::Log::warning("BattleDataManager", "saveBattleDataWithString: not a battle-start reply; nothing kept");
        return false;
    }
    auto* document = engine::Dictionary::create();
    document->setObject(engine::String::create(text), "stage_data_dic");
    SaveData* data = SaveData::create(kBattleJsonFileName);
    SaveDataManager* manager = SaveDataManager::create();
    if (data == nullptr || manager == nullptr) {
        return false;
    }
    data->setData(document);
    return manager->saveAsEncription(data, false);
}

bool BattleDataManager::isSaveJsonData()
{
    return saveFileExists(kBattleJsonFileName);
}

bool BattleDataManager::isSaveDataOfMake()
{
    if (!isSaveJsonData()) {
        return false;
    }
    for (int id : {SAVE_DATA_STAGE, SAVE_DATA_UNITS, SAVE_DATA_BATTLES, SAVE_DATA_COMMANDS}) {
        if (!saveFileExists(fileNameOfDataID(id))) {
            return false;
        }
    }
    return true;
}

engine::Dictionary* BattleDataManager::loadSaveDataOfStage()
{
    SaveData* data = SaveData::create(fileNameOfDataID(SAVE_DATA_STAGE));
    SaveDataManager* manager = SaveDataManager::create();
    if (data == nullptr || manager == nullptr || !data->isExist()) {
        return nullptr;
    }
    manager->load(data);
    engine::Dictionary* stage = data->getDataDictionary();
    if (stage == nullptr || stage->count() == 0) {
        return nullptr;
    }
    return stage;
}

bool BattleDataManager::isSaveData()
{
    if (!isSaveJsonData()) {
        return false;
    }
    engine::Dictionary* stage = loadSaveDataOfStage();
    return stage != nullptr && !DataConverter::toBool(stage->objectForKey("battle_ended"), false);
}

bool BattleDataManager::isTutorialOfSaveData()
{
    if (!isSaveJsonData()) {
        return false;
    }
    engine::Dictionary* stage = loadSaveDataOfStage();
    return stage != nullptr && DataConverter::toBool(stage->objectForKey("tutorial"), false);
}

bool BattleDataManager::isSaveDataOfNoClearConnect()
{
    if (!isSaveDataOfMake()) {
        return false;
    }
    engine::Dictionary* stage = loadSaveDataOfStage();
    if (stage == nullptr || stage->objectForKey("setup") == nullptr) {
        return false;
    }
    return DataConverter::toBool(stage->objectForKey("battle_ended"), false) &&
           !DataConverter::toBool(stage->objectForKey("battle_ended_connected"), false);
}

bool BattleDataManager::deleteAll()
{
    bool ok = deleteFiles({kBattleJsonFileName, fileNameOfDataID(SAVE_DATA_STAGE), fileNameOfDataID(SAVE_DATA_UNITS),
                           fileNameOfDataID(SAVE_DATA_BATTLES), fileNameOfDataID(SAVE_DATA_COMMANDS),
                           fileNameOfDataID(SAVE_DATA_PARTY)});
    ok = deleteAllFast() && ok;
    SaveDataManager* manager = SaveDataManager::create();
    std::string folder = manager != nullptr ? manager->getPathOfSaveDirectory() : std::string();
    // Without a save folder there is nothing of ours to delete (and a bare name would be relative).
    if (folder.empty()) {
        return false;
    }
    ok = StorableValueMap(folder + kFormationFileName).remove() && ok;
    ok = StorableValueMap(folder + kClearTimeFileName).remove() && ok;
    ok = PreparedRandom::getInstance()->remove() && ok;
    return ok;
}

bool BattleDataManager::deleteAllFast()
{
    return deleteFiles({fileNameOfDataID(SAVE_DATA_STAGE_FAST), fileNameOfDataID(SAVE_DATA_UNITS_FAST),
                        fileNameOfDataID(SAVE_DATA_BATTLES_FAST)});
}

void BattleDataManager::copyCharacterMotionFiles(BattleCharacter* character, bool overwrite)
{
    if (character == nullptr) {
        return;
    }
    engine::Array* characters = engine::Array::create();
    characters->addObject(character);
    ResourcesManager::sharedManager()->copyCharacterMotionFiles(characters, overwrite);
}
