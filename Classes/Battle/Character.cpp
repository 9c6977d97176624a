/*
 * Holds a character's record and moves it between dictionaries and members. Set-up converts a
 * dictionary's values and then clamps them; saving writes the members out as strings, and
 * restoring turns such strings back into typed values that set-up can read. All three walk one
 * table of integer keys and member pointers, so an integer added there is covered by each. A next
 * form is a nested Character, handled by recursion with a depth count that bounds the chain. The
 * command list is filled separately from set-up and needs the array that init makes.
 */
#include "Battle/Character.h"

#include "Battle/CharacterCommand.h"
#include "Battle/StatusEffect.h"
#include "Core/Json/DataConverter.h"
#include "Core/Save/SaveData.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

constexpr const char* kTag = "Character";

// The debuff parameters in buff-id order (1 attack .. 4 speed).
constexpr std::array<const char*, 4> kDebuffValueKeys{"dv_atk", "dv_def", "dv_re", "dv_spd"};
constexpr std::array<const char*, 4> kDebuffWaitKeys{"dw_atk", "dw_def", "dw_re", "dw_spd"};
// Float keys every set-up reads and every restore types.
constexpr std::array<const char*, 2> kAlwaysFloatKeys{"spd", "size"};
// Restored only when the saved dictionary has them, whereas "spd" and "size" are written as 0 when
// missing.
constexpr std::array<const char*, 2> kMPKeys{"mp", "mp_max"};
// Copied by the restore as they were saved.
constexpr std::array<const char*, 3> kSizeRateKeys{"hp_bar_w", "hp_bar_h", "at_unit_size"};

void logTooDeep()
{
    engine::Log::warning(kTag, "transformation chain deeper than " +
                                   std::to_string(Character::kTransformationDepthMax) +
                                   " levels; the records below are left out");
}

// A value read from a set-up dictionary: non-positive sizes mean "none".
float positiveOrZero(float value)
{
    return value > 0.0f ? value : 0.0f;
}

} // namespace

// Copies by saving the source and setting a new character up from the restored record, so nested
// forms are duplicated, not shared. Set-up reads neither the commands nor the transformation
// status, so the copy does not take these over. The result is null when the source is null or
// either object cannot be made.
Character* Character::createWithCharacter(Character* source)
{
    if (!source) {
        return nullptr;
    }
    SaveData* save = source->saveData();
    Character* copy = create();
    if (!save || !copy) {
        return nullptr;
    }
    copy->setupWithData(source->restoredLoadData(save->getDataDictionary()));
    return copy;
}

Character::Character() = default;

Character::~Character() = default;

bool Character::init()
{
    // The command methods and the save use this array without a null check, so init must fail when
    // it is missing.
    _commands = engine::Array::create();
    return _commands.get() != nullptr;
}

// The entries point into this very object, so the list is built on each call and must not outlive
// the character. The last value of an entry tells whether set-up reads the key; saving and
// restoring ignore it and handle every entry.
std::vector<Character::IntegerField> Character::integerFields()
{
    std::vector<IntegerField> fields{
        {"m_card_id", &_masterId, true}, {"atk_type", &_attackType, true}, {"hp", &_orgHP, true},
        {"hp_max", &_orgHPMax, true},    {"atk", &_attack, true},          {"def", &_defense, true},
        {"re", &_recovery, true},        {"attribute", &_attribute, true}, {"flee", &_flee, true},
        {"rare", &_rarity, true},        {"cri", &_critical, true},        {"move", &_move, true},
    };
    // Light and darkness (5 and 6) are saved but never read back.
    for (std::size_t i = 0; i < _attackAttributes.size(); ++i) {
        fields.push_back({"atk_atr" + std::to_string(i + 1), &_attackAttributes[i], i < 4});
    }
    // The order fixes the slots: abnormalSlotOf returns 0 to 4 for these same places, so
    // reordering one side alone would make lookups return another ailment's value.
    const std::array<const char*, 5> abnormals{"doku", "mahi", "suimin", "sekika", "chinmoku"};
    for (std::size_t i = 0; i < abnormals.size(); ++i) {
        fields.push_back({std::string("atk_") + abnormals[i], &_attackEffects[i], true});
    }
    for (std::size_t i = 0; i < _defenseAttributes.size(); ++i) {
        fields.push_back({"def_atr" + std::to_string(i + 1), &_defenseAttributes[i], i < 4});
    }
    for (std::size_t i = 0; i < abnormals.size(); ++i) {
        fields.push_back({std::string("def_") + abnormals[i], &_defenseEffects[i], true});
    }
    // These slots must agree with statSlotOf, through which getBuffDefenseByType reads them.
    const std::array<const char*, 4> stats{"atk", "def", "re", "spd"};
    for (std::size_t i = 0; i < stats.size(); ++i) {
        fields.push_back({std::string("def_") + stats[i], &_defenseBuffs[i], true});
    }
    for (std::size_t i = 0; i < _commandMasterIds.size(); ++i) {
        fields.push_back({"m_command_id" + std::to_string(i + 1), &_commandMasterIds[i], true});
    }
    fields.push_back({"is_boss", &_bossFlag, true});
    for (std::size_t i = 0; i < _attackCosts.size(); ++i) {
        fields.push_back({"atk_cost" + std::to_string(i + 1), &_attackCosts[i], true});
    }
    fields.insert(fields.end(), {
                                    {"atk_num", &_attackCountMax, true},
                                    {"point", &_point, true},
                                    {"mana", &_mana, true},
                                    {"drop_item_type", &_dropItemType, true},
                                    {"drop_item_id", &_dropItemId, true},
                                    {"drop_item_rare", &_dropItemRare, true},
                                    {"vs_hp_type", &_hpDisplayType, true},
                                });
    return fields;
}

