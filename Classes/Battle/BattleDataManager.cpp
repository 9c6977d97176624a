/*
 * Keeps a battle's records, from the start reply to the save of its end. settingBattleData() works
 * through one phase per call: a reader gives one set-up dictionary, from the start document or
 * from the resume files, BattleDataInitializer builds the records from it, and later phases save
 * them and prepare resources. In play, updateAT() moves the waits on and queues the next
 * character, and resultingInAction() works its action out with the battle's rules. Saves come as a
 * full set and a quick set laid over it on loading; both go through one record file, which is
 * completed before a resume file is read.
 */
#include "Battle/BattleDataManager.h"

#include "Battle/AT/ATManager.h"
#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleActionData.h"
#include "Battle/BattleActionQueue.h"
#include "Battle/BattleActionResultData.h"
#include "Battle/BattleCacheCreator.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleData.h"
#include "Battle/BattleDataInitializer.h"
#include "Battle/BattleDropItem.h"
#include "Battle/BattleEnemy.h"
#include "Battle/BattleLogics.h"
#include "Battle/BattleResultDropItemData.h"
#include "Battle/BattleSpecialBoss.h"
#include "Battle/BattleStageData.h"
#include "Battle/BattleUnit.h"
#include "Battle/Character.h"
#include "Battle/CharacterCommand.h"
#include "Battle/DownloadResourceProcessor.h"
#include "Battle/ForEachCharacter.h"
#include "Battle/JSONDataInitializer.h"
#include "Battle/Loading/BattleDataSettingLayer.h"
#include "Battle/PartyData.h"
#include "Battle/PartyStatus/BattlePartyStatusLayer.h"
#include "Battle/SaveDataInitializer.h"
#include "Battle/Stage/BattleCharacterLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/System.h"
#include "Battle/UseStaminaProcessor.h"
#include "Connection/ReplyErrorCode.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "Core/Save/PreparedRandom.h"
#include "Core/Save/SaveData.h"
#include "Core/Save/SaveDataManager.h"
#include "Core/Save/SaveValueTree.h"
#include "Core/Save/StorableValueMap.h"
#include "Process/OrderProcessor.h"
#include "Resource/CharacterIconInitializer.h"
#include "Resource/MotionResourceInitializer.h"
#include "Resource/MotionResources.h"
#include "Resource/MotionResourcesCreator.h"
#include "Resource/ResourcesManager.h"
#include "Resource/TempAtlasInitializer.h"
#include "Resource/TempMotionInitializer.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"

#include <algorithm>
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

// These defaults end up in the stage dictionary when the document lacks a key. A document without
// "key" gives the stage the key "def key", and loadSaveDataOfStageOfThisBattle() reads the
// document with that same default. The two must stay alike, or such a battle would not match its
// own save.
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

// The integers default to 0 except continue_limit, whose -1 keeps a document without a limit apart
// from one that gives a limit of 0.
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

// Tables of bare keys: the putIntegers() overload for them reads each key with the default 0.
constexpr const char* kSpecialBossIntegers[] = {"no", "sboss_no", "sboss_type"};
constexpr const char* kQuestRetryIntegers[] = {"retry_can", "retry_on", "retry_recovery_on", "act_use"};

// "message" is the text shown with the command, so it is kept as a text like the command's other
// texts; read as an integer it would reach the command as "0".
constexpr TextKey kCommandTexts[] = {
    {"name", "blank command"}, {"idling", "idling"}, {"turn", ""}, {"buf", ""}, {"per", ""}, {"status", ""},
    {"message", ""},
};

constexpr FloatKey kCommandFloats[] = {{"wait", 0.0f}, {"wait_back", 0.0f}};

// A missing id or effect file falls back to kBlankID, not to 0.
// setupForcingCommandOfTransformation() treats that same number as having no command to force.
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

// The two bar scales default to the marker for an invalid scale instead of 0, so a character whose
// document gives no scale can be told from one with a scale of 0.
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

// The hp read here is only a first value: convertCharacterHPDataWithJSON() derives hp_max from it
// and may then replace it. The attack costs default to 1, and transformation_command_id to -1, the
// value that setupForcingCommandOfTransformation() passes over.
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

// The length N is deduced from the table, so a key added to a table is converted without a change
// anywhere else. Each value is stored under the key it was read from, and that is the key under
// which the record's set-up gets it.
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
    // The index is the member's place in the document and not a running count of the calls: if
    // member 1 gives no node, `each` is called with 0 and 2. The wave index of
    // createBattlesAndEnemiesDataWithJSON() is taken from here.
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
    // Only the key of an entry is used, and its own default is passed over. Float and integer
    // tables are read as texts here too, so a missing "wait" gives "def" and not 0.0.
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
        // A reply's own fields beside the records ("error_cd") are no record: one would become an
        // entry of defaults under "def".
        if (!member->getJsonData() || member->getJsonData()->kind() != engine::JsonNode::Kind::Object) {
            return;
        }
        // The id is looked up in the filled entry and not in the document, so `fill` has to put
        // "id" in. An entry that got no id is stored under "def", and of several entries with the
        // same id the last one stays.
        engine::Dictionary* entry = engine::Dictionary::create();
        fill(entry, member);
        master->setObject(entry, DataConverter::toString(entry->objectForKey("id"), "def"));
    });
    return master;
}

// ---- files ------------------------------------------------------------------------------------

bool saveFileExists(const std::string& name)
{
    // A save point may have been interrupted with files still to be put in place. Completing it
    // first makes the answer hold for the whole save point and not for the part that happened to
    // be done.
    BattleDataManager::completeSavePoint();
    SaveData* data = SaveData::create(name);
    return data != nullptr && data->isExist();
}

// The dictionary of a save file (autoreleased), or null when it is missing or not a dictionary.
engine::Dictionary* loadSaveFile(const std::string& name)
{
    BattleDataManager::completeSavePoint();
    SaveData* data = SaveData::create(name);
    SaveDataManager* manager = SaveDataManager::create();
    // A missing file ends here with null, before load() is asked. Callers give that null a meaning
    // of their own: loadAll() gives up without the full stage file, but goes on without a quick
    // one.
    if (data == nullptr || manager == nullptr || !data->isExist()) {
        return nullptr;
    }
    manager->load(data);
    return data->getDataDictionary();
}

bool deleteFiles(const std::vector<std::string>& names)
{
    // The names are handed over as one list, and a name no SaveData can be made for is left out of
    // it. The result is that of the whole list, so a caller can't tell from it which file a
    // failure came from.
    engine::Array* list = engine::Array::create();
    for (const std::string& name : names) {
        if (SaveData* data = SaveData::create(name)) {
            list->addObject(data);
        }
    }
    SaveDataManager* manager = SaveDataManager::create();
    return manager != nullptr && manager->deleteList(list, true);
}

// The files of the full resume set, and the quick files laid over them.
const std::vector<int> kFullSetIDs{BattleDataManager::SAVE_DATA_STAGE, BattleDataManager::SAVE_DATA_UNITS,
                                   BattleDataManager::SAVE_DATA_BATTLES, BattleDataManager::SAVE_DATA_COMMANDS,
                                   BattleDataManager::SAVE_DATA_PARTY};
// The commands and the party are not listed because they have no quick file:
// saveDataOfCommandsMasterFast() gives null, and saveAllFast() writes the party into its one full
// file. Adding the party here would make deleteAllFast() take the only copy of it away.
const std::vector<int> kQuickSetIDs{BattleDataManager::SAVE_DATA_STAGE_FAST, BattleDataManager::SAVE_DATA_UNITS_FAST,
                                    BattleDataManager::SAVE_DATA_BATTLES_FAST};

// The file names of the ids, after the quick save's record: a deletion takes the record first, so
// that no later read puts back quick files of a save point that is gone.
std::vector<std::string> fileNamesOf(const std::vector<int>& ids)
{
    std::vector<std::string> names{BattleDataManager::kSavePointRecordFileName};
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

// Takes just the dictionary out of the record's own SaveData. The file written is named by the id,
// so the name the record gave its SaveData plays no part.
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
        // The records are written in the order of the battle's own list, and this order has to be
        // kept: restoredArrayFast() pairs quick and full entries by index, and
        // setupUnitsWithData() numbers the units by their place.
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
    // One record converts all entries. The callers make it just for this and drop it afterwards,
    // so restoring never touches a record of the running battle.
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
    // Without a quick array the set-up array itself comes back, so a battle that was only saved in
    // full resumes from its full values.
    if (savedFast == nullptr || setup == nullptr || record == nullptr) {
        return setup;
    }
    engine::Array* merged = engine::Array::create();
    // The result keeps the length and the order of the set-up array. An entry with no quick
    // dictionary to lay over it, or one that is no dictionary itself, goes over unchanged.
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

// Takes a null dictionary as well, so it can be wrapped directly around loadSaveFile(): a missing
// file and a file without the key both come out as null.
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
    // The records are made once here and filled later by the set-up methods, so much of the class
    // uses them without a null check. That is why init() fails as soon as one of them could not be
    // made. The party data is not in the test because make_unique throws instead of giving null.
    _stageData = BattleStageData::create();
    _units = engine::Array::create();
    _battles = engine::Array::create();
    _commandsMaster = engine::Array::create();
    _actionQueue = BattleActionQueue::create();
    _dummyCharacterData = BattleCharacter::createDummyData();
    _dummyCharacterCache = engine::Dictionary::create();
    _dropItem = BattleDropItem::create();
    _comboData = BattleCombo::create();
    _partyData = std::make_unique<Battle::PartyData>();
    _forceActionConfigs.clear();
    return _stageData.get() != nullptr && _units.get() != nullptr && _battles.get() != nullptr &&
           _commandsMaster.get() != nullptr && _actionQueue.get() != nullptr && _dummyCharacterData.get() != nullptr &&
           _dummyCharacterCache.get() != nullptr && _dropItem.get() != nullptr && _comboData.get() != nullptr;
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
    // An id without a case has no file and gives an empty name. SAVE_DATA_COMMANDS_FAST is such an
    // id, as the commands are only saved in full.
    default:
        return {};
    }
}

// ---- battle-start document --------------------------------------------------------------------

