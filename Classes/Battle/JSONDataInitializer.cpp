/*
 * Turns the saved battle-start document into a dictionary of set-up parts, one queued key per call
 * of execute(). loadRoot() fills _root and creates _loadedData; the part loaders read from the
 * first, store into the second, and return quietly while either is null. Two cross-checks look
 * back at parts stored earlier, so the stage must be read before the waves and the commands before
 * the units. A refused part goes through failed(), which empties the queue and changes the step,
 * while trouble writing the side files is just logged.
 */
#include "Battle/JSONDataInitializer.h"

#include "Battle/BattleClearTimeSource.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleFormationSource.h"
#include "Battle/CharacterCommand.h"
#include "Battle/Step/BStepID.h"
#include "Battle/System.h"
#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "Core/Save/PreparedRandom.h"
#include "Core/Save/SaveData.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"

#include <set>
#include <string>

namespace {

constexpr const char* kTag = "JSONDataInitializer";
// The quest whose clear is the third of the opening quests; the store review is asked after it.
constexpr const char* kQuestThreeStageId = "11101110103";

// Null when there is no battle system; the callers treat that like a conversion that gave nothing,
// so it ends in the same failure.
BattleDataManager* dataManager()
{
    Battle::System* system = Battle::System::sharedSystem();
    return system != nullptr ? system->getDataManager() : nullptr;
}

} // namespace

JSONDataInitializer::~JSONDataInitializer() = default;

bool JSONDataInitializer::init()
{
    if (!OrderProcessor::init()) {
        return false;
    }
    // The part keys have to be queued after this one, since a part loader that runs without a root
    // returns without storing anything or failing.
    addWithKeys({PROCESS_KEY_LOAD});
    return true;
}

void JSONDataInitializer::execute()
{
    // One waiting entry is handled per call, so the work is spread over as many calls as there are
    // keys.
    Process* process = getProcessOfStandBy();
    if (process == nullptr) {
        return;
    }
    // A failure clears the list, which ends the entry: it is finished and its name copied first.
    const std::string key = process->name;
    process->status = PROCESS_STATUS_FINISHED;
    if (key == PROCESS_KEY_LOAD) {
        loadRoot();
    } else if (key == "stage_data_dic") {
        loadStage();
    } else if (key == "commands") {
        loadCommands();
    } else if (key == "battles") {
        loadBattles();
    } else if (key == "mys") {
        loadUnits();
    } else if (key == BattleFormationSource::FILE_NAME) {
        loadFormation();
    } else if (key == BattleClearTimeSource::FILE_NAME) {
        loadClearTime();
    } else if (key == PreparedRandom::kFileName) {
        prepareRandom();
    }
}

void JSONDataInitializer::loadRoot()
{
    SaveData* file = SaveData::create(BattleDataManager::kBattleJsonFileName);
    // A file object with no file behind it is turned into null, so one check covers both cases and
    // the log tells an absent file from an unreadable document.
    if (!validate(file != nullptr && file->isExist() ? file : nullptr, "Load stage data is null.")) {
        return;
    }
    // The data manager reads the document as it keeps it: a text that does not parse, or a reply
    // the server did not accept ("error_cd" other than 0), gives no root.
    BattleDataManager* manager = dataManager();
    KWJSON* root = manager != nullptr ? manager->loadBattleJson() : nullptr;
    if (!validate(root, "Json root is null.")) {
        return;
    }
    _root = root;
    // A fresh dictionary for each root, so parts of a document read earlier do not mix with the
    // new ones.
    _loadedData = engine::Dictionary::create();
}

void JSONDataInitializer::loadStage()
{
    if (_root.get() == nullptr || _loadedData.get() == nullptr) {
        return;
    }
    BattleDataManager* manager = dataManager();
    engine::Dictionary* stage = manager != nullptr ? manager->createStageDataWithJSON(_root.get()) : nullptr;
    if (!validate(stage, "Stage data is null.")) {
        return;
    }
    auto* stageId = dynamic_cast<engine::String*>(stage->objectForKey("m_quest_stage_id"));
    // A missing id, or one that is not a string object, counts as another quest: the flag is then
    // set to false instead of keeping the value of an earlier battle.
    const bool questThree = stageId != nullptr && stageId->getString() == kQuestThreeStageId;
    engine::UserDefault::getInstance()->setBoolForKey("questThree", questThree);
    engine::UserDefault::getInstance()->flush();
    _loadedData->setObject(stage, "stage_data_dic");
}

void JSONDataInitializer::loadCommands()
{
    // An empty command list passes here, but checkUnitCommands() then refuses any unit that has
    // character data.
    loadPart("commands", "Json commands is null.", "Commands data is null.", false,
             [](BattleDataManager* manager, KWJSON* part) { return manager->createCommandsDataWithJSON(part); });
}

void JSONDataInitializer::loadBattles()
{
    // A battle without a wave has nothing to fight.
    loadPart(
        "battles", "Json battles is null.", "Battle & Enemies data is null.", true,
        [](BattleDataManager* manager, KWJSON* part) { return manager->createBattlesAndEnemiesDataWithJSON(part); });
    // This runs after a failed loadPart() too; if no waves were stored, the check returns without
    // failing a second time.
    checkBattleCount();
}