// ---- set-up ------------------------------------------------------------------------------------

void Character::setupWithData(engine::Dictionary* data)
{
    setupWithData(data, 0);
}

void Character::setupWithData(engine::Dictionary* data, int depth)
{
    // Null data acts as an empty record: most fields fall to 0 or empty text and are then clamped,
    // so attack reads 0 and ends at 1.
    engine::Dictionary* record = data ? data : engine::Dictionary::create();
    _name = DataConverter::toString(record->objectForKey("name"), "");
    _specialBossType = DataConverter::toString(record->objectForKey("sboss_type"), "");
    _friendFlag = DataConverter::toBool(record->objectForKey("is_friend"), false);
    _agility = DataConverter::toFloat(record->objectForKey("spd"), 0.0f);
    _size = DataConverter::toFloat(record->objectForKey("size"), 0.0f);
    _orgMP = DataConverter::toFloat(record->objectForKey("mp"), 0.0f);
    _orgMPMax = DataConverter::toFloat(record->objectForKey("mp_max"), 0.0f);
    for (const IntegerField& field : integerFields()) {
        // A field not marked for set-up keeps the value it had.
        if (field.setUp) {
            *field.member = DataConverter::toInt(record->objectForKey(field.key), 0);
        }
    }
    setupCommandPatterns(record);
    // A debuff parameter the dictionary does not name keeps its value.
    for (std::size_t i = 0; i < kDebuffValueKeys.size(); ++i) {
        if (record->hasKey(kDebuffValueKeys[i])) {
            _debuffValues[i] = DataConverter::toInt(record->objectForKey(kDebuffValueKeys[i]), 0);
        }
        if (record->hasKey(kDebuffWaitKeys[i])) {
            _debuffWaits[i] = DataConverter::toFloat(record->objectForKey(kDebuffWaitKeys[i]), 0.0f);
        }
    }
    setupTransformation(record, depth);
    _hpBarSizeRate = {positiveOrZero(DataConverter::toFloat(record->objectForKey("hp_bar_w"), 0.0f)),
                      positiveOrZero(DataConverter::toFloat(record->objectForKey("hp_bar_h"), 0.0f))};
    _atUnitSizeRate = positiveOrZero(DataConverter::toFloat(record->objectForKey("at_unit_size"), 0.0f));
    // Clamping comes last because everything above is stored as read.
    applyClamps();
}

void Character::setupCommandPatterns(engine::Dictionary* data)
{
    // Clearing first means that a record without patterns leaves the character with none, even
    // when it is set up a second time.
    _commandPatterns.clear();
    auto* patterns = DataConverter::toDictionaryObject(data->objectForKey("command_pattern"));
    if (!patterns) {
        return;
    }
    for (const auto& [key, value] : *patterns) {
        // The dictionary key is the turn as text, wrapped because the converter takes an object:
        // key "3" with value "10,11" becomes turn 3 with those ids. A key that does not convert to
        // a positive turn is dropped, as is an empty id list.
        const int turn = DataConverter::toInt(engine::String::create(key), 0);
        std::string ids = DataConverter::toString(value, "");
        if (turn > 0 && !ids.empty()) {
            _commandPatterns.push_back({turn, std::move(ids)});
        }
    }
}

