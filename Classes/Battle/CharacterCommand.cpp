/*
 * Holds one battle command's record and expands its comma-separated effect texts into a list of
 * effects that the rest of the battle can query. Three tables of key and member pairs drive
 * resetting, saving, restoring and set-up, so those steps agree on keys and types. A save is a
 * dictionary of texts; restoring turns it into a typed dictionary, which set-up then reads. The
 * effect list itself is never saved: set-up rebuilds it from the status, value, turn and
 * percentage texts, so a change to those texts reaches the list only when the effects are
 * initialised again.
 */
#include "Battle/CharacterCommand.h"

#include "Battle/StatusEffect.h"
#include "Core/Json/DataConverter.h"
#include "Core/Save/SaveData.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <cstdlib>

namespace {

// The pieces of a comma-separated text; an empty text has none (a trailing "," still gives a final
// empty piece).
std::vector<std::string> piecesOf(const std::string& text)
{
    std::vector<std::string> pieces;
    if (!text.empty()) {
        DataConverter::splitString(pieces, text, ",");
    }
    return pieces;
}

// The inverse of splitting: the separator must stay the "," that piecesOf cuts at, because the
// joined text is stored in _status and split again.
std::string joined(const std::vector<std::string>& items)
{
    std::string out;
    DataConverter::implodeString(out, items, ",");
    return out;
}

} // namespace

// A member listed in one of these tables takes part in reset, save, restore and set-up at once;
// one left out is skipped by all four. The table is built on the first call and shared by all
// commands, which works because it holds member pointers, not addresses inside one object.
const std::vector<CharacterCommand::Field<float>>& CharacterCommand::floatFields()
{
    static const std::vector<Field<float>> fields{
        {"wait", &CharacterCommand::_wait},
        {"wait_back", &CharacterCommand::_waitBack},
    };
    return fields;
}

// The keys are both the set-up keys and the save keys, so renaming one makes existing saves read
// as 0 for that field.
const std::vector<CharacterCommand::Field<int>>& CharacterCommand::integerFields()
{
    static const std::vector<Field<int>> fields{
        {"id", &CharacterCommand::_id},
        {"effect_file_id", &CharacterCommand::_effectFileId},
        {"kind", &CharacterCommand::_kind},
        {"type", &CharacterCommand::_type},
        {"lv", &CharacterCommand::_level},
        {"target", &CharacterCommand::_target},
        {"num", &CharacterCommand::_exeCount},
        {"atk_sum", &CharacterCommand::_attack},
        {"atk", &CharacterCommand::_attackOfOne},
        {"attribute", &CharacterCommand::_attribute},
        {"is_special", &CharacterCommand::_specialFlag},
        {"cost", &CharacterCommand::_cost},
        {"damage", &CharacterCommand::_fixedDamage},
        {"not_use_flg", &CharacterCommand::_notUseFlag},
    };
    return fields;
}

// The effect lists "buf", "turn", "per" and "status" are kept as raw text here; their entries
// correspond by position.
const std::vector<CharacterCommand::Field<std::string>>& CharacterCommand::textFields()
{
    static const std::vector<Field<std::string>> fields{
        {"name", &CharacterCommand::_name},       {"idling", &CharacterCommand::_idling},
        {"buf", &CharacterCommand::_buf},         {"turn", &CharacterCommand::_turn},
        {"per", &CharacterCommand::_per},         {"status", &CharacterCommand::_status},
        {"message", &CharacterCommand::_message},
    };
    return fields;
}

CharacterCommand* CharacterCommand::createDefault()
{
    CharacterCommand* command = create();
    if (command) {
        command->initDefault();
    }
    return command;
}

CharacterCommand* CharacterCommand::createBlank()
{
    CharacterCommand* command = create();
    if (command) {
        command->initBlank();
    }
    return command;
}

// Gives only an id and a name. Set-up reads the remaining numbers as 0, and the effect file id,
// being below 1, then takes the command id, which is the same kBlankID that initBlank stores.
engine::Dictionary* CharacterCommand::createBlankMasterData()
{
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::Integer::create(kBlankID), "id");
    // The spelling is the one the battle has always stored.
    data->setObject(engine::String::create("Blanc command"), "name");
    return data;
}