bool BattleDataManager::saveBattleDataWithString(const std::string& text)
{
    KWJSON* json = KWJSON::createWithJSONString(text.data(), text.size());
    // Only a reply with the code 0 is accepted; one that carries no code reads as -1 and is
    // refused like an error. This comes before anything is written, so a failed request leaves the
    // previous document and its resume files as they were.
    if (json == nullptr || ReplyErrorCode::of(json, -1) != 0) {
        engine::Log::warning(kTag, "saveBattleDataWithString: not a battle-start reply; nothing kept");
        return false;
    }
    auto* document = engine::Dictionary::create();
    // The reply is stored as its raw text, and the conversion runs on it again at each load. The
    // key is the one that holds the stage dictionary in the set-up data, but in this file it holds
    // a string, and readBattleJson() asks for that type.
    document->setObject(engine::String::create(text), "stage_data_dic");
    SaveData* data = SaveData::create(kBattleJsonFileName);
    SaveDataManager* manager = SaveDataManager::create();
    if (data == nullptr || manager == nullptr) {
        return false;
    }
    data->setData(document);
    // The new document is written before the old resume files are deleted. If the write fails, the
    // method returns with the resume files of the previous battle still in place.
    if (!manager->saveAsEncription(data, false)) {
        return false;
    }
    // Resume files of the previous battle would otherwise be read as this battle's (the quick files
    // carry no stage key to tell them apart).
    deleteFiles(fileNamesOf({SAVE_DATA_STAGE, SAVE_DATA_UNITS, SAVE_DATA_BATTLES, SAVE_DATA_COMMANDS, SAVE_DATA_PARTY,
                             SAVE_DATA_STAGE_FAST, SAVE_DATA_UNITS_FAST, SAVE_DATA_BATTLES_FAST}));
    return true;
}

KWJSON* BattleDataManager::readBattleJson(bool& fileRead)
{
    engine::Dictionary* document = loadSaveFile(kBattleJsonFileName);
    // Lets the caller tell two kinds of null apart: with false there was no readable file, with
    // true the file was read but held no text under the key or no valid JSON.
    fileRead = document != nullptr;
    auto* text =
        document != nullptr ? dynamic_cast<engine::String*>(document->objectForKey("stage_data_dic")) : nullptr;
    if (text == nullptr) {
        return nullptr;
    }
    const std::string& json = text->getString();
    return KWJSON::createWithJSONString(json.data(), json.size());
}

KWJSON* BattleDataManager::loadBattleJson()
{
    bool fileRead = false;
    KWJSON* root = readBattleJson(fileRead);
    // The same test as on saving, so a caller may take a result other than null as a battle-start
    // reply with the code 0 and need not look at the code itself.
    if (root == nullptr || ReplyErrorCode::of(root, -1) != 0) {
        return nullptr;
    }
    return root;
}

// Answers by loading and parsing the whole document, so a call costs as much as a load. A file
// that exists but can't be parsed, or that holds an error reply, gives false.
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
    // A missing boss list is stored as an empty array, so "sbosses" is there in each stage
    // dictionary. The retry part below is handled the other way round: without it, its key is left
    // out.
    stage->setObject(bosses != nullptr ? bosses : engine::Array::create(), "sbosses");
    if (engine::Dictionary* retry = createBattleQuestRetryDataWithJSON(json->getArrayByKey("quest_retry_array"))) {
        stage->setObject(retry, "quest_retry_array");
    }
    // This conversion also acts on the running system: an is_auto_battle of 0, which is what a
    // missing key gives too, turns auto battle off there. The shared system must therefore exist
    // before a stage is converted. A value other than 0 switches nothing on here.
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
        // An empty slot is dropped and the characters behind it move up: [A, {}, B] gives A at 0
        // and B at 1. As units get their numbers from their place in this list, B becomes unit 2
        // and not unit 3.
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
    // Has to run after the tables above, since it reads the "hp" that putIntegers() stored and may
    // overwrite it.
    convertCharacterHPDataWithJSON(json, character);
    convertCharacterMPDataWithJSON(json, character);
    return character;
}

// The document's hp is the full value, and hp_now and hp_max override what follows from it. With
// hp 500 and hp_now 120 the character gets hp 120 and hp_max 500; with hp 500 alone, both are 500.
// As -1 stands for a missing key, an hp_now of 0 is kept, and a defeated character stays defeated.
void BattleDataManager::convertCharacterHPDataWithJSON(KWJSON* json, engine::Dictionary* character)
{
    if (json == nullptr || character == nullptr) {
        return;
    }
    // Copied before hp_now can replace "hp"; done later, the maximum would take on the current
    // value, 120 instead of 500 in the example above.
    character->setObject(engine::Integer::create(DataConverter::toInt(character->objectForKey("hp"), 0)), "hp_max");
    if (int hp = json->getIntegerByKey("hp_now", -1); hp >= 0) {
        character->setObject(engine::Integer::create(hp), "hp");
    }
    if (int hpMax = json->getIntegerByKey("hp_max", -1); hpMax >= 0) {
        character->setObject(engine::Integer::create(hpMax), "hp_max");
    }
}

// Unlike HP, MP has no base value to fall back on: without mp_now or mp_max in the document the
// matching key is left out of the dictionary. A given 0 is stored, since only negative values
// count as missing.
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

// The next form is converted like a character of its own, its "transformation" included. The two
// methods call each other down the chain of forms and stop at the first form without that key, so
// the dictionaries nest as deep as the document does. getAllCharactersInBattle() later follows the
// same chain.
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
        // Read apart from the tables because it is the one float of a wave. Its default of -1
        // keeps a missing time apart from a time of 0.
        wave->setObject(battle->getFloatObjectByKey("battle_end_time", -1.0f), "battle_end_time");
        putTexts(wave, battle, kWaveTexts);
        // The enemies and both talk lists are stored as empty arrays when the document has none,
        // so each converted wave holds all three keys and whoever reads it finds an array there.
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
    // Reads the members as texts by their index, one entry for each, so a line that gives no text
    // becomes the default "" instead of moving the lines behind it up.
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
    // Only a part that is missing altogether is refused here; an empty list passes. Empty units or
    // waves are turned down later, in loadingBattleDataObjectsFromLoadData().
    if (stage == nullptr || commands == nullptr || units == nullptr || battles == nullptr) {
        engine::Log::warning(kTag, "createAllDataFromJSON: the battle-start document lacks a part");
        return nullptr;
    }
    if (units->count() > 9) {
        // In a list of ten or more, the tenth entry trades places with the fifth. Units are
        // numbered by their place afterwards, so the former tenth becomes unit 5. This is done for
        // the start document alone: the resume files hold the units in the order already changed,
        // and a second exchange in loadAll() would undo it.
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

// The null makes saveSavePoint() pass over this id, so a list that names the quick commands still
// saves its other files.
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
    return saveFromDataIDs({id}, threaded);
}

// Even a single file takes the way through saveSavePoint(), so these saves finish an interrupted
// quick save first and either take effect as a whole or not at all.
bool BattleDataManager::saveFromDataIDs(const std::vector<int>& ids, bool threaded)
{
    return saveSavePoint(ids, {}, threaded);
}

bool BattleDataManager::saveSavePoint(const std::vector<int>& ids, const std::vector<int>& removedIds, bool threaded)
{
    std::vector<SaveData*> files;
    for (int id : ids) {
        // Nothing to save leaves the file as it was.
        if (SaveData* data = saveDataOfID(id)) {
            files.push_back(data);
        }
    }
    // With no file to write the call ends as a success, and the removals are not carried out
    // either: they belong to a save point that does not come about.
    if (files.empty()) {
        return true;
    }
    std::vector<SaveData*> removed;
    for (int id : removedIds) {
        removed.push_back(SaveData::create(fileNameOfDataID(id)));
    }
    // Through the quick save's record: a quick save left half written is put in place first, once
    // for the whole list, or it would later overwrite these files; and a kill amid the files
    // leaves the previous save point or this one, never some files of each.
    SaveData* record = SaveData::create(kSavePointRecordFileName);
    SaveDataManager* manager = SaveDataManager::create();
    return record != nullptr && manager != nullptr && manager->saveAsEncription(files, record, threaded, removed);
}

bool BattleDataManager::saveAll(bool threaded)
{
    return saveFromDataIDs(kFullSetIDs, threaded);
}

namespace {

// The records of the array that give a quick record, as an array of their dictionaries under the
// key; false, with nothing written, when none does.
template <typename Record> bool writeRecordsFast(SaveValueSink& out, const char* key, const engine::Array* records)
{
    // The same test decides whether to write at all and which entries to write. An array that is
    // opened therefore gets at least one record, and the static_cast below only meets objects that
    // have passed the dynamic_cast.
    auto givesOne = [](engine::Ref* object) {
        const auto* record = dynamic_cast<const Record*>(object);
        return record != nullptr && record->hasSaveValuesFast();
    };
    if (records == nullptr || std::none_of(records->begin(), records->end(), givesOne)) {
        return false;
    }
    out.openArray(key);
    for (engine::Ref* object : *records) {
        if (givesOne(object)) {
            out.openDictionary("");
            static_cast<const Record*>(object)->writeSaveValuesFast(out);
            out.close();
        }
    }
    out.close();
    return true;
}

} // namespace

// The counterpart of saveDataOfID() for the quick save: the records write their values straight
// into the sink, with no dictionary in between. Each path that returns false does so before
// anything was written, so the caller can drop the sink and leave the file as it is.
bool BattleDataManager::writeSaveValuesFastOfID(int id, SaveValueSink& out) const
{
    switch (id) {
    case SAVE_DATA_STAGE_FAST:
        if (!_stageData || !_stageData->hasSaveValuesFast()) {
            return false;
        }
        _stageData->writeSaveValuesFast(out);
        return true;
    case SAVE_DATA_UNITS_FAST:
        return writeRecordsFast<BattleCharacter>(out, "mys", _units.get());
    case SAVE_DATA_BATTLES_FAST:
        return writeRecordsFast<BattleData>(out, "battles", _battles.get());
    // The party has no quick form, so its full values are written, into the same file that
    // saveAll() uses.
    case SAVE_DATA_PARTY:
        if (!_partyData) {
            return false;
        }
        _partyData->writeSaveValues(out);
        return true;
    default:
        return false;
    }
}

bool BattleDataManager::saveAllFast(bool threaded)
{
    std::vector<std::pair<SaveData*, SaveValueTree>> set;
    // The party is written along with each quick save. loadAll() therefore finds its latest state
    // in the one party file and needs no merge for it, unlike the stage, the units and the waves.
    for (int id : {SAVE_DATA_STAGE_FAST, SAVE_DATA_UNITS_FAST, SAVE_DATA_BATTLES_FAST, SAVE_DATA_PARTY}) {
        // A record that gives nothing leaves its file as it was.
        SaveValueTree values;
        if (writeSaveValuesFastOfID(id, values)) {
            set.emplace_back(SaveData::create(fileNameOfDataID(id)), std::move(values));
        }
    }
    if (set.empty()) {
        return true;
    }
    SaveData* record = SaveData::create(kSavePointRecordFileName);
    SaveDataManager* manager = SaveDataManager::create();
    return record != nullptr && manager != nullptr && manager->saveAsEncription(std::move(set), record, threaded);
}