void Character::setupTransformation(engine::Dictionary* data, int depth)
{
    _transformationCommandId = DataConverter::toInt(data->objectForKey("transformation_command_id"), 0);
    auto* transformation = DataConverter::toDictionaryObject(data->objectForKey("transformation"));
    // A record without a nested form leaves an earlier one in place; only the command id above is
    // overwritten.
    if (!transformation) {
        return;
    }
    _transformation.reset();
    // The depth counts from 0 at the outermost record, so the test asks whether the next level
    // still fits. With a limit of 3, levels 0, 1 and 2 are built and level 2 refuses a further
    // one. The old form is already dropped by then.
    if (depth + 1 >= kTransformationDepthMax) {
        logTooDeep();
        return;
    }
    Character* next = create();
    if (next) {
        next->setupWithData(transformation, depth + 1);
        _transformation = next;
    }
}

// Runs once per set-up level, so nested forms are clamped too. HP and MP are left as read.
void Character::applyClamps()
{
    _attack = validationAttack(_attack);
    _defense = validationDefense(_defense);
    _recovery = validationRecovery(_recovery);
    _agility = validationAgility(_agility);
    _size = validationSize(_size);
    _move = validationMove(_move);
    for (int& cost : _attackCosts) {
        cost = validationAttackCost(cost);
    }
    _attackCountMax = validationAttackCountMax(_attackCountMax);
    // Every character can at least use its first command.
    if (_commandMasterIds[0] < 1) {
        _commandMasterIds[0] = 1;
    }
}

// Overwrites only HP, MP, the attack costs and the attack count; the other fields keep what set-up
// gave them.
void Character::setupForTest()
{
    _orgHP = 999999;
    _orgHPMax = 999999;
    _orgMP = 100.0f;
    _orgMPMax = 100.0f;
    _attackCosts.fill(10);
    _attackCountMax = 1;
}

// ---- commands ----------------------------------------------------------------------------------

void Character::setupCommands(engine::Array* commands)
{
    // The list is emptied before the argument is read, so the caller must pass an array other than
    // the character's own. Objects that are not commands are skipped.
    _commands->removeAllObjects();
    if (commands) {
        for (engine::Ref* item : *commands) {
            auto* command = dynamic_cast<CharacterCommand*>(item);
            if (!command) {
                continue;
            }
            // A blank of the battle's command table is shared; the character gets a blank of its own.
            _commands->addObject(command->getID() == CharacterCommand::kBlankID ? CharacterCommand::createBlank()
                                                                                : command);
        }
    }
    // Null and empty input both end with the default command as the only entry.
    if (!commands || commands->count() == 0) {
        _commands->addObject(CharacterCommand::createDefault());
    }
}

void Character::setCommands(engine::Array* commands)
{
    // Unlike setupCommands, empty input leaves the current commands alone, and blanks are taken
    // over as they are instead of being replaced.
    if (!commands || commands->count() == 0) {
        return;
    }
    _commands->removeAllObjects();
    _commands->addObjectsFromArray(commands);
}

CharacterCommand* Character::getCommandByID(int id) const
{
    // The first match wins, so asking for the blank id gives the first blank in the list.
    for (engine::Ref* item : *_commands) {
        auto* command = dynamic_cast<CharacterCommand*>(item);
        if (command && command->getID() == id) {
            return command;
        }
    }
    return nullptr;
}

// ---- debuffs -----------------------------------------------------------------------------------

namespace {

// The place of a stat buff id (1 attack .. 4 speed) in the record's per-stat lists; -1 for others.
int statSlotOf(int buffId)
{
    // Relies on the four ids being consecutive: speed, 4, gives slot 3, the last of the four.
    return buffId >= StatusEffect::Buff::ATTACK && buffId <= StatusEffect::Buff::SPEED
               ? buffId - StatusEffect::Buff::ATTACK
               : -1;
}

// The place of a harmful abnormal id in the record's per-abnormal lists (poison, paralysis,
// sleep, petrify, silence); -1 for regene and others.
int abnormalSlotOf(int abnormalId)
{
    // The first four ids are taken as consecutive and become offsets from poison; silence has its
    // slot set by hand.
    switch (abnormalId) {
    case StatusEffect::Abnormal::POISON:
    case StatusEffect::Abnormal::PARALYSIS:
    case StatusEffect::Abnormal::SLEEP:
    case StatusEffect::Abnormal::PETRIFY:
        return abnormalId - StatusEffect::Abnormal::POISON;
    case StatusEffect::Abnormal::SILENCE:
        return 4;
    default:
        return -1;
    }
}

} // namespace

