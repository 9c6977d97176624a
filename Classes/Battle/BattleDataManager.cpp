#include "Battle/BattleDataManager.h"

#include "Battle/BattleCharacter.h"
#include "Battle/BattleData.h"
#include "Battle/BattleStageData.h"
#include "Battle/BattleUnit.h"
#include "Battle/Character.h"
#include "Battle/CharacterCommand.h"
#include "Battle/PartyData.h"
#include "Battle/System.h"
#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "Core/Save/PreparedRandom.h"
#include "Core/Save/SaveData.h"
#include "Core/Save/SaveDataManager.h"
#include "Core/Save/StorableValueMap.h"
#include "Resource/MotionResourcesCreator.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"

#include <initializer_list>

namespace {

constexpr const char* kTag = "BattleDataManager";

// ---- conversion tables: the keys of each record by the value made and its default ---------------

struct TextKey {
    const char* key;
    const char* def;
};

struct IntegerKey {
    const char* key;
    int def;
};

struct FloatKey {
    const char* key;
    float def;
};

constexpr TextKey kStageTexts[] = {
    {"key", "def key"},
    {"stage_name", "def name"},
    {"leader_skill1", "def skill1"},
    {"leader_skill2", "def skill2"},
    {"m_quest_stage_id", ""},
    {"pt_status", ""},
    {"pt_status_text", ""},
    {"background_ef_back", ""},
    {"background_ef_front", ""},
    {"result_url", ""},
};

constexpr IntegerKey kStageIntegers[] = {
    {"battle_id", 0},       {"battle_type", 0},
    {"m_stage_id", 0},      {"battle_count", 0},
    {"background_id", 0},   {"my_num", 0},
    {"point_sum", 0},       {"mana_sum", 0},
    {"amount", 0},          {"battle_after_effect_id", 0},
    {"battle_win_no", 0},   {"battle_lose_no", 0},
    {"deck_no", 0},         {"start_type", 0},
    {"head_ui", 0},         {"is_auto_battle", 0},
    {"continue_limit", -1},
};

constexpr const char* kSpecialBossIntegers[] = {"no", "sboss_no", "sboss_type"};
constexpr const char* kQuestRetryIntegers[] = {"retry_can", "retry_on", "retry_recovery_on", "act_use"};

// "message" is the text shown with the command, so it is kept as a text like the command's other
// texts; read as an integer it would reach the command as "0".
constexpr TextKey kCommandTexts[] = {
    {"name", "blank command"}, {"idling", "idling"}, {"turn", ""}, {"buf", ""}, {"per", ""}, {"status", ""},
    {"message", ""},
};

constexpr FloatKey kCommandFloats[] = {{"wait", 0.0f}, {"wait_back", 0.0f}};

constexpr IntegerKey kCommandIntegers[] = {
    {"id", CharacterCommand::kBlankID},
    {"effect_file_id", CharacterCommand::kBlankID},
    {"kind", 0},
    {"type", 0},
    {"lv", 0},
    {"target", 0},
    {"num", 0},
    {"atk_sum", 0},
    {"atk", 0},
    {"del_flg", 0},
    {"attribute", 0},
    {"is_special", 0},
    {"cost", 0},
    {"damage", 0},
    {"not_use_flg", 0},
};

constexpr TextKey kCharacterTexts[] = {{"name", "def name"}, {"sboss_type", ""}};

constexpr FloatKey kCharacterFloats[] = {
    {"spd", 0.0f},
    {"size", 0.0f},
    {"dw_atk", 0.0f},
    {"dw_def", 0.0f},
    {"dw_re", 0.0f},
    {"dw_spd", 0.0f},
    {"at_unit_size", 0.0f},
    {"hp_bar_w", Character::HP_BAR_SCALE_INVALID},
    {"hp_bar_h", Character::HP_BAR_SCALE_INVALID},
};

constexpr IntegerKey kCharacterIntegers[] = {
    {"m_card_id", 0},
    {"atk_type", 0},
    {"hp", 0},
    {"atk", 0},
    {"def", 0},
    {"re", 0},
    {"attribute", 0},
    {"flee", 0},
    {"rare", 0},
    {"cri", 0},
    {"move", 0},
    {"atk_atr1", 0},
    {"atk_atr2", 0},
    {"atk_atr3", 0},
    {"atk_atr4", 0},
    {"atk_atr5", 0},
    {"atk_atr6", 0},
    {"atk_doku", 0},
    {"atk_mahi", 0},
    {"atk_suimin", 0},
    {"atk_sekika", 0},
    {"atk_chinmoku", 0},
    {"def_atr1", 0},
    {"def_atr2", 0},
    {"def_atr3", 0},
    {"def_atr4", 0},
    {"def_atr5", 0},
    {"def_atr6", 0},
    {"def_doku", 0},
    {"def_mahi", 0},
    {"def_suimin", 0},
    {"def_sekika", 0},
    {"def_chinmoku", 0},
    {"def_atk", 0},
    {"def_def", 0},
    {"def_re", 0},
    {"def_spd", 0},
    {"dv_atk", 0},
    {"dv_def", 0},
    {"dv_re", 0},
    {"dv_spd", 0},
    {"m_command_id1", 0},
    {"m_command_id2", 0},
    {"m_command_id3", 0},
    {"m_command_id4", 0},
    {"m_command_id5", 0},
    {"m_command_id6", 0},
    {"m_command_id7", 0},
    {"m_command_id8", 0},
    {"m_command_id9", 0},
    {"m_command_id10", 0},
    {"is_boss", 0},
    {"atk_num", 0},
    {"point", 0},
    {"mana", 0},
    {"drop_item_type", 0},
    {"drop_item_id", 0},
    {"drop_item_rare", 0},
    {"atk_cost1", 1},
    {"atk_cost2", 1},
    {"atk_cost3", 1},
    {"vs_hp_type", Character::HP_DISPLAY_TYPE_DEFAULT},
    {"transformation_command_id", -1},
};

constexpr IntegerKey kWaveIntegers[] = {
    {"vs_num", 0},          {"layout_type", 0},           {"bgm", 0},
    {"battle_end_turn", 0}, {"battle_end_wait", 0},       {"battle_end_result", 0},
    {"start_effect_id", 0}, {"battle_end_wait_save", -1},
};

constexpr TextKey kWaveTexts[] = {{"start_waits", ""}, {"battle_end_command", ""}};

// The texts of the debug master files: every key defaults to "def" except the special-boss type.
constexpr TextKey kCharacterMasterTexts[] = {
    {"name", "def"},       {"sboss_type", ""},     {"description", "def"},   {"size", "def"},
    {"id", "def"},         {"rare", "def"},        {"attribute", "def"},     {"move", "def"},
    {"atk_type", "def"},   {"hp_default", "def"},  {"atk_default", "def"},   {"def_default", "def"},
    {"re_default", "def"}, {"spd_default", "def"}, {"m_command_id1", "def"},
};

template <std::size_t N> void putTexts(engine::Dictionary* out, KWJSON* json, const TextKey (&keys)[N])
{
    for (const TextKey& entry : keys) {
        out->setObject(json->getStringObjectByKey(entry.key, entry.def, false), entry.key);
    }
}

template <std::size_t N> void putIntegers(engine::Dictionary* out, KWJSON* json, const IntegerKey (&keys)[N])
{
    for (const IntegerKey& entry : keys) {
        out->setObject(json->getIntegerObjectByKey(entry.key, entry.def), entry.key);
    }
}

template <std::size_t N> void putIntegers(engine::Dictionary* out, KWJSON* json, const char* const (&keys)[N])
{
    for (const char* key : keys) {
        out->setObject(json->getIntegerObjectByKey(key, 0), key);
    }
}

template <std::size_t N> void putFloats(engine::Dictionary* out, KWJSON* json, const FloatKey (&keys)[N])
{
    for (const FloatKey& entry : keys) {
        out->setObject(json->getFloatObjectByKey(entry.key, entry.def), entry.key);
    }
}

// Calls `each(member, index)` for every member of an array or object, in order; members the
// reader gives no node for are skipped.
template <typename Each> void forEachMember(KWJSON* json, Each each)
{
    for (int i = 0; i < json->getDataSize(); ++i) {
        if (KWJSON* member = json->getJSONByIndex(i)) {
            each(member, i);
        }
    }
}

// The texts of a key table read with the one default of the debug master files.
template <typename Key, std::size_t N>
void putMasterTexts(engine::Dictionary* out, KWJSON* json, const Key (&keys)[N], const char* def)
{
    for (const Key& entry : keys) {
        out->setObject(json->getStringObjectByKey(entry.key, def, false), entry.key);
    }
}

// A debug master dictionary: every member of the array filled by `fill`, keyed by its "id" text.
template <typename Fill> engine::Dictionary* masterDictionary(KWJSON* json, Fill fill)
{
    if (json == nullptr) {
        return nullptr;
    }
    engine::Dictionary* master = engine::Dictionary::create();
    forEachMember(json, [&](KWJSON* member, int) {
        engine::Dictionary* entry = engine::Dictionary::create();
        fill(entry, member);
        master->setObject(entry, DataConverter::toString(entry->objectForKey("id"), "def"));
    });
    return master;
}

// ---- files ------------------------------------------------------------------------------------

bool saveFileExists(const std::string& name)
{
    SaveData* data = SaveData::create(name);
    return data != nullptr && data->isExist();
}

// The dictionary of a save file (autoreleased), or null when it is missing or not a dictionary.
engine::Dictionary* loadSaveFile(const std::string& name)
{
    SaveData* data = SaveData::create(name);
    SaveDataManager* manager = SaveDataManager::create();
    if (data == nullptr || manager == nullptr || !data->isExist()) {
        return nullptr;
    }
    manager->load(data);
    return data->getDataDictionary();
}

bool deleteFiles(const std::vector<std::string>& names)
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

std::vector<std::string> fileNamesOf(std::initializer_list<int> ids)
{
    std::vector<std::string> names;
    for (int id : ids) {
        names.push_back(BattleDataManager::fileNameOfDataID(id));
    }
    return names;
}

// The SaveData of a resume-set file holding the dictionary, or null without one.
SaveData* resumeFile(int id, engine::Dictionary* content)
{
    if (content == nullptr) {
        return nullptr;
    }
    SaveData* data = SaveData::create(BattleDataManager::fileNameOfDataID(id));
    if (data != nullptr) {
        data->setData(content);
    }
    return data;
}

SaveData* resumeFile(int id, SaveData* recordSave)
{
    return recordSave != nullptr ? resumeFile(id, recordSave->getDataDictionary()) : nullptr;
}

// The array file of the id: {key: each record's dictionary, in order}; null when no record gives
// one.
SaveData* arrayFile(int id, const char* key, engine::Array* records, bool fast)
{
    engine::Array* saved = engine::Array::create();
    if (records != nullptr) {
        for (engine::Ref* object : *records) {
            auto* record = dynamic_cast<SaveDataSource*>(object);
            SaveData* save = record == nullptr ? nullptr : fast ? record->saveDataFast() : record->saveData();
            if (save != nullptr && save->getDataDictionary() != nullptr) {
                saved->addObject(save->getDataDictionary());
            }
        }
    }
    if (saved->count() == 0) {
        return nullptr;
    }
    engine::Dictionary* content = engine::Dictionary::create();
    content->setObject(saved, key);
    return resumeFile(id, content);
}

// Every dictionary of the array restored by the record; entries that are not dictionaries or give
// none are dropped. Null for a missing array.
engine::Array* restoredArray(engine::Array* saved, SaveDataSource* record)
{
    if (saved == nullptr || record == nullptr) {
        return nullptr;
    }
    engine::Array* restored = engine::Array::create();
    for (engine::Ref* item : *saved) {
        if (auto* dictionary = DataConverter::toDictionaryObject(item)) {
            restored->addObject(record->restoredLoadData(dictionary));
        }
    }
    return restored;
}

// The set-up array with the i-th quick dictionary laid over its i-th dictionary, for the indices
// both have: a quick array longer than the set-up array is not merged past its end.
engine::Array* restoredArrayFast(engine::Array* savedFast, engine::Array* setup, SaveDataSource* record)
{
    if (savedFast == nullptr || setup == nullptr || record == nullptr) {
        return setup;
    }
    engine::Array* merged = engine::Array::create();
    for (std::size_t i = 0; i < setup->count(); ++i) {
        engine::Ref* entry = setup->getObjectAtIndex(i);
        auto* quick = DataConverter::toDictionaryObject(savedFast->getObjectAtIndex(i));
        auto* dictionary = DataConverter::toDictionaryObject(entry);
        if (quick != nullptr && dictionary != nullptr) {
            entry = record->restoredLoadDataFast(quick, dictionary);
        }
        merged->addObject(entry);
    }
    return merged;
}

engine::Array* arrayIn(engine::Dictionary* dictionary, const char* key)
{
    return dictionary != nullptr ? DataConverter::toArrayObject(dictionary->objectForKey(key)) : nullptr;
}

// A debug master file: the dictionary, unscrambled, under its name.
bool saveMasterFile(const char* name, engine::Dictionary* content)
{
    SaveData* data = SaveData::create(name);
    SaveDataManager* manager = SaveDataManager::create();
    if (content == nullptr || data == nullptr || manager == nullptr) {
        return false;
    }
    data->setData(content);
    return manager->saveAsPlain(data);
}

} // namespace