// Saves the current members, not the original record: an effect file id filled in by set-up and
// the lists rewritten for a removal command are stored in their final form. Setting up from them
// again gives the same result.
SaveData* CharacterCommand::saveData()
{
    SaveData* save = SaveData::create(kSaveName);
    if (!save) {
        return nullptr;
    }
    engine::Dictionary* data = engine::Dictionary::create();
    for (const auto& field : floatFields()) {
        data->setObject(DataConverter::toStringObject(this->*field.member), field.key);
    }
    for (const auto& field : integerFields()) {
        data->setObject(DataConverter::toStringObject(this->*field.member), field.key);
    }
    for (const auto& field : textFields()) {
        data->setObject(DataConverter::toStringObject(this->*field.member), field.key);
    }
    save->setData(data);
    return save;
}

SaveData* CharacterCommand::saveDataFast()
{
    return nullptr;
}

// Works on keys alone and touches no member, so the command changes only once the returned
// dictionary goes through setupWithData.
engine::Dictionary* CharacterCommand::restoredLoadData(engine::Dictionary* saved)
{
    engine::Dictionary* from = saved ? saved : engine::Dictionary::create();
    engine::Dictionary* data = engine::Dictionary::create();
    for (const auto& field : floatFields()) {
        data->setObject(engine::Float::create(DataConverter::toFloat(from->objectForKey(field.key), 0.0f)), field.key);
    }
    for (const auto& field : integerFields()) {
        data->setObject(engine::Integer::create(DataConverter::toInt(from->objectForKey(field.key), 0)), field.key);
    }
    for (const auto& field : textFields()) {
        const std::string key = field.key;
        // These fallbacks apply only on the restore path; setupWithData itself uses an empty text
        // for a missing name or idling.
        const char* fallback = key == "name" ? "Default" : key == "idling" ? "idling" : "";
        data->setObject(engine::String::create(DataConverter::toString(from->objectForKey(key), fallback)), key);
    }
    return data;
}

// With no quick save to merge, the quick saved dictionary is ignored and the set-up one is handed
// back as the same object, not a copy.
engine::Dictionary* CharacterCommand::restoredLoadDataFast(engine::Dictionary*, engine::Dictionary* setup)
{
    return setup;
}

bool CharacterCommand::init()
{
    return true;
}

// Clears the effects together with the texts they were built from, so no effect of an earlier
// set-up outlives its record.
void CharacterCommand::resetFields()
{
    for (const auto& field : floatFields()) {
        this->*field.member = 0.0f;
    }
    for (const auto& field : integerFields()) {
        this->*field.member = 0;
    }
    for (const auto& field : textFields()) {
        (this->*field.member).clear();
    }
    releaseEffects();
}

void CharacterCommand::initDefault()
{
    // The reset has to come first, as it would wipe the values below. Fields not named here, such
    // as cost and fixed damage, stay 0, and with an empty status text the command has no effects.
    resetFields();
    _name = "Default";
    _id = 1;
    _effectFileId = 1;
    _type = COMMAND_TYPE_ATTACK;
    _target = COMMAND_TARGET_ALONE;
    _kind = COMMAND_KIND_COMMAND;
    _level = 1;
    _wait = 120.0f;
    _waitBack = 3.0f;
    _attack = 100;
    _attackOfOne = 100;
    _exeCount = 1;
    _idling = "idling-attack";
}

void CharacterCommand::initBlank()
{
    resetFields();
    _name = "Blank";
    _id = kBlankID;
    _effectFileId = kBlankID;
    _idling = "idling-attack";
}

// Overwrites every field in the tables, so a command can be set up again without a reset; absent
// keys read as 0 or an empty text.
void CharacterCommand::setupWithData(engine::Dictionary* data)
{
    engine::Dictionary* record = data ? data : engine::Dictionary::create();
    for (const auto& field : floatFields()) {
        this->*field.member = DataConverter::toFloat(record->objectForKey(field.key), 0.0f);
    }
    for (const auto& field : integerFields()) {
        this->*field.member = DataConverter::toInt(record->objectForKey(field.key), 0);
    }
    for (const auto& field : textFields()) {
        this->*field.member = DataConverter::toString(record->objectForKey(field.key), "");
    }
    // Commands without a presentation of their own use the one named after them.
    if (_effectFileId < 1) {
        // This runs after all integers are read, since it needs the final id. For example, id 205
        // with no "effect_file_id" reads 0 and becomes 205; negative values are replaced too.
        _effectFileId = _id;
    }
    // Must come last: the effects depend on the type and on the four list texts read above.
    initEffects();
}