// Finishes a save point that was interrupted while its files were being put in place, going by the
// record file. saveFileExists() and loadSaveFile() call it before they look at a file, and new
// code that reads a resume file has to do the same, or it may see files of two save points at
// once.
bool BattleDataManager::completeSavePoint()
{
    SaveData* record = SaveData::create(kSavePointRecordFileName);
    SaveDataManager* manager = SaveDataManager::create();
    return record != nullptr && manager != nullptr && manager->completeSavePoint(record);
}

bool BattleDataManager::saveStageData()
{
    return saveWithDataID(SAVE_DATA_STAGE, true);
}

// ---- reading ----------------------------------------------------------------------------------

engine::Dictionary* BattleDataManager::loadStageData()
{
    // A dictionary comes back in each case, an empty one when there is nothing to resume, so
    // callers can ask it for "stage_data_dic" without checking the result itself.
    engine::Dictionary* result = engine::Dictionary::create();
    // The start document has to be there as well: a stage file that was left behind without it
    // does not count as a battle to resume.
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
    // The saved stage is built in a new object and not in _stageData, so the resume checks can
    // look at the file without changing the running battle.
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
    // The unit is made only to convert dictionaries, so the number 1 has no meaning for the
    // result: it does not become the number of the restored units.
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

// Loads each part from the full set and lays the quick file over it where there is one. The full
// stage, commands, units and waves are required, while the quick files and the party may be
// missing. The result has the four keys that createAllDataFromJSON() gives, so the set-up that
// follows works the same for a new and for a resumed battle.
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
    // The party dictionary is handed on as it was saved, without a converter. If the file is
    // missing the key stays out, and BattleDataInitializer::setupPartyData() then leaves the party
    // data alone.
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
    // Both files are read from disk anew on each call, so a caller that asks several questions
    // should keep the stage it got. Without a start document there is nothing to compare with, and
    // the saved stage is not even loaded.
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
    // The start document is the measure: equal keys show that the resume files belong to it. A
    // stage with a different key is treated as if there were no save, and the battle then starts
    // from the document.
    if (key == nullptr || key->getString() != stage->getEncryptionKey()) {
        engine::Log::warning(kTag, "the saved stage belongs to another battle; it is not resumed");
        return nullptr;
    }
    return stage;
}

bool BattleDataManager::isSaveDataOfMake()
{
    // The four parts loadAll() can't do without. The party file is left out of the test on
    // purpose, as a battle resumes without it too.
    for (int id : {SAVE_DATA_STAGE, SAVE_DATA_UNITS, SAVE_DATA_BATTLES, SAVE_DATA_COMMANDS}) {
        if (!saveFileExists(fileNameOfDataID(id))) {
            return false;
        }
    }
    return loadSaveDataOfStageOfThisBattle() != nullptr;
}

bool BattleDataManager::isSaveDataOfBattle()
{
    // The quick files alone are no battle, because they hold values to be laid over the full
    // dictionaries. That is why the full set is asked for as well.
    for (int id : {SAVE_DATA_STAGE_FAST, SAVE_DATA_UNITS_FAST, SAVE_DATA_BATTLES_FAST}) {
        if (!saveFileExists(fileNameOfDataID(id))) {
            return false;
        }
    }
    return isSaveDataOfMake();
}

bool BattleDataManager::isSaveData()
{
    // Looks at the stage alone and not at the other files: true means a battle of this document
    // that has not ended, and not yet that its units and waves can be loaded.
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
    // Finds a battle that was played to its end but whose end is not marked as connected.
    // setupBattleEnd() writes the ended flag into the full stage file, and that saved flag is what
    // is read here, so the case is still found after a restart.
    return stage != nullptr && stage->isSetup() && stage->isBattleEnded() && !stage->isBattleEndedConnected();
}

// ---- deleting ---------------------------------------------------------------------------------