float Character::getDeBuffWaitByType(int buffId) const
{
    const int slot = statSlotOf(buffId);
    // The sign is tested before the cast, since -1 as an unsigned index would point far outside
    // the array.
    return slot < 0 ? 0.0f : _debuffWaits[static_cast<std::size_t>(slot)];
}

int Character::getDeBuffValueByType(int buffId) const
{
    const int slot = statSlotOf(buffId);
    return slot < 0 ? 0 : _debuffValues[static_cast<std::size_t>(slot)];
}

int Character::getBuffDefenseByType(int buffId) const
{
    const int slot = statSlotOf(buffId);
    // A negative stored defense reads as 0 here, while the debuff values above are returned as
    // stored.
    return slot < 0 ? 0 : std::max(_defenseBuffs[static_cast<std::size_t>(slot)], 0);
}

int Character::getAbnormalDefenseByType(int abnormalId) const
{
    const int slot = abnormalSlotOf(abnormalId);
    return slot < 0 ? 0 : std::max(_defenseEffects[static_cast<std::size_t>(slot)], 0);
}

// ---- command patterns --------------------------------------------------------------------------

int Character::getPatternCycleTurnForPvP() const
{
    // With patterns set, the cycle is their number: three patterns make a cycle of 3, and
    // getCommandPatternByExecuteTurn then looks up turns 1 to 3 only. Without patterns the
    // ordinary cycle applies.
    return isSetCommandPatterns() ? static_cast<int>(_commandPatterns.size()) : getPatternCycleTurn();
}

void Character::getCommandPatternByExecuteTurn(CommandPattern& out, int turn, int cycle) const
{
    // The output is reset first, so unusable input or a turn without a pattern leaves a default
    // one rather than the caller's old value.
    out = CommandPattern{};
    if (!isSetCommandPatterns() || turn <= 0 || cycle <= 0) {
        return;
    }
    // Turns count from 1, so a remainder of 0 stands for the last turn of the cycle: with a cycle
    // of 3, turn 7 wants pattern 1 and turn 6 wants pattern 3.
    const int remainder = turn % cycle;
    const int wanted = remainder == 0 ? cycle : remainder;
    // The search goes by turn, not by index, because the patterns lie in the order the dictionary
    // gave them.
    for (const CommandPattern& pattern : _commandPatterns) {
        if (pattern.executeTurn == wanted) {
            out = pattern;
            return;
        }
    }
}

void Character::convertCommandPatternIdsToInt(std::vector<int>& out, const CommandPattern& pattern)
{
    out.clear();
    if (pattern.commandIds.empty()) {
        return;
    }
    std::vector<std::string> pieces;
    DataConverter::splitString(pieces, pattern.commandIds, ",");
    for (const std::string& piece : pieces) {
        // Empty pieces are skipped, so "10,,12" gives 10 and 12. Order and repeats are kept, and a
        // piece that does not start with a number becomes 0.
        if (!piece.empty()) {
            out.push_back(std::atoi(piece.c_str()));
        }
    }
}

void Character::createIdsFromCommands(std::vector<int>& out, engine::Array* commands)
{
    // Ids follow the order of the array, with blanks and repeats kept.
    out.clear();
    if (!commands) {
        return;
    }
    for (engine::Ref* item : *commands) {
        if (auto* command = dynamic_cast<CharacterCommand*>(item)) {
            out.push_back(command->getID());
        }
    }
}

// ---- transformation ----------------------------------------------------------------------------

bool Character::isTransform() const
{
    // True once a next form exists and its status is no longer pending; without a next form the
    // status does not matter.
    return _transformation && !isTransformationStatus(TRANSFORMATION_STATUS_PENDING);
}

bool Character::hasTransformationCommandID() const
{
    // Both 0 and -1 mean no command; set-up stores 0 when the key is missing.
    return _transformationCommandId != 0 && _transformationCommandId != -1;
}

// ---- clamps ------------------------------------------------------------------------------------

int Character::validationAttack(int value)
{
    return std::clamp(value, 1, 9999);
}

int Character::validationDefense(int value)
{
    return std::clamp(value, 1, 9999);
}

int Character::validationRecovery(int value)
{
    return std::clamp(value, 1, 9999);
}

int Character::validationHP(int value)
{
    // The upper bound is the largest int, so in effect only negative values change, to 0.
    return std::clamp(value, 0, INT_MAX);
}