// Replaces whatever status and value lists the record gave, but leaves the turn and percentage
// texts alone. The sign in the value list says which buffs go, 1 for plus and -1 for minus, while
// abnormals carry 0. Both lists must keep the same length and order, because initEffects pairs
// them by position.
void CharacterCommand::resetVariablesForRemovalEffect()
{
    using Buff = StatusEffect::Buff;
    using Abnormal = StatusEffect::Abnormal;
    if (_type == COMMAND_TYPE_DEBUFF) {
        // The target's plus buffs of the five stats, and its regene.
        _status = joined({Buff::CODE_ATTACK, Buff::CODE_DEFENSE, Buff::CODE_RECOVERY, Buff::CODE_SPEED,
                          Buff::CODE_RESIST, Abnormal::CODE_REGENE});
        _buf = "1,1,1,1,1,0";
    } else if (_type == COMMAND_TYPE_STATUS_RECOVERY) {
        // The target's minus buffs of the four stats, and its five harmful abnormals.
        _status =
            joined({Buff::CODE_ATTACK, Buff::CODE_DEFENSE, Buff::CODE_RECOVERY, Buff::CODE_SPEED, Abnormal::CODE_POISON,
                    Abnormal::CODE_PARALYSIS, Abnormal::CODE_SLEEP, Abnormal::CODE_PETRIFY, Abnormal::CODE_SILENCE});
        _buf = "-1,-1,-1,-1,0,0,0,0,0";
    }
}

void CharacterCommand::initEffects()
{
    // The loop below appends, so without this a second set-up would leave the old effects in front
    // of the new ones.
    releaseEffects();
    const bool removal = isRemovalEffect();
    if (removal) {
        resetVariablesForRemovalEffect();
    }
    // The lists are read only after the removal rewrite, which changes the texts behind the first
    // two.
    const std::vector<std::string> statuses = getEffectStatuses();
    const std::vector<int> values = getEffectValues();
    const std::vector<int> turns = getEffectTurns();
    const std::vector<float> percentages = getEffectPercentages();
    // A shorter list repeats the last value it gave (0 before any).
    int value = 0;
    int turn = 0;
    float percentage = 0.0f;
    // The status list decides the number of effects, and surplus values, turns or percentages are
    // ignored. With three statuses, values "20,10", turns "3" and no percentages, the effects get
    // values 20, 10, 10, turns 3, 3, 3 and percentage 0.
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        if (i < values.size()) {
            value = values[i];
        }
        if (i < turns.size()) {
            turn = turns[i];
        }
        if (i < percentages.size()) {
            percentage = percentages[i];
        }
        Effect effect;
        effect.value = value;
        effect.turn = turn;
        effect.percentage = percentage;
        // The flag comes from the command type, so all effects of one command share it and a
        // command never mixes adding and removing.
        effect.removal = removal;
        effect.status = statuses[i];
        // An unknown code still makes an entry, with category none and type id 0, so effect
        // indexes stay in step with the status list.
        getEffectCategoryAndTypeId(effect.category, effect.typeId, effect.status);
        _effects.push_back(effect);
    }
}

// The result holds copies in list order, and whatever the caller had in it is dropped even when
// nothing matches; the return value tells whether anything was found.
bool CharacterCommand::collectEffects(std::vector<Effect>& out, int category, bool removal) const
{
    out.clear();
    for (const Effect& effect : _effects) {
        if (effect.category == category && effect.removal == removal) {
            out.push_back(effect);
        }
    }
    return !out.empty();
}

bool CharacterCommand::getEffects(std::vector<Effect>& out, int category) const
{
    return collectEffects(out, category, false);
}

bool CharacterCommand::getRemovalEffects(std::vector<Effect>& out, int category) const
{
    return collectEffects(out, category, true);
}

// The first effect with the code wins if it is listed twice. When none matches, the output keeps
// its earlier content, unlike the list queries, which clear theirs.
bool CharacterCommand::getEffect(Effect& out, const std::string& code) const
{
    for (const Effect& effect : _effects) {
        if (effect.status == code) {
            out = effect;
            return true;
        }
    }
    return false;
}

// Valid indexes run from 0 to one below the number of effects; outside that range the output is
// left untouched.
bool CharacterCommand::getEffect(Effect& out, int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= _effects.size()) {
        return false;
    }
    out = _effects[static_cast<std::size_t>(index)];
    return true;
}

// Ids keep list order and repeat when a code is listed more than once.
void CharacterCommand::collectTypeIds(std::vector<int>& out, int category) const
{
    out.clear();
    // Only effects that add: a removal command's entries name what it takes away, and counting
    // them would make a damaging debuff add the very buffs it removes.
    for (const Effect& effect : _effects) {
        if (effect.category == category && !effect.removal) {
            out.push_back(effect.typeId);
        }
    }
}

void CharacterCommand::getEffectTypesOfAdditionalBuff(std::vector<int>& out) const
{
    collectTypeIds(out, EFFECT_CATEGORY_BUFF);
}