bool BattleDataManager::deleteAll()
{
    std::vector<std::string> names =
        fileNamesOf({SAVE_DATA_STAGE, SAVE_DATA_UNITS, SAVE_DATA_BATTLES, SAVE_DATA_COMMANDS, SAVE_DATA_PARTY});
    // The start document goes to the very front of the list, before the save record. Once it is
    // gone loadBattleJson() gives null and the resume checks find no battle, whatever is left of
    // the other files.
    names.insert(names.begin(), kBattleJsonFileName);
    bool ok = deleteFiles(names);
    // The call stands before `&& ok` so that it is made even when an earlier deletion failed; `ok`
    // only gathers the results. The lines below keep to the same order for the same reason.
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
    return deleteFiles(fileNamesOf(kQuickSetIDs));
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

// ---- set-up from data -------------------------------------------------------------------------

namespace {

// A new array of the characters of the array that pass.
template <typename Pass> engine::Array* charactersWhere(engine::Array* characters, Pass pass)
{
    // The result is a new array, empty when nobody passes, so a caller may add to it without
    // changing the battle's own lists, as getCharactersInBattle() does.
    engine::Array* result = engine::Array::create();
    forEachCharacter(characters, [&](BattleCharacter* character) {
        if (pass(character)) {
            result->addObject(character);
        }
    });
    return result;
}

// The first match in the order of the array wins. A character that has the number but is not a T
// leaves `found` null, so the search goes on behind it.
template <typename T> T* characterOfNumber(engine::Array* characters, int number)
{
    T* found = nullptr;
    forEachCharacter(characters, [&](BattleCharacter* character) {
        if (found == nullptr && static_cast<int>(character->getCharacterNumber()) == number) {
            found = dynamic_cast<T*>(character);
        }
    });
    return found;
}

// The wave dictionary with at most `limit` enemies; the dictionary itself when it holds no more.
engine::Dictionary* waveWithEnemyLimit(engine::Dictionary* wave, std::size_t limit)
{
    engine::Array* enemies = arrayIn(wave, "vss");
    if (enemies == nullptr || enemies->count() <= limit) {
        return wave;
    }
    engine::Log::warning(kTag, "a wave has " + std::to_string(enemies->count()) + " enemies; only the first " +
                                   std::to_string(limit) + " take part");
    engine::Array* kept = engine::Array::create();
    for (std::size_t i = 0; i < limit; ++i) {
        kept->addObject(enemies->getObjectAtIndex(i));
    }
    // The shortened list goes into a copy of the wave, so the dictionary that was loaded keeps its
    // full list of enemies.
    engine::Dictionary* copy = wave->shallowCopy();
    copy->setObject(kept, "vss");
    return copy;
}

// Step 11 plays the queued action; 40 shows that the battle could not be loaded.
constexpr int kStepBattleInAction = 11;
constexpr int kStepFailedLoadData = 40;

} // namespace

void BattleDataManager::setupStageWithData(engine::Dictionary* data)
{
    holdBattle();
    _stageData->setupWithData(data);
}

void BattleDataManager::setupCommandsMasterWithData(engine::Array* array)
{
    holdBattle();
    if (array == nullptr) {
        return;
    }
    for (engine::Ref* item : *array) {
        auto* data = DataConverter::toDictionaryObject(item);
        CharacterCommand* command = data != nullptr ? CharacterCommand::create() : nullptr;
        if (command != nullptr) {
            command->setupWithData(data);
            _commandsMaster->addObject(command);
        }
    }
}

void BattleDataManager::setupUnitsWithData(engine::Array* array)
{
    holdBattle();
    if (array == nullptr) {
        return;
    }
    if (array->count() > static_cast<std::size_t>(kMaxUnits)) {
        engine::Log::warning(kTag, "the party has " + std::to_string(array->count()) + " units; only the first " +
                                       std::to_string(kMaxUnits) + " take part");
    }
    for (std::size_t i = 0; i < array->count() && i < static_cast<std::size_t>(kMaxUnits); ++i) {
        // Numbers follow the place in the list and start at 1: index 0 becomes unit 1, index 4
        // unit 5. The look-ups by number and getCharacterNumbersForType() rely on it.
        BattleUnit* unit = BattleUnit::createWithCharacterNumber(static_cast<unsigned int>(i + 1));
        if (unit != nullptr) {
            unit->setupWithData(DataConverter::toDictionaryObject(array->getObjectAtIndex(i)));
            _units->addObject(unit);
        }
    }
}

void BattleDataManager::setupBattleAndEnemiesWithData(engine::Array* array)
{
    holdBattle();
    if (array == nullptr) {
        return;
    }
    for (engine::Ref* item : *array) {
        auto* data = DataConverter::toDictionaryObject(item);
        BattleData* wave = data != nullptr ? BattleData::create() : nullptr;
        if (wave != nullptr) {
            // The list is cut before the wave makes its enemies, because there are only
            // kMaxEnemiesOfWave enemy numbers to give out, as getCharacterNumbersForType() shows.
            wave->setupWithData(waveWithEnemyLimit(data, kMaxEnemiesOfWave));
            _battles->addObject(wave);
        }
    }
}

void BattleDataManager::setupComboData(engine::Dictionary* data)
{
    _comboData->setupWithData(data);
}

void BattleDataManager::setupDropItemConfigs()
{
    _dropItemConfigs.clear();
    // The list is rebuilt for the types 1 to 5. The second value of a config is true for type 1 in
    // PvP alone, the third is true for all five. isPvP() reads the battle type of the stage, so
    // the stage has to be set up before; in the list of set-up steps it comes first and the drop
    // items sixth.
    for (int type = 1; type <= 5; ++type) {
        _dropItemConfigs.push_back({type, type == 1 && isPvP(), true});
    }
}

void BattleDataManager::setupClearData(engine::Dictionary* data)
{
    if (data != nullptr) {
        setupStageWithData(DataConverter::toDictionaryObject(data->objectForKey("stage_data_dic")));
    }
}

// ---- set-up phases ----------------------------------------------------------------------------

void BattleDataManager::initBattleData()
{
    holdBattle();
    // Only puts the phases back to their start. Nothing is loaded until settingBattleData() is
    // called.
    changeDataSettingPhase(PHASE_INIT_WITH_CLEAR_DATA);
}

void BattleDataManager::settingBattleData()
{
    // Each call does one phase at most. Longer work takes a pair of phases:
    // PHASE_SETUP_MOTION_RESOURCES makes and keeps a process, and PHASE_MAKING_MOTION_RESOURCES
    // steps it on each call until it is complete. Between such pairs a phase may do nothing but
    // name the next one. PHASE_FINISHED has no case, so calls after the end change nothing.
    switch (_dataSettingPhase) {
    case PHASE_INIT_WITH_CLEAR_DATA:
        initWithClearData();
        break;
    case PHASE_CHOOSE_LOADER:
        settingBattleDataObjectsFromLoadData();
        break;
    case PHASE_LOADING:
        loadingBattleDataObjectsFromLoadData();
        break;
    case PHASE_MAKING_OBJECTS:
        makingBattleDataObjectsFromLoadData();
        break;
    case PHASE_SAVE_ALL:
        // Not threaded, so the save call has returned before the phase moves on. From here a
        // battle that is broken off while its resources are prepared can be resumed from the full
        // set.
        saveAll(false);
        changeDataSettingPhase(PHASE_AFTER_SAVE);
        break;
    case PHASE_AFTER_SAVE:
        // Goes past PHASE_DOWNLOADING_RESOURCE, which steps a process that startResourceDownload()
        // has to keep first.
        changeDataSettingPhase(PHASE_AFTER_DOWNLOAD);
        break;
    case PHASE_DOWNLOADING_RESOURCE:
        downloadingResource();
        break;
    case PHASE_AFTER_DOWNLOAD:
        changeDataSettingPhase(PHASE_START_CACHE);
        break;
    case PHASE_START_CACHE:
        startCacheCreate();
        break;
    case PHASE_CREATING_CACHE:
        creatingCache();
        break;
    case PHASE_AFTER_CACHE:
        changeDataSettingPhase(PHASE_TEMP_DIRECTORY);
        break;
    case PHASE_TEMP_DIRECTORY:
        ResourcesManager::sharedManager()->createDirectoryOfBattleTemp();
        changeDataSettingPhase(PHASE_SETUP_MOTION_RESOURCES);
        break;
    case PHASE_SETUP_MOTION_RESOURCES:
        setupMotionResources();
        break;
    case PHASE_MAKING_MOTION_RESOURCES:
        makingMotionResurces();
        break;
    case PHASE_SETUP_TEMP_ATLAS:
        setupTempAtlasFiles();
        break;
    case PHASE_MAKING_TEMP_ATLAS:
        makingTempAtlasFiles();
        break;
    case PHASE_SETUP_TEMP_MOTION:
        setupTempMotionFiles();
        break;
    case PHASE_MAKING_TEMP_MOTION:
        makingTempMotionFiles();
        break;
    case PHASE_AFTER_TEMP_FILES:
        changeDataSettingPhase(PHASE_END_MONITOR_RESOURCES);
        break;
    case PHASE_END_MONITOR_RESOURCES:
        if (BattleEndMonitor* monitor = Battle::System::sharedSystem()->getEndMonitor()) {
            monitor->setupTempResources();
        }
        changeDataSettingPhase(PHASE_INITIALIZE_SOUND);
        break;
    case PHASE_INITIALIZE_SOUND:
        initializeSound();
        break;
    case PHASE_SETUP_UNIT_ICONS:
        setupUnitIconResources();
        break;
    case PHASE_MAKING_UNIT_ICONS:
        makingUnitIconResources();
        break;
    case PHASE_AFTER_UNIT_ICONS:
        changeDataSettingPhase(PHASE_RELEASE);
        break;
    case PHASE_USE_STAMINA:
        // Without a request no process is kept for it, so the phase that would wait for one is
        // left out.
        changeDataSettingPhase(startUseStaminaConnection() ? PHASE_CONNECTING_STAMINA : PHASE_AFTER_STAMINA);
        break;
    case PHASE_CONNECTING_STAMINA:
        connectingUseStaminaConnection();
        break;
    case PHASE_AFTER_STAMINA:
        changeDataSettingPhase(PHASE_RELEASE);
        break;
    case PHASE_RELEASE:
        releaseDataInitializer();
        changeDataSettingPhase(PHASE_FINISHED);
        break;
    default:
        break;
    }
}

void BattleDataManager::initDataInitializer(OrderProcessor* process)
{
    _dataInitializer = process;
}

void BattleDataManager::releaseDataInitializer()
{
    _dataInitializer = nullptr;
}

bool BattleDataManager::stepDataInitializer()
{
    // Having no process counts as being complete. A processor that could not be made therefore
    // lets the set-up go on instead of holding it in a waiting phase.
    OrderProcessor* process = _dataInitializer.get();
    if (process == nullptr) {
        return true;
    }
    process->execute();
    return process->isCompleted();
}

void BattleDataManager::advanceWhenStepped(int next)
{
    if (stepDataInitializer()) {
        changeDataSettingPhase(next);
    }
}

void BattleDataManager::keepProcess(OrderProcessor* process, const std::vector<std::string>& keys)
{
    // The new process takes the place of the one before, which loses its reference here; whatever
    // is still needed from the old one must be fetched first. A null process is kept as well, and
    // stepDataInitializer() then reports it as complete.
    if (process != nullptr) {
        process->addWithKeys(keys);
    }
    initDataInitializer(process);
}

std::vector<std::string> BattleDataManager::numberKeys(engine::Array* characters)
{
    std::vector<std::string> keys;
    forEachCharacter(characters, [&](BattleCharacter* character) {
        keys.push_back(std::to_string(character->getCharacterNumber()));
    });
    return keys;
}

void BattleDataManager::initWithClearData()
{
    // A saved stage is set up right away, before a loader is chosen. It is not final:
    // BattleDataInitializer sets the stage up again from the source that
    // settingBattleDataObjectsFromLoadData() picks.
    engine::Dictionary* saved = loadStageData();
    if (saved->objectForKey("stage_data_dic") != nullptr) {
        setupClearData(saved);
    }
    changeDataSettingPhase(PHASE_CHOOSE_LOADER);
}

void BattleDataManager::settingBattleDataObjectsFromLoadData()
{
    // The resume files are preferred when the full set is there and belongs to the start document.
    // Only this list has a step for the party, as a new battle has no saved party; the list of the
    // new battle has steps for the formation and the clear time instead.
    if (isSaveDataOfMake()) {
        keepProcess(SaveDataInitializer::create(),
                    {"stage_data_dic", "commands", "mys", "battles", "party_data", "sv_random_list.txt"});
    } else {
        keepProcess(JSONDataInitializer::create(), {"stage_data_dic", "commands", "mys", "battles", kFormationFileName,
                                                    kClearTimeFileName, "sv_random_list.txt"});
    }
    changeDataSettingPhase(PHASE_LOADING);
}

void BattleDataManager::loadingBattleDataObjectsFromLoadData()
{
    // The loader is remembered before it is stepped, because its type and its data are needed once
    // it is complete. It stays alive until keepProcess() replaces it at the end of this method.
    OrderProcessor* loader = _dataInitializer.get();
    if (loader == nullptr) {
        changeDataSettingPhase(PHASE_MAKING_OBJECTS);
        return;
    }
    if (!stepDataInitializer()) {
        return;
    }
    engine::Dictionary* loaded = nullptr;
    if (auto* json = dynamic_cast<JSONDataInitializer*>(loader)) {
        loaded = json->getLoadedData();
    } else if (auto* save = dynamic_cast<SaveDataInitializer*>(loader)) {
        loaded = save->getLoadedData();
    }
    // A reader that gave up has moved the battle to the failed-load step already; what it read is
    // half a battle and is never set up.
    engine::Array* units = arrayIn(loaded, "mys");
    engine::Array* waves = arrayIn(loaded, "battles");
    // The stage must be a dictionary and the commands an array, which may be empty; of units and
    // waves there must be at least one each. On failure the phase is not changed, so the objects
    // are not built, and the system learns of it through its step.
    if (loaded == nullptr || DataConverter::toDictionaryObject(loaded->objectForKey("stage_data_dic")) == nullptr ||
        arrayIn(loaded, "commands") == nullptr || units == nullptr || units->count() == 0 || waves == nullptr ||
        waves->count() == 0) {
        engine::Log::warning(kTag, "the battle's data is incomplete: no stage, commands, units or waves; not set up");
        Battle::System::sharedSystem()->changeStep(kStepFailedLoadData);
        return;
    }
    BattleDataInitializer* setup = BattleDataInitializer::create();
    if (setup != nullptr) {
        // The set-up takes its own reference to the dictionary here. This must come before
        // keepProcess(), which lets go of the loader the dictionary came from.
        setup->setSetupData(loaded);
    }
    // These are the names that BattleDataInitializer::execute() knows. A name spelled otherwise
    // would be finished without setting anything up, and with no sign of it here.
    keepProcess(setup, {"stage_data_dic", "commands", "mys", "battles", "combo_data", "drop_item", "party_data"});
    changeDataSettingPhase(PHASE_MAKING_OBJECTS);
}

void BattleDataManager::makingBattleDataObjectsFromLoadData()
{
    advanceWhenStepped(PHASE_SAVE_ALL);
}

void BattleDataManager::downloadingResource()
{
    advanceWhenStepped(PHASE_AFTER_DOWNLOAD);
}

void BattleDataManager::startResourceDownload()
{
    keepProcess(DownloadResourceProcessor::create(),
                {DownloadResourceProcessor::PROCESS_START_BG, DownloadResourceProcessor::PROCESS_CONNECTING});
    changeDataSettingPhase(PHASE_DOWNLOADING_RESOURCE);
}

void BattleDataManager::startCacheCreate()
{
    keepProcess(BattleCacheCreator::create(), {BattleCacheCreator::PROCESS_COMMAND_CACHE});
    changeDataSettingPhase(PHASE_CREATING_CACHE);
}

void BattleDataManager::creatingCache()
{
    advanceWhenStepped(PHASE_AFTER_CACHE);
}

void BattleDataManager::setupMotionResources()
{
    // The keys are master ids here and not character numbers as in numberKeys(), and two
    // characters of the same master give the same key twice. The list covers later waves and
    // coming forms as well, so their motions are prepared now and not in the middle of the battle.
    std::vector<std::string> keys;
    forEachCharacter(getAllCharactersInBattle(), [&](BattleCharacter* character) {
        keys.push_back(std::to_string(character->getCharacterData()->getMasterID()));
    });
    keepProcess(MotionResourceInitializer::create(), keys);
    changeDataSettingPhase(PHASE_MAKING_MOTION_RESOURCES);
}

void BattleDataManager::makingMotionResurces()
{
    advanceWhenStepped(PHASE_END_MONITOR_RESOURCES);
}

void BattleDataManager::setupTempAtlasFiles()
{
    keepProcess(TempAtlasInitializer::create(), numberKeys(getAllCharactersOfStage()));
    changeDataSettingPhase(PHASE_MAKING_TEMP_ATLAS);
}

void BattleDataManager::makingTempAtlasFiles()
{
    advanceWhenStepped(PHASE_SETUP_TEMP_MOTION);
}

void BattleDataManager::setupTempMotionFiles()
{
    keepProcess(TempMotionInitializer::create(), numberKeys(getAllCharactersOfStage()));
    changeDataSettingPhase(PHASE_MAKING_TEMP_MOTION);
}

void BattleDataManager::makingTempMotionFiles()
{
    advanceWhenStepped(PHASE_AFTER_TEMP_FILES);
}

void BattleDataManager::initializeSound()
{
    AudioManager::sharedManager()->preloadForBattleStart();
    changeDataSettingPhase(PHASE_USE_STAMINA);
}

void BattleDataManager::setupUnitIconResources()
{
    keepProcess(CharacterIconInitializer::create(), numberKeys(_units.get()));
    changeDataSettingPhase(PHASE_MAKING_UNIT_ICONS);
}

void BattleDataManager::makingUnitIconResources()
{
    advanceWhenStepped(PHASE_AFTER_UNIT_ICONS);
}

bool BattleDataManager::startUseStaminaConnection()
{
    // Without a request the processor is made only to be told that it succeeded, and it is not
    // kept. The false makes settingBattleData() go past the connecting phase.
    if (!shouldConnectForUseStamina()) {
        if (UseStaminaProcessor* processor = UseStaminaProcessor::create()) {
            processor->forceSuccessNoRequest();
        }
        return false;
    }
    // The request's alerts go on the loading layer the battle layer shows during the set-up;
    // without a battle layer or a loading layer the processor shows none.
    UseStaminaProcessor* processor = UseStaminaProcessor::create();
    if (processor) {
        BattleLayerManager* layers = Battle::System::sharedSystem()->getLayerManager();
        BattleLayer* battle = layers ? layers->getBattleLayer() : nullptr;
        processor->setDisplayTargetNode(battle ? battle->getDataSettingLayer() : nullptr);
    }
    keepProcess(processor, {UseStaminaProcessor::PROCESS_START, UseStaminaProcessor::PROCESS_CONNECTING});
    return true;
}

void BattleDataManager::connectingUseStaminaConnection()
{
    advanceWhenStepped(PHASE_AFTER_STAMINA);
}

bool BattleDataManager::shouldConnectForUseStamina()
{
    // A tutorial, debug mode or a switched-off connection each suffice to send no request. The
    // stage must have been set up by now, since its tutorial flag is read.
    return _staminaConnection && !_stageData->isTutorial() && !Battle::System::sharedSystem()->getDebugMode();
}

// ---- lists and look-ups -----------------------------------------------------------------------

bool BattleDataManager::isPvP() const
{
    return _stageData->getBattleType() == BattleStageData::BATTLE_TYPE_PVP;
}

engine::Array* BattleDataManager::getUnitsByAlive()
{
    return charactersWhere(_units.get(), [](BattleCharacter* unit) { return unit->isAlive(); });
}

engine::Array* BattleDataManager::getUnitsInBattle()
{
    // Being in battle takes both: alive and entered. A defeated unit drops out of this list, and
    // that is how changeBattleUnit() sees a free place.
    return charactersWhere(_units.get(),
                           [](BattleCharacter* unit) { return unit->isAlive() && unit->isEnteredBattle(); });
}

engine::Array* BattleDataManager::getBenchWarmers()
{
    // With no more units than places there is no bench, and the result is null instead of an empty
    // array. A longer list gives an array, which is empty when nobody waits.
    if (_units->count() <= static_cast<std::size_t>(kUnitsInBattle)) {
        return nullptr;
    }
    return charactersWhere(_units.get(), [](BattleCharacter* unit) { return unit->isBenchWarming(); });
}

int BattleDataManager::getRunningBattleDataIndex()
{
    return _stageData->getStageIndex();
}

BattleData* BattleDataManager::getBattleDataByIndex(int index)
{
    // The index must lie below the stage's battle count and below the number of waves held, as the
    // two come from different parts of the data. With a battle count of 3 but two waves, index 2
    // gives null. The other methods reach a wave through this check.
    if (index < 0 || index >= _stageData->getBattleCount() || static_cast<std::size_t>(index) >= _battles->count()) {
        return nullptr;
    }
    return dynamic_cast<BattleData*>(_battles->getObjectAtIndex(static_cast<std::size_t>(index)));
}

BattleData* BattleDataManager::getRunningBattleData()
{
    return getBattleDataByIndex(getRunningBattleDataIndex());
}

engine::Array* BattleDataManager::getEnemiesOfStage()
{
    BattleData* wave = getRunningBattleData();
    return wave != nullptr ? wave->getEnemies() : nullptr;
}

engine::Array* BattleDataManager::getEnemiesByAliveOfStage()
{
    return charactersWhere(getEnemiesOfStage(), [](BattleCharacter* enemy) { return enemy->isAlive(); });
}

engine::Array* BattleDataManager::getEnemiesOfBattle(int index)
{
    BattleData* wave = getBattleDataByIndex(index);
    return wave != nullptr ? wave->getEnemies() : nullptr;
}

engine::Array* BattleDataManager::getAllCharactersOfStage()
{
    // The enemies are added to this list, so it has to be a copy; otherwise they would end up
    // among the battle's units. The units come first, then the enemies of the running wave.
    engine::Array* all = _units->shallowCopy();
    if (engine::Array* enemies = getEnemiesOfStage()) {
        all->addObjectsFromArray(enemies);
    }
    return all;
}

engine::Array* BattleDataManager::getCharactersInBattle()
{
    // The two sides are treated differently: units must be alive and entered, while the enemies of
    // the wave come in whole, defeated ones included.
    engine::Array* all = getUnitsInBattle();
    if (engine::Array* enemies = getEnemiesOfStage()) {
        all->addObjectsFromArray(enemies);
    }
    return all;
}

engine::Array* BattleDataManager::getAllCharactersInBattle()
{
    if (_units->count() == 0 || _battles->count() == 0) {
        return nullptr;
    }
    engine::Array* all = _units->shallowCopy();
    for (engine::Ref* object : *_battles) {
        if (auto* wave = dynamic_cast<BattleData*>(object)) {
            all->addObjectsFromArray(wave->getEnemies());
        }
    }
    engine::Array* forms = engine::Array::create();
    forEachCharacter(all, [&](BattleCharacter* character) {
        const unsigned int number = character->getCharacterNumber();
        for (Character* form = character->getCharacterData()->getTransformationData(); form != nullptr;
             form = form->getTransformationData()) {
            BattleCharacter* standIn =
                engine::finishCreate(new (std::nothrow) BattleCharacter(), [number](BattleCharacter* made) {
                    return made->initDummyWithCharacterNumber(number);
                });
            if (standIn != nullptr) {
                standIn->replaceCharacterData(form);
                forms->addObject(standIn);
            }
        }
    });
    all->addObjectsFromArray(forms);
    return all;
}

std::map<int, std::vector<float>> BattleDataManager::getConvertedStartWaitsOfRunningBattle()
{
    BattleData* wave = getRunningBattleData();
    return wave != nullptr ? wave->getConvertedStartWaits() : std::map<int, std::vector<float>>{};
}

void BattleDataManager::forceReplaceUnits(engine::Array* array)
{
    if (array == nullptr || array->count() == 0) {
        return;
    }
    // The array may be the units array itself.
    engine::Array* replacement = array->shallowCopy();
    _units->removeAllObjects();
    _units->addObjectsFromArray(replacement);
}

BattleUnit* BattleDataManager::getUnitByNumber(int number)
{
    return characterOfNumber<BattleUnit>(_units.get(), number);
}

BattleEnemy* BattleDataManager::getEnemyByNumber(int number)
{
    return characterOfNumber<BattleEnemy>(getEnemiesOfStage(), number);
}

BattleCharacter* BattleDataManager::getCharacterByNumber(int number)
{
    if (BattleCharacter* unit = characterOfNumber<BattleCharacter>(_units.get(), number)) {
        return unit;
    }
    // Only the enemies of the running wave are searched. A number kept from an earlier wave can
    // lead to a different enemy or to null, so numbers should not be held across waves.
    return characterOfNumber<BattleCharacter>(getEnemiesOfStage(), number);
}

BattleCharacter* BattleDataManager::getCharacterByMasterID(int masterId)
{
    BattleCharacter* found = nullptr;
    forEachCharacter(getAllCharactersInBattle(), [&](BattleCharacter* character) {
        if (found == nullptr && character->getCharacterData()->getMasterID() == masterId) {
            found = character;
        }
    });
    return found;
}

CharacterCommand* BattleDataManager::getCommandMasterDataByID(int id)
{
    for (engine::Ref* object : *_commandsMaster) {
        if (auto* command = dynamic_cast<CharacterCommand*>(object); command != nullptr && command->getID() == id) {
            return command;
        }
    }
    return nullptr;
}

engine::Array* BattleDataManager::getCommandsMasterDataByCharacter(BattleCharacter* character)
{
    if (character == nullptr) {
        return nullptr;
    }
    engine::Array* commands = engine::Array::create();
    for (int id : character->getCommandMasterIDs()) {
        CharacterCommand* command = getCommandMasterDataByID(id);
        // An id without a master entry gets a blank command instead of being dropped. The result
        // is as long as the list of ids, and index i of one belongs to index i of the other.
        commands->addObject(command != nullptr ? command : CharacterCommand::createBlank());
    }
    return commands;
}

namespace {

// The cached dummy of the number when it is of the kind T; else a new one set up with the dummy
// data, which takes the number's place in the cache.
template <typename T> T* cachedDummy(engine::Dictionary* cache, engine::Dictionary* dummyData, int number)
{
    const std::string key = std::to_string(number);
    // Units and enemies share this cache. Asking for enemy 3 after unit 3 fails the cast, and the
    // new enemy then takes the unit's place; asking for unit 3 again makes another one.
    if (auto* cached = dynamic_cast<T*>(cache->objectForKey(key))) {
        return cached;
    }
    T* dummy = T::createDummyWithCharacterNumber(static_cast<unsigned int>(number));
    if (dummy != nullptr) {
        dummy->setupWithData(dummyData);
        cache->setObject(dummy, key);
    }
    return dummy;
}

} // namespace

BattleUnit* BattleDataManager::getDummyBattleUnit(int number)
{
    return cachedDummy<BattleUnit>(_dummyCharacterCache.get(), _dummyCharacterData.get(), number);
}

BattleEnemy* BattleDataManager::getDummyBattleEnemy(int number)
{
    return cachedDummy<BattleEnemy>(_dummyCharacterCache.get(), _dummyCharacterData.get(), number);
}

engine::Array* BattleDataManager::getTalkListWithStageIndex(int index)
{
    BattleData* wave = getBattleDataByIndex(index);
    return wave != nullptr ? wave->getStartTalk() : nullptr;
}

engine::Array* BattleDataManager::getEndTalkListWithStageIndex(int index)
{
    BattleData* wave = getBattleDataByIndex(index);
    return wave != nullptr ? wave->getEndTalk() : nullptr;
}

BattleEnemy* BattleDataManager::getSpecialBossByStageIndex(int index)
{
    BattleSpecialBoss* boss = _stageData->getSpecialBossByStageIndex(index);
    engine::Array* enemies = getEnemiesOfBattle(index);
    // The boss is described by its index in the wave's list of enemies, and that index comes from
    // the battle's data. It can point past the list, for example after waveWithEnemyLimit() has
    // cut it, and then there is no boss to give.
    if (boss == nullptr || enemies == nullptr || boss->getEnemiesIndex() < 0 ||
        static_cast<std::size_t>(boss->getEnemiesIndex()) >= enemies->count()) {
        return nullptr;
    }
    return dynamic_cast<BattleEnemy*>(enemies->getObjectAtIndex(static_cast<std::size_t>(boss->getEnemiesIndex())));
}

int BattleDataManager::getTotalDamageOfStageAtCharacter(int number)
{
    BattleCharacter* character = getCharacterByNumber(number);
    return character != nullptr ? character->getTotalDamageOfStage() : 0;
}

int BattleDataManager::getTotalDamageOfStageAtSpecialBoss()
{
    BattleEnemy* boss = getSpecialBossByStageIndex(getRunningBattleDataIndex());
    return boss != nullptr ? boss->getTotalDamageOfStage() : 0;
}

int BattleDataManager::getRemainingHPOfSpecialBoss()
{
    BattleEnemy* boss = getSpecialBossByStageIndex(getRunningBattleDataIndex());
    return boss != nullptr ? boss->getHP() : 0;
}

bool BattleDataManager::isLastStage()
{
    // The index counts from 0: of three battles, the one with index 2 is the last, since 2 + 1
    // equals 3.
    return getRunningBattleDataIndex() + 1 == _stageData->getBattleCount();
}

bool BattleDataManager::isGameOver()
{
    return battleLogics()->isLoseOfUnits();
}

bool BattleDataManager::isEnemyAllKillOfStage()
{
    return getEnemiesByAliveOfStage()->count() == 0;
}

bool BattleDataManager::isAutoBattle()
{
    return _stageData->getAutoBattle() != 0;
}

bool BattleDataManager::canContinue()
{
    // Without a limit the number of continues is not restricted; with one, the remaining count has
    // to be above 0.
    return !_stageData->isSetContinueLimit() || _stageData->getRemainingContinueCount() > 0;
}

PreparedRandomAccessor* BattleDataManager::getSystemRandomAccessor()
{
    return _stageData->getRandomAccessor();
}

int BattleDataManager::getCountMaxOfForcingCommand(Character* character)
{
    if (character == nullptr) {
        return 0;
    }
    return isPvP() ? character->getPatternCycleTurnForPvP() : Character::getPatternCycleTurn();
}

std::vector<int> BattleDataManager::getCharacterNumbersForType(int type)
{
    // Gives the numbers a side can use, whether or not a character has them at the moment: units
    // from 1 to kMaxUnits, enemies from kFirstEnemyNumber on, kMaxEnemiesOfWave of them. Every
    // type other than the enemy type is taken for the units.
    const int first = type == BattleCharacter::CHARACTER_TYPE_ENEMY ? kFirstEnemyNumber : 1;
    const int count = type == BattleCharacter::CHARACTER_TYPE_ENEMY ? kMaxEnemiesOfWave : kMaxUnits;
    std::vector<int> numbers;
    for (int i = 0; i < count; ++i) {
        numbers.push_back(first + i);
    }
    return numbers;
}

BattleCharacter* BattleDataManager::getCharacterByNextAttacker()
{
    BattleCharacter* next = nullptr;
    // Only units are compared, and of these only the living ones whose status is running or ready.
    // A unit already queued has its turn and is no longer next. With equal waits the one earlier
    // in the list stays, because the comparison is a strict one.
    forEachCharacter(_units.get(), [&](BattleCharacter* unit) {
        const bool waiting = unit->getATStatus() == BattleCharacter::AT_STATUS_RUNNING ||
                             unit->getATStatus() == BattleCharacter::AT_STATUS_READY;
        if (unit->isAlive() && waiting && (next == nullptr || unit->getWait() < next->getWait())) {
            next = unit;
        }
    });
    return next;
}

std::map<int, int> BattleDataManager::getRatesForCharacterNum(int type)
{
    const int first = type == BattleCharacter::CHARACTER_TYPE_ENEMY ? kFirstEnemyNumber : 1;
    // The six rates add up to 100: three times 25 for the first three numbers of the side, then 9,
    // 8 and 8 for the rest.
    constexpr int kRates[] = {25, 25, 25, 9, 8, 8};
    std::map<int, int> rates;
    for (int i = 0; i < 6; ++i) {
        rates[first + i] = kRates[i];
    }
    return rates;
}

namespace {

std::string nameOf(const std::map<int, const char*>& names, int value)
{
    auto found = names.find(value);
    return found != names.end() ? found->second : "unknown";
}

} // namespace

std::string BattleDataManager::getCommandTypeString(int type)
{
    // The numbers 7, 9 and 10 have no entry and come out as "unknown", like any number outside the
    // table.
    static const std::map<int, const char*> names = {
        {0, "COMMAND_TYPE_INVALID"},         {1, "COMMAND_TYPE_ATTACK"},
        {2, "COMMAND_TYPE_RECOVERY"},        {3, "COMMAND_TYPE_BUFF"},
        {4, "COMMAND_TYPE_DEBUFF"},          {5, "COMMAND_TYPE_STATUS"},
        {6, "COMMAND_TYPE_STATUS_RECOVERY"}, {8, "COMMAND_TYPE_SPECIAL"},
        {11, "COMMAND_TYPE_ATTACK_PLUS"},    {12, "COMMAND_TYPE_RECOVERY_PLUS"},
        {13, "COMMAND_TYPE_TO_OPPONENT"},    {14, "COMMAND_TYPE_TO_PARTY"},
        {15, "COMMAND_TYPE_COUNT"},
    };
    return nameOf(names, type);
}

std::string BattleDataManager::getCommandTargetTypeString(int type)
{
    static const std::map<int, const char*> names = {{0, "COMMAND_TARGET_MINE"},
                                                     {1, "COMMAND_TARGET_ALONE"},
                                                     {2, "COMMAND_TARGET_MULTI"},
                                                     {3, "COMMAND_TARGET_ALL"}};
    return nameOf(names, type);
}

std::string BattleDataManager::getCommandKindString(int kind)
{
    static const std::map<int, const char*> names = {{0, "COMMAND_KIND_INVALID"},
                                                     {1, "COMMAND_KIND_LEADER_SKILL"},
                                                     {2, "COMMAND_KIND_ACTIVE_SKILL"},
                                                     {3, "COMMAND_KIND_COMMAND"},
                                                     {4, "COMMAND_KIND_COUNT"}};
    return nameOf(names, kind);
}

// ---- run-time operations ----------------------------------------------------------------------

BattleLogics* BattleDataManager::battleLogics()
{
    // The battle's own rules, so that what they keep between actions holds for the whole battle; a
    // fresh set only when the system has none, so a question is never asked of nobody.
    BattleLogics* logics = Battle::System::sharedSystem()->getLogics();
    return logics != nullptr ? logics : BattleLogics::create();
}

engine::Array* BattleDataManager::charactersOfSide(int number)
{
    // Each number that is not a unit's counts as an enemy's, with no test of whether such an enemy
    // exists. The callers find that out when they search the list.
    return BattleCharacter::isUnitNumber(static_cast<unsigned int>(number)) ? _units.get() : getEnemiesOfStage();
}

// One tick of the time between actions. All characters of the stage move on first, and the ready
// ones are reported to the ATManager; then the party and the combo move on and the order of the
// units is worked out from the new waits. At most one character is then taken from the stand-by
// list and queued.
void BattleDataManager::updateAT(float dt)
{
    ATManager* at = Battle::System::sharedSystem()->getATManager();
    forEachCharacter(getAllCharactersOfStage(), [&](BattleCharacter* character) {
        character->updateAT(dt);
        // A character stays ready until it is queued, so the same number may be reported on
        // several ticks while another character acts first.
        if (at != nullptr && character->getATStatus() == BattleCharacter::AT_STATUS_READY) {
            at->addStandByCharacterNumber(static_cast<int>(character->getCharacterNumber()));
        }
    });
    _partyData->update(dt);
    _comboData->updateAT(dt);
    assignATOrder();
    const int number = at != nullptr ? at->getStandByCharacterNumber() : ATManager::STANDBY_CHARACTER_NUMBER_EMPTY;
    // With no ATManager or nobody standing by, the tick ends here. The two flags below belong to
    // an action and are only reset when a new one is about to begin.
    if (number == ATManager::STANDBY_CHARACTER_NUMBER_EMPTY) {
        return;
    }
    setNeedChangeUnitPhase(false);
    setDeadSomeoneInAction(false);
    // The step changes only once an action is really in the queue. If the number leads to no
    // character, the battle stays in its present step, and a later tick asks for the next number.
    if (registerCharacterToActionQueue(getCharacterByNumber(number))) {
        Battle::System::sharedSystem()->changeStep(kStepBattleInAction);
    }
}

void BattleDataManager::assignATOrder()
{
    std::vector<BattleCharacter*> ordered;
    // Units that can't be targeted get the order -1, and the others are counted from 1 by their
    // wait. Waits of 30, 10 and 10 for the units 1, 2 and 3 give them the orders 3, 1 and 2.
    forEachCharacter(_units.get(), [&](BattleCharacter* unit) {
        if (unit->isTargetEnable()) {
            ordered.push_back(unit);
        } else {
            unit->setATOrder(-1);
        }
    });
    // Equal waits are settled by the character number. std::sort does not keep equal elements in
    // their order, so without this two units could swap places from one tick to the next.
    std::sort(ordered.begin(), ordered.end(), [](const BattleCharacter* a, const BattleCharacter* b) {
        if (a->getWait() != b->getWait()) {
            return a->getWait() < b->getWait();
        }
        return a->getCharacterNumber() < b->getCharacterNumber();
    });
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        ordered[i]->setATOrder(static_cast<int>(i + 1));
    }
}