int Character::validationMove(int value)
{
    return std::clamp(value, 1, 2);
}

int Character::validationAttackCost(int value)
{
    return std::clamp(value, 1, 100);
}

int Character::validationAttackCountMax(int value)
{
    // There is a floor but no ceiling.
    return std::max(value, 1);
}

float Character::validationAgility(float value)
{
    // Agility may be negative, unlike the other stats: -50 passes unchanged, while 200 becomes
    // 140.
    return std::clamp(value, -9999.0f, 140.0f);
}

float Character::validationSize(float value)
{
    return std::clamp(value, 0.0f, 100.0f);
}

// ---- save records ------------------------------------------------------------------------------

SaveData* Character::saveData()
{
    SaveData* save = SaveData::create(kSaveName);
    if (!save) {
        return nullptr;
    }
    // Saving starts at depth 0; nested forms go through savedDictionary directly so that the count
    // carries on.
    save->setData(savedDictionary(0));
    return save;
}

engine::Dictionary* Character::savedDictionary(int depth)
{
    engine::Dictionary* data = engine::Dictionary::create();
    for (const IntegerField& field : integerFields()) {
        data->setObject(DataConverter::toStringObject(*field.member), field.key);
    }
    // Replaces the raw member that the loop stored under the same key with what the getter
    // returns, so it has to come after the loop.
    data->setObject(DataConverter::toStringObject(getAttribute()), "attribute");
    for (std::size_t i = 0; i < kDebuffValueKeys.size(); ++i) {
        data->setObject(DataConverter::toStringObject(_debuffValues[i]), kDebuffValueKeys[i]);
        data->setObject(DataConverter::toStringObject(_debuffWaits[i]), kDebuffWaitKeys[i]);
    }
    data->setObject(DataConverter::toStringObject(_transformationCommandId), "transformation_command_id");
    data->setObject(DataConverter::toStringObject(static_cast<int>(_transformationStatus)), "transformation_status");
    const std::pair<const char*, float> floats[] = {
        {"mp", _orgMP},
        {"mp_max", _orgMPMax},
        {"spd", _agility},
        {"size", _size},
        {"hp_bar_w", _hpBarSizeRate.width},
        {"hp_bar_h", _hpBarSizeRate.height},
        {"at_unit_size", _atUnitSizeRate},
    };
    for (const auto& [key, value] : floats) {
        data->setObject(DataConverter::toStringObject(value), key);
    }
    data->setObject(DataConverter::toStringObject(_friendFlag), "is_friend");
    data->setObject(DataConverter::toStringObject(_name), "name");
    data->setObject(DataConverter::toStringObject(_specialBossType), "sboss_type");
    // Without patterns the key is left out, which restoring and set-up both take as none.
    if (isSetCommandPatterns()) {
        engine::Dictionary* patterns = engine::Dictionary::create();
        for (const CommandPattern& pattern : _commandPatterns) {
            // Mirrors setupCommandPatterns, with the turn as key and the ids as value; one turn
            // can therefore hold only one entry.
            patterns->setObject(DataConverter::toStringObject(pattern.commandIds), std::to_string(pattern.executeTurn));
        }
        data->setObject(patterns, "command_pattern");
    }
    engine::Array* commands = engine::Array::create();
    for (engine::Ref* item : *_commands) {
        auto* command = dynamic_cast<CharacterCommand*>(item);
        SaveData* saved = command ? command->saveData() : nullptr;
        if (saved) {
            // The plain dictionary is stored, not the SaveData around it, because restoring looks
            // for dictionaries in this list. Entries that give no record are skipped.
            commands->addObject(saved->getDataDictionary());
        }
    }
    data->setObject(commands, "commands");
    if (_transformation) {
        // A chain is never deeper than set-up allows, but the save keeps to the same bound.
        if (depth + 1 >= kTransformationDepthMax) {
            logTooDeep();
        } else {
            data->setObject(_transformation->savedDictionary(depth + 1), "transformation");
        }
    }
    return data;
}

SaveData* Character::saveDataFast()
{
    // No record is made here, so a caller always gets null and has to handle it.
    return nullptr;
}

engine::Dictionary* Character::restoredLoadData(engine::Dictionary* saved)
{
    return restoredDictionary(saved, 0);
}