BattleDataManager::BattleDataManager() = default;

BattleDataManager::~BattleDataManager() = default;

bool BattleDataManager::init()
{
    _stageData = BattleStageData::create();
    _units = engine::Array::create();
    _battles = engine::Array::create();
    _commandsMaster = engine::Array::create();
    _partyData = std::make_unique<Battle::PartyData>();
    _comboData = BattleCombo::create();
    return _stageData.get() != nullptr && _units.get() != nullptr && _battles.get() != nullptr &&
           _commandsMaster.get() != nullptr && _comboData.get() != nullptr;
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

// ---- battle-start document --------------------------------------------------------------------

bool BattleDataManager::saveBattleDataWithString(const std::string& text)
{
    KWJSON* json = KWJSON::createWithJSONString(text.data(), text.size());
    if (json == nullptr || json->getIntegerByKey("error_cd", -1) != 0) {
        engine::Log::warning(kTag, "saveBattleDataWithString: not a battle-start reply; nothing kept");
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
    if (!manager->saveAsEncription(data, false)) {
        return false;
    }
    // Resume files of the previous battle would otherwise be read as this battle's (the quick files
    // carry no stage key to tell them apart).
    deleteFiles(fileNamesOf({SAVE_DATA_STAGE, SAVE_DATA_UNITS, SAVE_DATA_BATTLES, SAVE_DATA_COMMANDS, SAVE_DATA_PARTY,
                             SAVE_DATA_STAGE_FAST, SAVE_DATA_UNITS_FAST, SAVE_DATA_BATTLES_FAST}));
    return true;
}

KWJSON* BattleDataManager::loadBattleJson()
{
    engine::Dictionary* document = loadSaveFile(kBattleJsonFileName);
    auto* text =
        document != nullptr ? dynamic_cast<engine::String*>(document->objectForKey("stage_data_dic")) : nullptr;
    if (text == nullptr) {
        return nullptr;
    }
    const std::string& json = text->getString();
    KWJSON* root = KWJSON::createWithJSONString(json.data(), json.size());
    if (root == nullptr || root->getIntegerByKey("error_cd", -1) != 0) {
        return nullptr;
    }
    return root;
}

bool BattleDataManager::isSaveJsonData()
{
    return loadBattleJson() != nullptr;
}

// ---- conversion -------------------------------------------------------------------------------

engine::Dictionary* BattleDataManager::createStageDataWithJSON(KWJSON* json)
{
    if (json == nullptr) {
        return nullptr;
    }
    engine::Dictionary* stage = engine::Dictionary::create();
    putTexts(stage, json, kStageTexts);
    putIntegers(stage, json, kStageIntegers);
    stage->setObject(json->getBoolObjectByKey("tutorial", false), "tutorial");
    // A battle-start document always starts a battle that has not ended.
    stage->setObject(engine::Bool::create(false), "battle_ended");
    stage->setObject(engine::Bool::create(false), "battle_ended_connected");
    engine::Array* bosses = createSpecialBossDataWithJSON(json->getArrayByKey("sbosses"));
    stage->setObject(bosses != nullptr ? bosses : engine::Array::create(), "sbosses");
    if (engine::Dictionary* retry = createBattleQuestRetryDataWithJSON(json->getArrayByKey("quest_retry_array"))) {
        stage->setObject(retry, "quest_retry_array");
    }
    if (DataConverter::toInt(stage->objectForKey("is_auto_battle"), 0) == 0) {
        Battle::System::sharedSystem()->disableAutoBattle();
    }
    return stage;
}

engine::Array* BattleDataManager::createSpecialBossDataWithJSON(KWJSON* json)
{
    if (json == nullptr) {
        return nullptr;
    }
    engine::Array* bosses = engine::Array::create();
    forEachMember(json, [&](KWJSON* boss, int) {
        engine::Dictionary* entry = engine::Dictionary::create();
        putIntegers(entry, boss, kSpecialBossIntegers);
        bosses->addObject(entry);
    });
    return bosses;
}

engine::Dictionary* BattleDataManager::createBattleQuestRetryDataWithJSON(KWJSON* json)
{
    if (json == nullptr) {
        return nullptr;
    }
    engine::Dictionary* retry = engine::Dictionary::create();
    putIntegers(retry, json, kQuestRetryIntegers);
    return retry;
}

engine::Array* BattleDataManager::createCommandsDataWithJSON(KWJSON* json)
{
    if (json == nullptr) {
        return nullptr;
    }
    engine::Array* commands = engine::Array::create();
    forEachMember(json, [&](KWJSON* command, int) {
        engine::Dictionary* entry = engine::Dictionary::create();
        putTexts(entry, command, kCommandTexts);
        putFloats(entry, command, kCommandFloats);
        putIntegers(entry, command, kCommandIntegers);
        commands->addObject(entry);
    });
    return commands;
}

engine::Array* BattleDataManager::createCharactersDataWithJSON(KWJSON* json)
{
    if (json == nullptr) {
        return nullptr;
    }
    engine::Array* characters = engine::Array::create();
    forEachMember(json, [&](KWJSON* character, int) {
        if (character->getDataSize() == 0) {
            return;
        }
        engine::Dictionary* entry = engine::Dictionary::create();
        entry->setObject(createCharacterDataWithJSON(character), "character_data");
        characters->addObject(entry);
    });
    return characters;
}

engine::Dictionary* BattleDataManager::createCharacterDataWithJSON(KWJSON* json)
{
    if (json == nullptr) {
        return nullptr;
    }
    engine::Dictionary* character = engine::Dictionary::create();
    putTexts(character, json, kCharacterTexts);
    character->setObject(json->getBoolObjectByKey("is_friend", false), "is_friend");
    putFloats(character, json, kCharacterFloats);
    putIntegers(character, json, kCharacterIntegers);
    if (engine::Dictionary* pattern = createCommandPatternDataWithJSON(json->getArrayByKey("command_pattern"))) {
        character->setObject(pattern, "command_pattern");
    }
    if (engine::Dictionary* form = createTransformationDataWithJSON(json->getArrayByKey("transformation"))) {
        character->setObject(form, "transformation");
    }
    convertCharacterHPDataWithJSON(json, character);
    convertCharacterMPDataWithJSON(json, character);
    return character;
}

void BattleDataManager::convertCharacterHPDataWithJSON(KWJSON* json, engine::Dictionary* character)
{
    if (json == nullptr || character == nullptr) {
        return;
    }
    character->setObject(engine::Integer::create(DataConverter::toInt(character->objectForKey("hp"), 0)), "hp_max");
    if (int hp = json->getIntegerByKey("hp_now", -1); hp >= 0) {
        character->setObject(engine::Integer::create(hp), "hp");
    }
    if (int hpMax = json->getIntegerByKey("hp_max", -1); hpMax >= 0) {
        character->setObject(engine::Integer::create(hpMax), "hp_max");
    }
}

void BattleDataManager::convertCharacterMPDataWithJSON(KWJSON* json, engine::Dictionary* character)
{
    if (json == nullptr || character == nullptr) {
        return;
    }
    if (float mp = json->getFloatByKey("mp_now", -1.0f); mp >= 0.0f) {
        character->setObject(engine::Float::create(mp), "mp");
    }
    if (float mpMax = json->getFloatByKey("mp_max", -1.0f); mpMax >= 0.0f) {
        character->setObject(engine::Float::create(mpMax), "mp_max");
    }
}

engine::Dictionary* BattleDataManager::createCommandPatternDataWithJSON(KWJSON* json)
{
    return json != nullptr ? json->convertStringDictionary("", false) : nullptr;
}

engine::Dictionary* BattleDataManager::createTransformationDataWithJSON(KWJSON* json)
{
    return createCharacterDataWithJSON(json);
}

engine::Array* BattleDataManager::createBattlesAndEnemiesDataWithJSON(KWJSON* json)
{
    if (json == nullptr) {
        return nullptr;
    }
    engine::Array* battles = engine::Array::create();
    forEachMember(json, [&](KWJSON* battle, int index) {
        engine::Dictionary* wave = engine::Dictionary::create();
        wave->setObject(engine::Integer::create(index), "wave_index");
        putIntegers(wave, battle, kWaveIntegers);
        wave->setObject(battle->getFloatObjectByKey("battle_end_time", -1.0f), "battle_end_time");
        putTexts(wave, battle, kWaveTexts);
        engine::Array* enemies = createCharactersDataWithJSON(battle->getArrayByKey("vss"));
        wave->setObject(enemies != nullptr ? enemies : engine::Array::create(), "vss");
        for (const char* key : {"speaks_start", "speaks_end"}) {
            engine::Array* talks = createArrayDataWithJSON(battle->getArrayByKey(key));
            wave->setObject(talks != nullptr ? talks : engine::Array::create(), key);
        }
        battles->addObject(wave);
    });
    return battles;
}

engine::Array* BattleDataManager::createArrayDataWithJSON(KWJSON* json)
{
    if (json == nullptr) {
        return nullptr;
    }
    engine::Array* texts = engine::Array::create();
    for (int i = 0; i < json->getDataSize(); ++i) {
        texts->addObject(json->getStringObjectByIndex(i, "", false));
    }
    return texts;
}

engine::Dictionary* BattleDataManager::createAllDataFromJSON()
{
    KWJSON* root = loadBattleJson();
    if (root == nullptr) {
        return nullptr;
    }
    engine::Dictionary* stage = createStageDataWithJSON(root);
    engine::Array* commands = createCommandsDataWithJSON(root->getArrayByKey("commands"));
    engine::Array* units = createCharactersDataWithJSON(root->getArrayByKey("mys"));
    engine::Array* battles = createBattlesAndEnemiesDataWithJSON(root->getArrayByKey("battles"));
    if (stage == nullptr || commands == nullptr || units == nullptr || battles == nullptr) {
        engine::Log::warning(kTag, "createAllDataFromJSON: the battle-start document lacks a part");
        return nullptr;
    }
    if (units->count() > 9) {
        units->exchangeObjectAtIndex(4, 9);
    }
    engine::Dictionary* all = engine::Dictionary::create();
    all->setObject(stage, "stage_data_dic");
    all->setObject(commands, "commands");
    all->setObject(units, "mys");
    all->setObject(battles, "battles");
    return all;
}

// ---- writing ----------------------------------------------------------------------------------

SaveData* BattleDataManager::saveDataOfStage()
{
    return resumeFile(SAVE_DATA_STAGE, _stageData->saveData());
}

SaveData* BattleDataManager::saveDataOfStageFast()
{
    return resumeFile(SAVE_DATA_STAGE_FAST, _stageData->saveDataFast());
}

SaveData* BattleDataManager::saveDataOfUnits()
{
    return arrayFile(SAVE_DATA_UNITS, "mys", _units.get(), false);
}

SaveData* BattleDataManager::saveDataOfUnitsFast()
{
    return arrayFile(SAVE_DATA_UNITS_FAST, "mys", _units.get(), true);
}

SaveData* BattleDataManager::saveDataOfBattles()
{
    return arrayFile(SAVE_DATA_BATTLES, "battles", _battles.get(), false);
}

SaveData* BattleDataManager::saveDataOfBattlesFast()
{
    return arrayFile(SAVE_DATA_BATTLES_FAST, "battles", _battles.get(), true);
}

SaveData* BattleDataManager::saveDataOfCommandsMaster()
{
    return arrayFile(SAVE_DATA_COMMANDS, "commands", _commandsMaster.get(), false);
}

SaveData* BattleDataManager::saveDataOfCommandsMasterFast()
{
    return nullptr;
}

SaveData* BattleDataManager::saveDataOfPartyData()
{
    return resumeFile(SAVE_DATA_PARTY, _partyData->saveData());
}

SaveData* BattleDataManager::saveDataOfID(int id)
{
    switch (id) {
    case SAVE_DATA_STAGE:
        return saveDataOfStage();
    case SAVE_DATA_UNITS:
        return saveDataOfUnits();
    case SAVE_DATA_BATTLES:
        return saveDataOfBattles();
    case SAVE_DATA_COMMANDS:
        return saveDataOfCommandsMaster();
    case SAVE_DATA_PARTY:
        return saveDataOfPartyData();
    case SAVE_DATA_STAGE_FAST:
        return saveDataOfStageFast();
    case SAVE_DATA_UNITS_FAST:
        return saveDataOfUnitsFast();
    case SAVE_DATA_BATTLES_FAST:
        return saveDataOfBattlesFast();
    case SAVE_DATA_COMMANDS_FAST:
        return saveDataOfCommandsMasterFast();
    default:
        return nullptr;
    }
}

bool BattleDataManager::saveWithDataID(int id, bool threaded)
{
    SaveData* data = saveDataOfID(id);
    if (data == nullptr) {
        // Nothing to save leaves the file as it was.
        return true;
    }
    SaveDataManager* manager = SaveDataManager::create();
    return manager != nullptr && manager->saveAsEncription(data, threaded);
}

bool BattleDataManager::saveFromDataIDs(const std::vector<int>& ids, bool threaded)
{
    bool ok = true;
    for (int id : ids) {
        ok = saveWithDataID(id, threaded) && ok;
    }
    return ok;
}

bool BattleDataManager::saveAll(bool threaded)
{
    return saveFromDataIDs({SAVE_DATA_STAGE, SAVE_DATA_UNITS, SAVE_DATA_BATTLES, SAVE_DATA_COMMANDS, SAVE_DATA_PARTY},
                           threaded);
}

bool BattleDataManager::saveAllFast(bool threaded)
{
    return saveFromDataIDs({SAVE_DATA_STAGE_FAST, SAVE_DATA_UNITS_FAST, SAVE_DATA_BATTLES_FAST, SAVE_DATA_PARTY},
                           threaded);
}

bool BattleDataManager::saveStageData()
{
    return saveWithDataID(SAVE_DATA_STAGE, true);
}

// ---- reading ----------------------------------------------------------------------------------

engine::Dictionary* BattleDataManager::loadStageData()
{
    engine::Dictionary* result = engine::Dictionary::create();
    if (!saveFileExists(kBattleJsonFileName)) {
        return result;
    }
    engine::Dictionary* loaded = loadSaveFile(fileNameOfDataID(SAVE_DATA_STAGE));
    if (loaded == nullptr || loaded->count() == 0) {
        return result;
    }
    result->setObject(restoreLoadDataOfStage(loaded), "stage_data_dic");
    return result;
}

BattleStageData* BattleDataManager::loadSaveDataOfStage()
{
    auto* saved = DataConverter::toDictionaryObject(loadStageData()->objectForKey("stage_data_dic"));
    if (saved == nullptr) {
        return nullptr;
    }
    BattleStageData* stage = BattleStageData::create();
    if (stage != nullptr) {
        stage->setupWithData(saved);
    }
    return stage;
}

engine::Dictionary* BattleDataManager::restoreLoadDataOfStage(engine::Dictionary* saved)
{
    BattleStageData* converter = BattleStageData::create();
    return converter != nullptr ? converter->restoredLoadData(saved) : nullptr;
}

engine::Dictionary* BattleDataManager::restoreLoadDataOfStageFast(engine::Dictionary* savedFast,
                                                                  engine::Dictionary* setup)
{
    BattleStageData* converter = BattleStageData::create();
    if (savedFast == nullptr || converter == nullptr) {
        return setup;
    }
    return converter->restoredLoadDataFast(savedFast, setup);
}

engine::Array* BattleDataManager::restoreLoadDataOfCommandsMaster(engine::Array* saved)
{
    return restoredArray(saved, CharacterCommand::create());
}

engine::Array* BattleDataManager::restoreLoadDataOfUnits(engine::Array* saved)
{
    return restoredArray(saved, BattleUnit::createWithCharacterNumber(1));
}

engine::Array* BattleDataManager::restoreLoadDataOfBattles(engine::Array* saved)
{
    return restoredArray(saved, BattleData::create());
}

engine::Array* BattleDataManager::restoreLoadDataOfUnitsFast(engine::Array* savedFast, engine::Array* setup)
{
    return restoredArrayFast(savedFast, setup, BattleUnit::createWithCharacterNumber(1));
}

engine::Array* BattleDataManager::restoreLoadDataOfBattlesFast(engine::Array* savedFast, engine::Array* setup)
{
    return restoredArrayFast(savedFast, setup, BattleData::create());
}

engine::Dictionary* BattleDataManager::loadAll()
{
    engine::Dictionary* stageFile = loadSaveFile(fileNameOfDataID(SAVE_DATA_STAGE));
    if (stageFile == nullptr) {
        engine::Log::warning(kTag, "Failed load sttage data.");
        return nullptr;
    }
    engine::Dictionary* stage = restoreLoadDataOfStage(stageFile);
    stage = restoreLoadDataOfStageFast(loadSaveFile(fileNameOfDataID(SAVE_DATA_STAGE_FAST)), stage);
    engine::Array* commands =
        restoreLoadDataOfCommandsMaster(arrayIn(loadSaveFile(fileNameOfDataID(SAVE_DATA_COMMANDS)), "commands"));
    if (commands == nullptr) {
        engine::Log::warning(kTag, "Failed load comands data.");
        return nullptr;
    }
    engine::Array* units = restoreLoadDataOfUnits(arrayIn(loadSaveFile(fileNameOfDataID(SAVE_DATA_UNITS)), "mys"));
    if (units == nullptr) {
        engine::Log::warning(kTag, "Failed load units data.");
        return nullptr;
    }
    units = restoreLoadDataOfUnitsFast(arrayIn(loadSaveFile(fileNameOfDataID(SAVE_DATA_UNITS_FAST)), "mys"), units);
    engine::Array* battles =
        restoreLoadDataOfBattles(arrayIn(loadSaveFile(fileNameOfDataID(SAVE_DATA_BATTLES)), "battles"));
    if (battles == nullptr) {
        engine::Log::warning(kTag, "Failed load battles data.");
        return nullptr;
    }
    battles = restoreLoadDataOfBattlesFast(arrayIn(loadSaveFile(fileNameOfDataID(SAVE_DATA_BATTLES_FAST)), "battles"),
                                           battles);
    engine::Dictionary* all = engine::Dictionary::create();
    all->setObject(stage, "stage_data_dic");
    all->setObject(commands, "commands");
    all->setObject(units, "mys");
    all->setObject(battles, "battles");
    if (engine::Dictionary* party = loadSaveFile(fileNameOfDataID(SAVE_DATA_PARTY))) {
        all->setObject(party, "party_data");
    }
    return all;
}

// ---- debug master files -----------------------------------------------------------------------

engine::Dictionary* BattleDataManager::createCharacterMasterDataWithJSON(KWJSON* json)
{
    return masterDictionary(
        json, [](engine::Dictionary* entry, KWJSON* character) { putTexts(entry, character, kCharacterMasterTexts); });
}

engine::Dictionary* BattleDataManager::createCommandMasterDataWithJSON(KWJSON* json)
{
    return masterDictionary(json, [](engine::Dictionary* entry, KWJSON* command) {
        putMasterTexts(entry, command, kCommandTexts, "def");
        putMasterTexts(entry, command, kCommandFloats, "def");
        putMasterTexts(entry, command, kCommandIntegers, "def");
    });
}

bool BattleDataManager::saveCharacterMasterDataWithString(KWJSON* json)
{
    return json != nullptr && saveMasterFile(kCharacterMasterFileName, createCharacterMasterDataWithJSON(json));
}

bool BattleDataManager::saveCharacterMasterDataWithString(const std::string& text)
{
    return saveCharacterMasterDataWithString(KWJSON::createWithJSONString(text.data(), text.size()));
}

bool BattleDataManager::saveCommandMasterDataWithString(KWJSON* json)
{
    return json != nullptr && saveMasterFile(kCommandMasterFileName, createCommandMasterDataWithJSON(json));
}

bool BattleDataManager::saveCommandMasterDataWithString(const std::string& text)
{
    return saveCommandMasterDataWithString(KWJSON::createWithJSONString(text.data(), text.size()));
}

// ---- resume checks ----------------------------------------------------------------------------

BattleStageData* BattleDataManager::loadSaveDataOfStageOfThisBattle()
{
    KWJSON* document = loadBattleJson();
    if (document == nullptr) {
        return nullptr;
    }
    BattleStageData* stage = loadSaveDataOfStage();
    if (stage == nullptr) {
        return nullptr;
    }
    // The stage key as the document's conversion reads it.
    auto* key = document->getStringObjectByKey("key", "def key", false);
    if (key == nullptr || key->getString() != stage->getEncryptionKey()) {
        engine::Log::warning(kTag, "the saved stage belongs to another battle; it is not resumed");
        return nullptr;
    }
    return stage;
}

bool BattleDataManager::isSaveDataOfMake()
{
    for (int id : {SAVE_DATA_STAGE, SAVE_DATA_UNITS, SAVE_DATA_BATTLES, SAVE_DATA_COMMANDS}) {
        if (!saveFileExists(fileNameOfDataID(id))) {
            return false;
        }
    }
    return loadSaveDataOfStageOfThisBattle() != nullptr;
}

bool BattleDataManager::isSaveDataOfBattle()
{
    for (int id : {SAVE_DATA_STAGE_FAST, SAVE_DATA_UNITS_FAST, SAVE_DATA_BATTLES_FAST}) {
        if (!saveFileExists(fileNameOfDataID(id))) {
            return false;
        }
    }
    return isSaveDataOfMake();
}

bool BattleDataManager::isSaveData()
{
    BattleStageData* stage = loadSaveDataOfStageOfThisBattle();
    return stage != nullptr && !stage->isBattleEnded();
}

bool BattleDataManager::isTutorialOfSaveData()
{
    BattleStageData* stage = loadSaveDataOfStageOfThisBattle();
    return stage != nullptr && stage->isTutorial();
}

bool BattleDataManager::isSaveDataOfNoClearConnect()
{
    if (!isSaveDataOfMake()) {
        return false;
    }
    BattleStageData* stage = loadSaveDataOfStageOfThisBattle();
    return stage != nullptr && stage->isSetup() && stage->isBattleEnded() && !stage->isBattleEndedConnected();
}

// ---- deleting ---------------------------------------------------------------------------------

bool BattleDataManager::deleteAll()
{
    std::vector<std::string> names =
        fileNamesOf({SAVE_DATA_STAGE, SAVE_DATA_UNITS, SAVE_DATA_BATTLES, SAVE_DATA_COMMANDS, SAVE_DATA_PARTY});
    names.insert(names.begin(), kBattleJsonFileName);
    bool ok = deleteFiles(names);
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
    return deleteFiles(fileNamesOf({SAVE_DATA_STAGE_FAST, SAVE_DATA_UNITS_FAST, SAVE_DATA_BATTLES_FAST}));
}

bool BattleDataManager::deleteWithDataID(int id)
{
    switch (id) {
    case SAVE_DATA_STAGE_FAST:
    case SAVE_DATA_UNITS_FAST:
    case SAVE_DATA_BATTLES_FAST:
        return deleteFiles({fileNameOfDataID(id)});
    case SAVE_DATA_COMMANDS_FAST:
        return deleteFiles({fileNameOfDataID(SAVE_DATA_COMMANDS)});
    default:
        return true;
    }
}

bool BattleDataManager::deleteFromDataIDs(const std::vector<int>& ids)
{
    bool ok = true;
    for (int id : ids) {
        ok = deleteWithDataID(id) && ok;
    }
    return ok;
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

void BattleDataManager::copyCharacterAtlasFiles(BattleCharacter* character)
{
    if (character == nullptr) {
        return;
    }
    engine::Array* characters = engine::Array::create();
    characters->addObject(character);
    if (MotionResourcesCreator* creator = MotionResourcesCreator::create()) {
        creator->copyCharacterTextureFiles(characters);
    }
}

void BattleDataManager::forceReplaceUnits(engine::Array* units)
{
    _units = units != nullptr ? units : engine::Array::create();
}