bool BattleDataManager::registerCharacterToActionQueue(BattleCharacter* character)
{
    BattleActionData* action = character != nullptr ? BattleActionData::create() : nullptr;
    if (action == nullptr) {
        return false;
    }
    action->setActionCharaNumber(static_cast<int>(character->getCharacterNumber()));
    _actionQueue->enqueue(action);
    // The status keeps updateAT() from reporting the character as ready again while its action
    // waits. resetActionQueue() sets it back to running when the action is thrown away.
    character->setATStatus(BattleCharacter::AT_STATUS_QUEUED);
    return true;
}

bool BattleDataManager::registerCharacterToActionQueue(engine::Array* characters, int count)
{
    if (characters == nullptr || characters->count() == 0) {
        return false;
    }
    engine::Array* sorted = BattleLogics::sortObjectsByWait(characters);
    // A count past the candidates queues them all rather than reading past the end.
    const std::size_t queued = std::min(sorted->count(), static_cast<std::size_t>(std::max(count, 0)));
    bool any = false;
    for (std::size_t i = 0; i < queued; ++i) {
        // The call stands before `|| any` so that each entry is queued; the other way round, the
        // first success would keep the rest from being tried.
        any = registerCharacterToActionQueue(dynamic_cast<BattleCharacter*>(sorted->getObjectAtIndex(i))) || any;
    }
    return any;
}