engine::Dictionary* Character::restoredDictionary(engine::Dictionary* saved, int depth)
{
    // A missing record restores like an empty one. The result is a new dictionary, and neither the
    // saved one nor this character is changed.
    engine::Dictionary* from = saved ? saved : engine::Dictionary::create();
    engine::Dictionary* data = engine::Dictionary::create();
    for (const char* key : {"name", "sboss_type"}) {
        if (from->hasKey(key)) {
            data->setObject(engine::String::create(DataConverter::toString(from->objectForKey(key), "")), key);
        }
    }
    data->setObject(engine::Bool::create(DataConverter::toBool(from->objectForKey("is_friend"), false)), "is_friend");
    for (const char* key : kAlwaysFloatKeys) {
        data->setObject(engine::Float::create(DataConverter::toFloat(from->objectForKey(key), 0.0f)), key);
    }
    std::vector<std::string> integerKeys;
    // Only the keys are used here, not the member pointers; keys that set-up skips are typed as
    // well, with 0 for a missing one.
    for (const IntegerField& field : integerFields()) {
        integerKeys.push_back(field.key);
    }
    integerKeys.insert(integerKeys.end(), {"transformation_command_id", "transformation_status"});
    for (const std::string& key : integerKeys) {
        data->setObject(engine::Integer::create(DataConverter::toInt(from->objectForKey(key), 0)), key);
    }
    if (auto* patterns = DataConverter::toDictionaryObject(from->objectForKey("command_pattern"))) {
        // The copy is a container of its own, so adding or removing patterns in the result leaves
        // the saved record alone.
        data->setObject(patterns->shallowCopy(), "command_pattern");
    }
    engine::Array* commands = engine::Array::create();
    if (auto* savedCommands = DataConverter::toArrayObject(from->objectForKey("commands"))) {
        // One command object converts all the saved commands in turn; if it cannot be made, the
        // list stays empty.
        CharacterCommand* restorer = CharacterCommand::create();
        for (engine::Ref* item : *savedCommands) {
            if (auto* command = DataConverter::toDictionaryObject(item); command && restorer) {
                commands->addObject(restorer->restoredLoadData(command));
            }
        }
    }
    // setupWithData does not read this key; a character gets its commands through setupCommands or
    // setCommands.
    data->setObject(commands, "commands");
    for (const char* key : kMPKeys) {
        if (from->hasKey(key)) {
            data->setObject(engine::Float::create(DataConverter::toFloat(from->objectForKey(key), 0.0f)), key);
        }
    }
    // A missing debuff key must stay missing: set-up keeps the current value for it, and a 0
    // written here would overwrite that value.
    for (std::size_t i = 0; i < kDebuffValueKeys.size(); ++i) {
        if (from->hasKey(kDebuffValueKeys[i])) {
            data->setObject(engine::Integer::create(DataConverter::toInt(from->objectForKey(kDebuffValueKeys[i]), 0)),
                            kDebuffValueKeys[i]);
        }
        if (from->hasKey(kDebuffWaitKeys[i])) {
            data->setObject(engine::Float::create(DataConverter::toFloat(from->objectForKey(kDebuffWaitKeys[i]), 0.0f)),
                            kDebuffWaitKeys[i]);
        }
    }
    if (auto* transformation = DataConverter::toDictionaryObject(from->objectForKey("transformation"))) {
        // The same bound as in set-up and saving, so a saved chain that is too deep is cut here
        // and cannot drive the recursion on.
        if (depth + 1 >= kTransformationDepthMax) {
            logTooDeep();
        } else {
            data->setObject(restoredDictionary(transformation, depth + 1), "transformation");
        }
    }
    for (const char* key : kSizeRateKeys) {
        // These values are shared with the saved dictionary and stay in their saved type, often
        // text; set-up converts them to floats.
        if (engine::Ref* value = from->objectForKey(key)) {
            data->setObject(value, key);
        }
    }
    return data;
}

engine::Dictionary* Character::restoredLoadDataFast(engine::Dictionary*, engine::Dictionary* setup)
{
    // The saved record is ignored, and the caller gets the set-up dictionary itself, not a copy.
    return setup;
}

std::string Character::description()
{
    std::string text = "Character :: description {\n";
    SaveData* save = saveData();
    engine::Dictionary* data = save ? save->getDataDictionary() : nullptr;
    if (data) {
        for (const auto& [key, value] : *data) {
            // Only values held as strings are printed, so the commands, the patterns and a nested
            // form are left out. A failed save gives just the opening and closing lines.
            if (auto* item = dynamic_cast<engine::String*>(value)) {
                text += "  " + key + " = " + item->getString() + "\n";
            }
        }
    }
    return text + "}\n";
}