void CharacterCommand::getEffectTypesOfAdditionalAbnormal(std::vector<int>& out) const
{
    collectTypeIds(out, EFFECT_CATEGORY_ABNORMAL);
}

bool CharacterCommand::isAdditionalBuffEffect() const
{
    std::vector<int> ids;
    getEffectTypesOfAdditionalBuff(ids);
    return !ids.empty();
}

bool CharacterCommand::isAdditionalAbnormalEffect() const
{
    std::vector<int> ids;
    getEffectTypesOfAdditionalAbnormal(ids);
    return !ids.empty();
}

// False for a removal command, whose effects are skipped by both checks.
bool CharacterCommand::isAdditionalEffect() const
{
    return isAdditionalBuffEffect() || isAdditionalAbnormalEffect();
}

// Compares with the status text rather than the built effects, so it makes no difference between
// adding and removing: a removal command answers true for the codes it takes away.
bool CharacterCommand::isEffectStatus(const std::string& code) const
{
    for (const std::string& piece : getEffectStatuses()) {
        if (piece == code) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> CharacterCommand::getEffectStatuses() const
{
    return piecesOf(_status);
}

std::vector<int> CharacterCommand::getEffectValues() const
{
    std::vector<int> values;
    if (!_buf.empty()) {
        DataConverter::splitString(values, _buf, ",");
    }
    return values;
}

std::vector<int> CharacterCommand::getEffectTurns() const
{
    std::vector<int> turns;
    if (!_turn.empty()) {
        DataConverter::splitString(turns, _turn, ",");
    }
    return turns;
}

std::vector<float> CharacterCommand::getEffectPercentages() const
{
    std::vector<float> percentages;
    for (const std::string& piece : piecesOf(_per)) {
        // strtod gives 0 for a piece that does not start with a number, so the piece still holds
        // its place: "12.5,x" becomes 12.5 and 0.
        percentages.push_back(static_cast<float>(std::strtod(piece.c_str(), nullptr)));
    }
    return percentages;
}

// An id of 0 from a conversion means the code is not of that kind. Buffs are tried first, so a
// code known to both would count as a buff. Both outputs are set on every path.
void CharacterCommand::getEffectCategoryAndTypeId(int& category, int& typeId, const std::string& code)
{
    if (int buff = getEffectTypeOfAdditionalBuff(code); buff != 0) {
        category = EFFECT_CATEGORY_BUFF;
        typeId = buff;
        return;
    }
    if (int abnormal = getEffectTypeOfAdditionalAbnormal(code); abnormal != 0) {
        category = EFFECT_CATEGORY_ABNORMAL;
        typeId = abnormal;
        return;
    }
    category = EFFECT_CATEGORY_NONE;
    typeId = 0;
}

int CharacterCommand::getEffectTypeOfAdditionalBuff(const std::string& code)
{
    return StatusEffect::Buff::convertToId(code);
}

int CharacterCommand::getEffectTypeOfAdditionalAbnormal(const std::string& code)
{
    return StatusEffect::Abnormal::convertToId(code);
}

// A debuff counts here and in isRemovalEffect as well: it deals damage and also takes buffs away.
bool CharacterCommand::isAttackType() const
{
    return _type == COMMAND_TYPE_ATTACK || _type == COMMAND_TYPE_DEBUFF || _type == COMMAND_TYPE_ATTACK_PLUS;
}

bool CharacterCommand::isRemovalEffect() const
{
    return _type == COMMAND_TYPE_DEBUFF || _type == COMMAND_TYPE_STATUS_RECOVERY;
}

std::string CharacterCommand::Effect::description() const
{
    // std::to_string writes floats with six decimals, so a percentage of 12.5 appears as
    // 12.500000.
    return "Effect { value = " + std::to_string(value) + ", turn = " + std::to_string(turn) +
           ", category = " + std::to_string(category) + ", type id = " + std::to_string(typeId) +
           ", percentage = " + std::to_string(percentage) + ", removal = " + (removal ? "true" : "false") +
           ", status = " + status + " }";
}

std::string CharacterCommand::description()
{
    std::string text = "CharacterCommand :: description {\n";
    // Going through the save lists exactly the saved fields, without the built effects; if no save
    // can be made, only the opening and closing lines remain.
    SaveData* save = saveData();
    if (save && save->getDataDictionary()) {
        for (const auto& [key, value] : *save->getDataDictionary()) {
            text += "  " + key + " = " + DataConverter::toString(value, "") + "\n";
        }
    }
    return text + "}\n";
}