void JSONDataInitializer::checkBattleCount()
{
    if (_loadedData.get() == nullptr) {
        return;
    }
    auto* stage = dynamic_cast<engine::Dictionary*>(_loadedData->objectForKey("stage_data_dic"));
    auto* waves = dynamic_cast<engine::Array*>(_loadedData->objectForKey("battles"));
    if (stage == nullptr || waves == nullptr) {
        return;
    }
    // The stage's wave count steers the whole battle (the wave shown, the next wave, the end): one
    // that does not match the waves would walk past them or end before them, so the document is
    // refused as unreadable.
    const int count = DataConverter::toInt(stage->objectForKey("battle_count"), -1);
    if (count != static_cast<int>(waves->count())) {
        failed("The battle count does not match the waves.");
    }
}

void JSONDataInitializer::loadUnits()
{
    // Nor one without a unit.
    loadPart("mys", "Json units is null.", "Units data is null.", true,
             [](BattleDataManager* manager, KWJSON* part) { return manager->createCharactersDataWithJSON(part); });
    checkUnitCommands();
}

void JSONDataInitializer::checkUnitCommands()
{
    if (_loadedData.get() == nullptr) {
        return;
    }
    auto* commands = dynamic_cast<engine::Array*>(_loadedData->objectForKey("commands"));
    auto* units = dynamic_cast<engine::Array*>(_loadedData->objectForKey("mys"));
    if (commands == nullptr || units == nullptr) {
        return;
    }
    // The ids are gathered once, so each slot below is a set lookup. An entry whose id falls back
    // to kBlankID helps no unit, because that id is ruled out below.
    std::set<int> known;
    for (engine::Ref* command : *commands) {
        if (auto* entry = dynamic_cast<engine::Dictionary*>(command)) {
            known.insert(DataConverter::toInt(entry->objectForKey("id"), CharacterCommand::kBlankID));
        }
    }
    // A unit none of whose commands the battle knows could never act, and the battle would walk
    // on for ever; its first slot counts as command 1 when empty, as the unit reads it.
    for (engine::Ref* unit : *units) {
        auto* record = dynamic_cast<engine::Dictionary*>(unit);
        auto* entry = record != nullptr ? dynamic_cast<engine::Dictionary*>(record->objectForKey("character_data"))
                                        : nullptr;
        // A record without character data is passed over, not refused.
        if (entry == nullptr) {
            continue;
        }
        bool usable = false;
        // The loop stops at the first usable slot. Take slots 0, 0, 7 and no blank id among them:
        // with commands 1 and 7 known, slot 1 passes because its 0 is read as 1; with only 7
        // known, the unit passes at slot 3.
        for (int slot = 1; slot <= 10 && !usable; ++slot) {
            int id = DataConverter::toInt(entry->objectForKey("m_command_id" + std::to_string(slot)), 0);
            if (slot == 1 && id < 1) {
                id = 1;
            }
            usable = id != CharacterCommand::kBlankID && known.count(id) > 0;
        }
        if (!usable) {
            failed("A unit has no command the battle knows.");
            // One refusal is enough: returning here keeps failed() from running again for the next
            // unit.
            return;
        }
    }
}

// The shared path of the array parts: look up the member, convert it through the data manager,
// then store it. Nothing is stored unless both checks pass, so a key stored here stands for a
// converted part.
template <typename Convert>
void JSONDataInitializer::loadPart(const char* key, const char* missingMessage, const char* emptyMessage,
                                   bool needsEntries, Convert convert)
{
    if (_root.get() == nullptr || _loadedData.get() == nullptr) {
        return;
    }
    KWJSON* part = _root->getArrayByKey(key);
    if (!validate(part, missingMessage)) {
        return;
    }
    BattleDataManager* manager = dataManager();
    engine::Array* converted = manager != nullptr ? convert(manager, part) : nullptr;
    // An empty array is turned into null so that it takes the same failure path as a conversion
    // that gave nothing.
    if (converted != nullptr && needsEntries && converted->count() == 0) {
        converted = nullptr;
    }
    if (!validate(converted, emptyMessage)) {
        return;
    }
    _loadedData->setObject(converted, key);
}

void JSONDataInitializer::loadFormation()
{
    // The formation is optional: without its member the step ends with nothing written and no
    // failure. A write that fails does not stop the load either.
    if (_root.get() == nullptr || _root->getArrayByKey(BattleFormationSource::JSON_KEY) == nullptr) {
        return;
    }
    if (!BattleFormationSource(_root.get()).save()) {
        engine::Log::warning(kTag, "the formation file could not be written; the battle uses its default places");
    }
}

void JSONDataInitializer::loadClearTime()
{
    // Optional in the same way as the formation, so a missing member or a failed write leaves the
    // rest of the queue alone.
    if (_root.get() == nullptr || _root->getArrayByKey(BattleClearTimeSource::JSON_KEY) == nullptr) {
        return;
    }
    if (!BattleClearTimeSource(_root.get()).save()) {
        engine::Log::warning(kTag, "the clear-time file could not be written; the battle shows no best time");
    }
}

void JSONDataInitializer::prepareRandom()
{
    PreparedRandom* random = PreparedRandom::getInstance();
    random->load();
    if (!random->save()) {
        engine::Log::warning(kTag, "the prepared random list could not be written; a resumed battle draws anew");
    }
}

// Takes an untyped pointer so that files, JSON nodes and converted containers share one check. A
// caller must return when it gives false, because the queue has been cleared by then.
bool JSONDataInitializer::validate(const void* object, const char* message)
{
    if (object != nullptr) {
        return true;
    }
    failed(message);
    return false;
}

void JSONDataInitializer::failed(const char* message)
{
    engine::Log::warning(kTag, message);
    // The remaining keys are dropped even when there is no battle system; only the step change
    // needs one.
    clearAll();
    if (Battle::System* system = Battle::System::sharedSystem()) {
        system->changeStep(BStepID::FAILED_LOAD_DATA);
    }
}