void BattleDataManager::resetActionQueue()
{
    // Each character taken out goes back to running. One left as queued would have no action any
    // more, and updateAT() would not report it as ready either.
    while (BattleActionData* action = _actionQueue->dequeue()) {
        if (BattleCharacter* character = getCharacterByNumber(action->getActionCharaNumber())) {
            character->setATStatus(BattleCharacter::AT_STATUS_RUNNING);
        }
    }
}

// Works out an action completely before it is played. The action itself carries the results from
// one step to the next, so the order matters: whether it can be carried out, the executor's own
// results, the commands, and then the targets and results those commands lead to. An executor that
// is gone is passed on as null.
void BattleDataManager::resultingInAction(BattleActionData* action)
{
    if (action == nullptr) {
        return;
    }
    BattleCharacter* executor = getCharacterByNumber(action->getActionCharaNumber());
    if (executor != nullptr) {
        // Comes before judgeExecutable(), so that the judgement is made on the executor's state
        // after this update.
        executor->updateBeforeExecuteCommand();
    }
    BattleLogics* logics = battleLogics();
    const bool executable = logics->judgeExecutable(action);
    action->setExecutable(executable);
    logics->setExecutorResultsToActionData(action, executor);
    logics->setExecuteCommandsToActionData(action, executor, _units.get(), getEnemiesOfStage());
    logics->applyExecutorResultsForBeforeAction(action);
    logics->setTargetsAndResultsToActionData(action, executor);
    // The rules may exchange the action of an enemy only. An enemy with forced commands is left
    // out, since a command forced on it has to be carried out as it was set.
    if (executor != nullptr && executor->getCharacterType() == BattleCharacter::CHARACTER_TYPE_ENEMY &&
        !executor->isSetCommandIDsOfForce()) {
        logics->replaceActionDataIfNecessary(action, executor);
    }
    if (!executable) {
        // An action that is not carried out must not leave drops behind that could be collected
        // afterwards.
        clearDropItem();
    }
}

void BattleDataManager::resultingInCurrentAction()
{
    resultingInAction(_actionQueue->getCurrentQueue());
}

// Applies to the executor what its own command did to it, for one command of the action. Only the
// totals that concern the executor are read from the results; the effect on the targets is not
// handled here. Of each result the damage comes before the recovery.
void BattleDataManager::updateCharacterDataForFinishAction(BattleActionData* action, int actionId)
{
    BattleCharacter* executor = action != nullptr ? getCharacterByNumber(action->getActionCharaNumber()) : nullptr;
    if (executor == nullptr) {
        return;
    }
    CharacterCommand* command = action->getCommand(actionId);
    executor->updateExecutedCommand(command);
    if (engine::Array* results = action->getResults(actionId)) {
        for (engine::Ref* object : *results) {
            auto* result = dynamic_cast<BattleActionResultData*>(object);
            if (result == nullptr) {
                continue;
            }
            executor->receiveDamage(result->getTotalDamageOfExecutor());
            executor->recover(result->getTotalRecoveryOfExecutor());
            // A total is -1 when the result holds no entry of its kind. Charging minus the MP
            // damage would then give 1 MP, and charging never lowers MP, so the damage is used.
            if (const int mpDamage = result->getTotalMPDamageOfExecutor(); mpDamage > 0) {
                executor->useMP(static_cast<float>(mpDamage));
            }
            if (const int mpRecovery = result->getTotalMPRecoveryOfExecutor(); mpRecovery > 0) {
                executor->chargeMP(static_cast<float>(mpRecovery));
            }
        }
    }
    CharacterCommand::Effect effect;
    if (command != nullptr && command->getEffect(effect, "transform")) {
        executor->updateAfterTransformationCommand();
        // A transformation is saved at once. Units have files of their own, while enemies are
        // saved inside their waves. The full and the quick file are written together, because a
        // quick file from before the change would otherwise be laid over the new form on a resume.
        if (executor->isUnit()) {
            saveFromDataIDs({SAVE_DATA_UNITS, SAVE_DATA_UNITS_FAST}, false);
        } else {
            saveFromDataIDs({SAVE_DATA_BATTLES, SAVE_DATA_BATTLES_FAST}, false);
        }
    }
}

// Numbers of the other side are ignored here and in setTargetingEnemy(); setTargetingCharacter()
// itself takes both kinds and finds the side from the number.
void BattleDataManager::setTargetingUnit(int number)
{
    if (BattleCharacter::isUnitNumber(static_cast<unsigned int>(number))) {
        setTargetingCharacter(number);
    }
}

void BattleDataManager::setTargetingEnemy(int number)
{
    if (!BattleCharacter::isUnitNumber(static_cast<unsigned int>(number))) {
        setTargetingCharacter(number);
    }
}

// At most one character of a side is marked. The loop remembers the mark and clears it for the
// whole side, and then the tapped one is marked: with 3 marked, tapping 4 moves the mark and
// tapping 3 removes it. Tapping a character that can't be a target removes the mark as well. The
// other side keeps its own.
void BattleDataManager::setTargetingCharacter(int number)
{
    engine::Array* side = charactersOfSide(number);
    int before = -1;
    forEachCharacter(side, [&](BattleCharacter* character) {
        if (before == -1 && character->isTargeting()) {
            before = static_cast<int>(character->getCharacterNumber());
        }
        character->setTargeting(false);
    });
    BattleCharacter* tapped = characterOfNumber<BattleCharacter>(side, number);
    // A second tap on the marked character takes the mark away.
    if (tapped != nullptr && tapped->isTargetEnable() && number != before) {
        tapped->setTargeting(true);
    }
}

BattleCharacter* BattleDataManager::searchTargetingCharacter(int type)
{
    engine::Array* side = type == BattleCharacter::CHARACTER_TYPE_UNIT ? _units.get() : getEnemiesOfStage();
    BattleCharacter* found = nullptr;
    forEachCharacter(side, [&](BattleCharacter* character) {
        if (found == nullptr && character->isTargeting()) {
            found = character;
        }
    });
    return found;
}

void BattleDataManager::clearTargetingCharacter(int type)
{
    engine::Array* side = type == BattleCharacter::CHARACTER_TYPE_UNIT ? _units.get() : getEnemiesOfStage();
    forEachCharacter(side, [](BattleCharacter* character) { character->setTargeting(false); });
}

void BattleDataManager::setupStageStart()
{
    if (MotionResources* motions = ResourcesManager::sharedManager()->getMotionResources()) {
        motions->setupForStageStart();
    }
    forEachCharacter(getAllCharactersOfStage(), [](BattleCharacter* character) { character->setupBattleStart(); });
    _stageData->setEnteredStageByEnemies(false);
    // The queue holds character numbers and not the characters themselves, so an action left over
    // from before would be carried out by whoever has that number in the new wave.
    resetActionQueue();
}

void BattleDataManager::setupNextBattle()
{
    // In the last wave the index stays where it is. One step further getRunningBattleData() would
    // give null, and with it the list of enemies.
    if (!isLastStage()) {
        _stageData->addNextStageIndex();
    }
    forEachCharacter(_units.get(), [](BattleCharacter* unit) { unit->setupNextBattle(); });
    _comboData->resetHit();
    // The next wave's set-up empties the stand-by list; emptied here already, the quick save of
    // this moment holds no turns of the wave left behind for a resume to hand out.
    if (ATManager* at = Battle::System::sharedSystem()->getATManager()) {
        at->resetStandByCharacterNumber();
    }
}

void BattleDataManager::changeBattleUnit()
{
    // Defeated units free their places, and the bench fills them in the order of the units list.
    // With two places free and one unit waiting, one enters. The two lists are new arrays, so a
    // unit that enters does not change the one being walked.
    const int free = kUnitsInBattle - static_cast<int>(getUnitsInBattle()->count());
    engine::Array* bench = getBenchWarmers();
    if (free <= 0 || bench == nullptr) {
        return;
    }
    const std::size_t entering = std::min(bench->count(), static_cast<std::size_t>(free));
    for (std::size_t i = 0; i < entering; ++i) {
        if (auto* unit = dynamic_cast<BattleCharacter*>(bench->getObjectAtIndex(i))) {
            unit->enterBattle();
        }
    }
}

void BattleDataManager::resurrection()
{
    // Emptied first: the waits are set anew below, so a turn earned before the continue must not
    // be handed out any more.
    if (ATManager* at = Battle::System::sharedSystem()->getATManager()) {
        at->resetStandByCharacterNumber();
    }
    forEachCharacter(_units.get(), [](BattleCharacter* unit) {
        unit->resurrection();
        // The ranges asked for keep the two sides apart: 70 to 100 for units against 230 to 260
        // for enemies, each with 100 added. As a shorter wait comes first, the units get their
        // turns ahead of the enemies after a continue.
        unit->setWait(BattleLogics::wait(70.0f, 100.0f) + 100.0f);
    });
    forEachCharacter(getEnemiesOfStage(), [](BattleCharacter* enemy) {
        enemy->setWait(BattleLogics::wait(230.0f, 260.0f) + 100.0f);
        // A living enemy may have been ready or queued when the battle was lost, so it goes back
        // to running and waits afresh. A defeated one keeps its status.
        if (enemy->isAlive()) {
            enemy->setATStatus(BattleCharacter::AT_STATUS_RUNNING);
        }
    });
}

void BattleDataManager::killEnemyOfAll()
{
    forEachCharacter(getEnemiesByAliveOfStage(), [](BattleCharacter* enemy) { enemy->die(); });
}

void BattleDataManager::updateContinueSuccess()
{
    _stageData->subAmount(100);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey("battleContinueCount", store->getIntegerForKey("battleContinueCount", 0) + 1);
    store->flush();
    // Has to come before the save, so that the save point holds the revived units and the new
    // waits. A resume from a save of the moment before would start with the lost battle.
    resurrection();
    // The full set after the continue and the quick files' removal are one save point: a kill
    // between them would resume the continued battle with the quick values of before it.
    saveSavePoint(kFullSetIDs, kQuickSetIDs, false);
}

void BattleDataManager::setupBattleEnd()
{
    // The flag is set and written to the full stage file before the quick files go. From then on
    // isSaveData() gives false for this battle, while isSaveDataOfNoClearConnect() can still find
    // it. The quick stage has to be removed, as loadAll() would lay its older values over the
    // ended stage.
    _stageData->setBattleEnded(true);
    saveWithDataID(SAVE_DATA_STAGE, false);
    deleteAllFast();
    Battle::System::sharedSystem()->setInBattleFlag(false);
}

void BattleDataManager::transformCharacter(engine::Dictionary* data)
{
    BattleCharacter* character =
        data != nullptr ? getCharacterByNumber(DataConverter::toInt(data->objectForKey("executor_number"), 0))
                        : nullptr;
    if (character == nullptr) {
        return;
    }
    // The character changes first, then its motion files are overwritten for the new form, and
    // only then are the layers told. Without layers the method ends after the files, with the
    // character itself already transformed.
    character->transform();
    copyCharacterMotionFiles(character, true);
    BattleLayerManager* layers = Battle::System::sharedSystem()->getLayerManager();
    if (layers == nullptr) {
        return;
    }
    if (BattleStageLayer* stage = layers->getStageLayer()) {
        // The stage effects are ended before the character's layer changes to the new form and
        // started again afterwards. They are started again even if the character has no layer, so
        // they don't stay off.
        stage->endStageEffectsInStage();
        if (BattleCharacterLayer* layer = stage->getCharacterLayerByNo(character->getCharacterNumber())) {
            layer->transformed();
        }
        stage->startStageEffectsInStage();
    }
    if (BattlePartyStatusLayer* party = layers->getPartyStatusLayer()) {
        party->transformed(character);
    }
}

engine::Array* BattleDataManager::getCharactersOfTransformationStandBy()
{
    engine::Array* standBy = charactersWhere(getAllCharactersOfStage(), [](BattleCharacter* character) {
        return character->getTransformationStatus() == Character::TRANSFORMATION_STATUS_PENDING;
    });
    // Nobody waiting gives null and not an empty array, so existTransformationStandByCharacters()
    // and setupForcingCommandOfTransformation() need only a null check.
    return standBy->count() > 0 ? standBy : nullptr;
}

bool BattleDataManager::existTransformationStandByCharacters()
{
    return getCharactersOfTransformationStandBy() != nullptr;
}

void BattleDataManager::updateCharactersTransformationStatus()
{
    forEachCharacter(getAllCharactersOfStage(), [](BattleCharacter* character) {
        // A defeated character that can transform by itself is marked as pending here.
        // getCharactersOfTransformationStandBy() then finds it by that status, and
        // setupForcingCommandOfTransformation() turns it into a forced action.
        if (!character->isAlive() && character->hasTransformationCommandIDOfAutomatic() &&
            character->isTransformation()) {
            character->setTransformationStatus(Character::TRANSFORMATION_STATUS_PENDING);
        }
    });
}

int BattleDataManager::getEnabledIndexOfForceActionConfig()
{
    for (std::size_t i = 0; i < _forceActionConfigs.size(); ++i) {
        if (_forceActionConfigs[i].enabled) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Uses up the list of forced actions one per call: the first enabled entry is queued and switched
// off, so the next call gets the one behind it. When none is enabled any more the list is cleared
// and the result is false.
bool BattleDataManager::setupForceActionInit()
{
    const int index = getEnabledIndexOfForceActionConfig();
    if (index < 0) {
        _forceActionConfigs.clear();
        return false;
    }
    const ForceActionConfig config = _forceActionConfigs[static_cast<std::size_t>(index)];
    const bool queued =
        resetActionQueueByCharacterAndCommandOfForce(getCharacterByNumber(config.characterNumber), config.commandIds);
    // Switched off even when nothing could be queued. Otherwise an entry whose character is gone
    // would come up again on each call and hold back the ones behind it.
    _forceActionConfigs[static_cast<std::size_t>(index)].enabled = false;
    return queued;
}

void BattleDataManager::setupForceBossActionOfBattleEnd()
{
    // Cleared before the tests, so forced actions still waiting are dropped even if the wave has
    // no boss or no end command.
    _forceActionConfigs.clear();
    BattleData* wave = getRunningBattleData();
    BattleEnemy* boss = getSpecialBossByStageIndex(getRunningBattleDataIndex());
    if (wave == nullptr || boss == nullptr || !wave->isSetBattleEndCommand()) {
        return;
    }
    // The wave keeps its end command as a text, as kWaveTexts reads it, while a forced action
    // takes ids. The conversion falls back to 0.
    const int command = DataConverter::toInt(engine::String::create(wave->getBattleEndCommand()), 0);
    addForceActionConfig({static_cast<int>(boss->getCharacterNumber()), {command}, true});
}

void BattleDataManager::setupForcingCommandOfTransformation()
{
    engine::Array* standBy = getCharactersOfTransformationStandBy();
    // Returns before the list is cleared: with nobody waiting to transform, the forced actions
    // already in it stay.
    if (standBy == nullptr) {
        return;
    }
    _forceActionConfigs.clear();
    forEachCharacter(standBy, [this](BattleCharacter* character) {
        const int command = character->getCharacterData()->getTransformationCommandID();
        // Both values mean that there is no command to force: -1 is what the conversion stores
        // when the document names none, and kBlankID is the blank command.
        if (command != -1 && command != CharacterCommand::kBlankID) {
            addForceActionConfig({static_cast<int>(character->getCharacterNumber()), {command}, true});
        }
    });
}

bool BattleDataManager::resetActionQueueByCharacterAndCommandOfForce(BattleCharacter* character,
                                                                     const std::vector<int>& ids)
{
    if (character == nullptr || ids.empty()) {
        return false;
    }
    // All other queued actions are thrown away and their characters set back to running. With the
    // queue empty, the action added next is the one getCurrentQueue() gives below, and that is the
    // one to be marked as forced.
    resetActionQueue();
    if (!registerCharacterToActionQueue(character)) {
        return false;
    }
    BattleActionData* action = _actionQueue->getCurrentQueue();
    action->setForcing(true);
    action->setForceCommandIDs(ids);
    character->setWait(100.0f);
    return true;
}

void BattleDataManager::addDropItem(int type, int count, int dropper, int collector)
{
    _dropItem->addDropData(type, count, dropper, collector);
}

void BattleDataManager::addDropItem(BattleResultDropItemData* resultDropData)
{
    if (resultDropData == nullptr) {
        return;
    }
    // One result is split into an entry per collector: each character on the field gets the count
    // meant for its number, and a count of 0 adds nothing. The type and the dropper are the same
    // in all of these entries.
    forEachCharacter(getCharactersInBattle(), [&](BattleCharacter* character) {
        const int number = static_cast<int>(character->getCharacterNumber());
        const int count = resultDropData->dropCountTotalWithTargetNumber(number);
        if (count > 0) {
            addDropItem(resultDropData->getType(), count, resultDropData->getDropperNumber(), number);
        }
    });
}

void BattleDataManager::healDropItems()
{
    forEachCharacter(getCharactersInBattle(), [this](BattleCharacter* character) {
        const int number = static_cast<int>(character->getCharacterNumber());
        const int hp = _dropItem->getTotalCountWithTypeAndCollectorNumber(number, 1);
        if (hp > 0) {
            character->recoverByDropItem(hp, 1);
        }
        const int mp = _dropItem->getTotalCountWithTypeAndCollectorNumber(number, 2);
        if (mp > 0) {
            character->chargeMPByDropItem(mp, 2);
        }
    });
}

void BattleDataManager::clearDropItem()
{
    _dropItem->clear();
}

BattleDataManager::DropItemConfig BattleDataManager::getDropItemConfigByType(int type)
{
    for (const DropItemConfig& config : _dropItemConfigs) {
        if (config.itemType == type) {
            return config;
        }
    }
    return {};
}

bool BattleDataManager::isDropItemFromCharacter(BattleCharacter* character, int type)
{
    if (character == nullptr) {
        return false;
    }
    DropItemConfig config = getDropItemConfigByType(type);
    // An unknown type gets a default config from getDropItemConfigByType(), and an itemType of 0
    // is the sign of it. A real type must therefore not be 0; the configs start at 1.
    if (config.itemType == 0) {
        return false;
    }
    return character->isUnit() ? config.fromUnits : config.fromEnemies;
}

// ---- temporary resources ----------------------------------------------------------------------

void BattleDataManager::copyCharacterAtlasFiles(BattleCharacter* character)
{
    if (character == nullptr) {
        return;
    }
    engine::Array* characters = engine::Array::create();
    characters->addObject(character);
    ResourcesManager::sharedManager()->copyCharacterTextureFiles(characters);
}

void BattleDataManager::copyCharacterAtlasFiles()
{
    engine::Array* characters = getAllCharactersOfStage();
    if (characters->count() > 0) {
        ResourcesManager::sharedManager()->copyCharacterTextureFiles(characters);
    }
}

void BattleDataManager::copyCharacterMotionFiles()
{
    engine::Array* characters = getAllCharactersOfStage();
    if (characters->count() > 0) {
        ResourcesManager::sharedManager()->copyCharacterMotionFiles(characters, true);
    }
}

void BattleDataManager::setupTempData()
{
    ResourcesManager* resources = ResourcesManager::sharedManager();
    resources->createDirectoryOfBattleTemp();
    // The folder is made first because the resources of all waves and forms go into it. While
    // units or waves are missing the list is null, and only the folder is made.
    if (engine::Array* characters = getAllCharactersInBattle()) {
        resources->setupMotionResources(characters, MotionResourcesCreator::TEMP_DIR_NUMBER_MOTION_RESOURCE);
    }
}
