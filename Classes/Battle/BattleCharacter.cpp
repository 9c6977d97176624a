/*
 * Holds one fighter's state during a battle: HP, MP, the AT wait that counts down to its turn,
 * status effects, forced commands and transformation, on top of a Character record with the master
 * values. An init has to come first, since it creates the record and the effect arrays;
 * setupWithData then fills them from a new or saved dictionary and updateAT moves them on frame by
 * frame. The save methods write the running values out, and restoredLoadData and
 * restoredLoadDataFast turn such records back into set-up data. _atStatus and _positionStatus
 * decide together who may act or be targeted.
 */
#include "Battle/BattleCharacter.h"

#include "Battle/AT/ATManager.h"
#include "Battle/BattleAbnormalEffect.h"
#include "Battle/BattleBossConfig.h"
#include "Battle/BattleBuffEffect.h"
#include "Battle/BattleCharacterOwner.h"
#include "Battle/BattleLogics.h"
#include "Battle/Character.h"
#include "Battle/SavedValueTexts.h"
#include "Battle/StatusEffect.h"
#include "Core/Json/DataConverter.h"
#include "Core/Save/PreparedRandom.h"
#include "Core/Save/PreparedRandomAccessor.h"
#include "Core/Save/SaveData.h"
#include "Core/Save/SaveDictionarySink.h"
#include "Resource/MotionResources.h"
#include "Resource/ResourcesManager.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <map>
#include <type_traits>

namespace {

constexpr const char* kTag = "BattleCharacter";
// The status code of a command that transforms its executor.
constexpr const char* kTransformCode = "transform";
// The AT icon scale of a character that gives none.
constexpr float kDefaultSizeRate = 0.6f;

// The running values both save records hold as "%f" texts.
constexpr std::array<const char*, 4> kRunningFloatKeys{"wait", "at_elapsed_time", "mp", "mp_max"};
// The integers of the full record, and those a fast record may lay over them.
constexpr std::array<const char*, 8> kFullIntegerKeys{"hp",
                                                      "hp_max",
                                                      "character_number",
                                                      "at_status",
                                                      "positoin_status",
                                                      "character_type",
                                                      "elapsed_turn",
                                                      "total_damage_of_stage"};
// Leaves out character_number and character_type, which saveData writes and the fast record does
// not.
constexpr std::array<const char*, 7> kFastIntegerKeys{
    "hp", "hp_max", "at_status", "positoin_status", "elapsed_turn", "total_damage_of_stage", "transformation_status"};
// What a record written once the wave had started carries beyond those, in both records: whether
// the character had its wave's start, and the counters that rules read after an action. A record
// written before these keys existed has none of them and sets up as such a record always did.
constexpr const char* kWaveStartedKey = "wave_started";
constexpr std::array<const char*, 3> kRunningCounterKeys{"wave_started", "continuous_action_count",
                                                         "received_attack_count"};
// Kept apart from the counters above because it is a float and needs the other form of copyTyped.
constexpr const char* kReceivedWaitBackKey = "received_total_wait_back";

// Blank (-10) and not-executable (-1) commands fill slots without being usable.
bool isExecutableID(int id)
{
    return id != CharacterCommand::kBlankID && id != CharacterCommand::kNotExecutableID;
}

Character::TransformationStatus transformationStatusOf(engine::Dictionary* data)
{
    return static_cast<Character::TransformationStatus>(
        DataConverter::toInt(data->objectForKey("transformation_status"), Character::TRANSFORMATION_STATUS_NONE));
}

void setIntegerTexts(SaveValueSink& out, std::initializer_list<std::pair<const char*, int>> values)
{
    for (const auto& [key, value] : values) {
        out.integer(key, value);
    }
}

// Exact texts: a fraction lost on the way through the file would move the resumed waits apart.
void setFloatTexts(SaveValueSink& out, std::initializer_list<std::pair<const char*, float>> values)
{
    for (const auto& [key, value] : values) {
        out.text(key, SavedValueTexts::exactChars(value).view());
    }
}

// Each key as a typed value (0 when absent), or with onlyPresent only the keys the source holds.
template <typename T, std::size_t N>
void copyTyped(engine::Dictionary* from, engine::Dictionary* to, const std::array<const char*, N>& keys,
               bool onlyPresent)
{
    for (const char* key : keys) {
        // Skipping an absent key leaves the target's own value in place, which is what lets a fast
        // record be laid over a full one.
        if (onlyPresent && !from->hasKey(key)) {
            continue;
        }
        if constexpr (std::is_same_v<T, int>) {
            to->setObject(engine::Integer::create(DataConverter::toInt(from->objectForKey(key), 0)), key);
        } else {
            to->setObject(engine::Float::create(DataConverter::toFloat(from->objectForKey(key), 0.0f)), key);
        }
    }
}

// The wave-start mark and the action counters, typed, each only when the record holds it.
void copyRunningCounters(engine::Dictionary* from, engine::Dictionary* to)
{
    // Absent keys stay absent, so a record without the wave-start mark is still read as not
    // started by setupRunningStateWithData.
    copyTyped<int>(from, to, kRunningCounterKeys, true);
    copyTyped<float>(from, to, std::array<const char*, 1>{kReceivedWaitBackKey}, true);
}

// The effect objects of an array, as the family the array holds.
template <typename Effect> std::vector<Effect*> effectsOf(const engine::Array* array)
{
    // The result is a snapshot of plain pointers: it stays the same when the array changes, but it
    // does not keep the effects alive. Items of another family are skipped.
    std::vector<Effect*> effects;
    if (!array) {
        return effects;
    }
    for (engine::Ref* item : *array) {
        if (auto* effect = dynamic_cast<Effect*>(item)) {
            effects.push_back(effect);
        }
    }
    return effects;
}

// Removes, back to front, every element the predicate picks.
template <typename Effect, typename Predicate> void removeEffects(engine::Array* array, Predicate pick)
{
    if (!array) {
        return;
    }
    // Going down from the last index keeps the indexes still to come right after a removal. The
    // counter runs from count to 1, so the unsigned value never has to pass below 0. An item of
    // another family is removed too, without asking the predicate.
    for (std::size_t i = array->count(); i > 0; --i) {
        auto* effect = dynamic_cast<Effect*>(array->getObjectAtIndex(i - 1));
        if (!effect || pick(effect)) {
            array->removeObjectAtIndex(i - 1);
        }
    }
}

// Truncation toward zero that stays inside the int range: buff values come from command texts and
// save files, so their products can be any size.
int truncated(double value)
{
    // NaN would pass through clamp unchanged, and casting it to int is undefined, so it is turned
    // into 0 first.
    if (std::isnan(value)) {
        return 0;
    }
    // For example, -7.9 gives -7 and 3000000000.0 gives INT_MAX.
    return static_cast<int>(std::clamp(std::trunc(value), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// The buffs of the array that the predicate picks (autoreleased), in order.
template <typename Predicate> engine::Array* buffsWhere(const engine::Array* array, Predicate pick)
{
    engine::Array* found = engine::Array::create();
    for (BattleBuffEffect* buff : effectsOf<BattleBuffEffect>(array)) {
        if (pick(buff)) {
            found->addObject(buff);
        }
    }
    return found;
}

bool isDisabled(const BattleStatusEffect* effect)
{
    return !effect->isEnabled();
}

void countDownTurns(const engine::Array* effects)
{
    for (BattleStatusEffect* effect : effectsOf<BattleStatusEffect>(effects)) {
        effect->countDownTurn();
    }
}

// The wait units that passed; a negative amount counts as none.
void countDownWaits(const engine::Array* effects, int steps)
{
    const float amount = static_cast<float>(std::max(steps, 0));
    for (BattleStatusEffect* effect : effectsOf<BattleStatusEffect>(effects)) {
        effect->countDownWait(amount);
    }
}

bool matchesSign(const BattleStatusEffect* effect, int sign)
{
    // A sign of 0 counts as plus, and any negative number as minus; getAddedStatusEffects relies
    // on this when it passes 0 or -1.
    return sign >= 0 ? effect->isPlusEffect() : !effect->isPlusEffect();
}

} // namespace

BattleCharacter::BattleCharacter() = default;

BattleCharacter::~BattleCharacter() = default;

engine::Dictionary* BattleCharacter::createDummyData()
{
    engine::Dictionary* master = engine::Dictionary::create();
    const std::pair<const char*, const char*> texts[] = {
        {"name", "dummy"},
        {"sboss_type", ""},
        {"m_card_id", "1"},
        {"atk_type", "1"},
        {"hp", "200"},
        {"hp_max", "200"},
        {"atk", "83"},
        {"def", "76"},
        {"re", "68"},
        {"spd", "24"},
        {"attribute", "1"},
        {"flee", "0"},
        {"cri", "0"},
        {"atk_atr1", "50"},
        {"atk_atr2", "0"},
        {"atk_atr3", "0"},
        {"atk_atr4", "0"},
        {"atk_atr5", "0"},
        {"atk_atr6", "0"},
        {"atk_doku", "0"},
        {"atk_mahi", "0"},
        {"atk_suimin", "0"},
        {"atk_sekika", "0"},
        {"def_atr1", "0"},
        {"def_atr2", "50"},
        {"def_atr3", "0"},
        {"def_atr4", "0"},
        {"def_atr5", "0"},
        {"def_atr6", "0"},
        {"def_doku", "60"},
        {"def_mahi", "75"},
        {"def_suimin", "75"},
        {"def_sekika", "75"},
        {"is_boss", "0"},
        {"point", "1000"},
        {"mana", "10"},
        {"drop_item_type", "1"},
        {"drop_item_id", "1"},
        {"transformation_status", "0"},
    };
    for (const auto& [key, value] : texts) {
        master->setObject(engine::String::create(value), key);
    }
    master->setObject(engine::Array::create(), "commands");
    // The record is nested under "character_data" because setupWithData looks for it there. The
    // outer level has no running values, so HP and MP come from the record.
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(master, "character_data");
    return data;
}

bool BattleCharacter::initWithCharacterNumber(unsigned int number)
{
    Character* character = Character::create();
    engine::Array* buffs = engine::Array::create();
    engine::Array* abnormals = engine::Array::create();
    // The three objects are checked before any member changes, so a failed init leaves the
    // character as it was.
    if (!character || !buffs || !abnormals) {
        return false;
    }
    _atStatus = AT_STATUS_RUNNING;
    _characterNumber = number;
    _selectedCommandIndex = 0;
    _character = character;
    _buffEffects = buffs;
    _abnormalEffects = abnormals;
    return true;
}

bool BattleCharacter::initDummyWithCharacterNumber(unsigned int number)
{
    // The qualified name runs the init of this class, even where a subclass has its own.
    if (!BattleCharacter::initWithCharacterNumber(number)) {
        return false;
    }
    _positionStatus = POSITION_STATUS_NOT_PLACED;
    return true;
}

void BattleCharacter::setupWithData(engine::Dictionary* data)
{
    // Null data is treated as an empty dictionary: the whole set-up still runs, with HP and MP
    // taken from the record.
    engine::Dictionary* from = data ? data : engine::Dictionary::create();
    engine::Dictionary* master = DataConverter::toDictionaryObject(from->objectForKey("character_data"));
    // A record saved at its death with a transformation comes back as that transformation.
    for (int depth = 1; master && transformationStatusOf(master) == Character::TRANSFORMATION_STATUS_DEAD; ++depth) {
        auto* next = DataConverter::toDictionaryObject(master->objectForKey("transformation"));
        if (!next) {
            break;
        }
        // depth starts at 1 and is tested before the step, so at most kTransformationDepthMax - 1
        // nested forms are followed. This bounds the loop however deep the data goes.
        if (depth >= Character::kTransformationDepthMax) {
            engine::Log::warning(kTag, "dead forms nested deeper than " +
                                           std::to_string(Character::kTransformationDepthMax) +
                                           " levels; the character is set up from the last one followed");
            break;
        }
        master = next;
    }
    if (master) {
        _character->setupWithData(master);
        // The record's own set-up leaves the status alone; the character carries it over a save.
        if (master->hasKey("transformation_status")) {
            _character->setTransformationStatus(transformationStatusOf(master));
        }
    }
    // Read after the status inside "character_data", so the outer one wins when both are there.
    if (from->hasKey("transformation_status")) {
        _character->setTransformationStatus(transformationStatusOf(from));
    }
    BattleCharacterOwner& owner = BattleCharacterOwner::current();
    // The commands have to be in place before setupHPAndMPWithData, which looks through them when
    // the MP max is out of range.
    _character->setupCommands(owner.getCommandsMasterDataByCharacter(this));
    setupSpecialBoss();
    // HP has to be set before the effects: addBuffEffect and addAbnormalEffect turn away a
    // character that is not alive, so saved effects could be lost in the other order.
    setupHPAndMPWithData(from);
    setupEffectsWithData(from);
    if (from->hasKey("elapsed_turn")) {
        // A saved turn of 0 or less becomes 1.
        _elapsedTurn = std::max(DataConverter::toInt(from->objectForKey("elapsed_turn"), 0), 1);
    }
    if (from->hasKey("total_damage_of_stage")) {
        _totalDamageOfStage = std::max(DataConverter::toInt(from->objectForKey("total_damage_of_stage"), 0), 0);
    }
    setWait(DataConverter::toFloat(from->objectForKey("wait"), 0.0f));
    setupRunningStateWithData(from);
    int randomIndex = DataConverter::toInt(from->objectForKey("random_ref_index"), -1);
    // A missing or negative index means no place was saved, so a random one is chosen; a saved
    // index lets the draws go on from where they stood.
    if (randomIndex < 0) {
        randomIndex = PreparedRandom::getInstance()->choiceIndexAtRandom();
    }
    _randomAccessor = std::make_unique<PreparedRandomAccessor>(randomIndex);
    // Done last, so a character saved without HP ends up benched, without effects and with the
    // dead status, whatever the steps above have read for it.
    if (_hp < 1) {
        die();
    }
}

void BattleCharacter::setupRunningStateWithData(engine::Dictionary* data)
{
    // Without the key the present value stays; a negative time is read as 0.
    if (data->hasKey("at_elapsed_time")) {
        _elapsedAT = std::max(DataConverter::toFloat(data->objectForKey("at_elapsed_time"), 0.0f), 0.0f);
    }
    // This mark decides about everything below: without it the ready status and the counters in
    // the record are ignored and the present values stay.
    _startedRunningWave = DataConverter::toInt(data->objectForKey(kWaveStartedKey), 0) != 0;
    if (!_startedRunningWave) {
        return;
    }
    // A character that was ready when its wave was saved waits in the stand-by list the AT
    // manager reads back; it must not have to count down to its turn a second time.
    if (DataConverter::toInt(data->objectForKey("at_status"), 0) == AT_STATUS_READY) {
        _atStatus = AT_STATUS_READY;
    }
    _continuousActionCount = std::max(DataConverter::toInt(data->objectForKey("continuous_action_count"), 0), 0);
    _receivedAttackCount = std::max(DataConverter::toInt(data->objectForKey("received_attack_count"), 0), 0);
    _receivedTotalWaitBack = std::max(DataConverter::toFloat(data->objectForKey(kReceivedWaitBackKey), 0.0f), 0.0f);
}

void BattleCharacter::setupHPAndMPWithData(engine::Dictionary* data)
{
    // The pair counts only when it is whole. With just one of the two keys both values come from
    // the record, so a saved HP is not combined with a maximum from elsewhere. MP follows the same
    // rule.
    if (data->hasKey("hp") && data->hasKey("hp_max")) {
        _hp = DataConverter::toInt(data->objectForKey("hp"), 0);
        _hpMax = DataConverter::toInt(data->objectForKey("hp_max"), 0);
    } else {
        _hp = _character->getOrgHP();
        _hpMax = _character->getOrgHPMax();
    }
    if (data->hasKey("mp") && data->hasKey("mp_max")) {
        _mp = DataConverter::toFloat(data->objectForKey("mp"), 0.0f);
        _mpMax = DataConverter::toFloat(data->objectForKey("mp_max"), 0.0f);
    } else {
        _mp = _character->getOrgMP();
        _mpMax = _character->getOrgMPMax();
    }
    // The range spans the cost table: 100 as the base, and up to 300 more for the dearest slot. A
    // maximum inside it is kept as given.
    if (_mpMax >= 100.0f && _mpMax <= 400.0f) {
        return;
    }
    // An MP max out of range is what the last usable command slot needs on top of the first 100.
    int lastSlot = 0;
    engine::Array* commands = _character->getCommands();
    for (std::size_t i = 0; commands && i < commands->count(); ++i) {
        auto* command = dynamic_cast<CharacterCommand*>(commands->getObjectAtIndex(i));
        if (command && isExecutableID(command->getID())) {
            lastSlot = static_cast<int>(i);
        }
    }
    // With usable commands up to slot 2, which costs 200, the maximum becomes 300. Blank slots in
    // between do not matter, as the last usable one counts. Without any usable command lastSlot
    // stays 0 and the maximum is 100.
    _mpMax = 100.0f + getUseMPByCommandIndex(lastSlot);
}

void BattleCharacter::setupEffectsWithData(engine::Dictionary* data)
{
    if (auto* buffs = DataConverter::toArrayObject(data->objectForKey("buff_effects"))) {
        for (engine::Ref* item : *buffs) {
            // An entry that is no dictionary or has an id outside 1 to 6 gives null and is
            // skipped; the others are still restored.
            if (BattleBuffEffect* buff = BattleBuffEffect::create(DataConverter::toDictionaryObject(item))) {
                addRestoredBuffEffect(buff);
            }
        }
    }
    if (auto* abnormals = DataConverter::toArrayObject(data->objectForKey("abnormal_effects"))) {
        for (engine::Ref* item : *abnormals) {
            if (BattleAbnormalEffect* abnormal =
                    BattleAbnormalEffect::create(DataConverter::toDictionaryObject(item))) {
                addAbnormalEffect(abnormal);
            }
        }
    }
    auto* icon = DataConverter::toArrayObject(data->objectForKey("icon_pos"));
    // Both coordinates are needed; a shorter array leaves the position as it is.
    if (icon && icon->count() >= 2) {
        _iconPos = {DataConverter::toFloat(icon->getObjectAtIndex(0), 0.0f),
                    DataConverter::toFloat(icon->getObjectAtIndex(1), 0.0f)};
    }
}

void BattleCharacter::addRestoredBuffEffect(BattleBuffEffect* effect)
{
    // The adding rules would give a debuff with a fixed duration its whole duration again; a
    // resumed battle keeps what was left of it.
    const int turn = effect->getEffectiveTurn();
    const float wait = effect->getEffectiveWait();
    // Turn and wait are read before this call because it may rewrite them on the effect itself.
    addBuffEffect(effect);
    // The add may have merged the effect into one held already, or refused it, so the buff to
    // correct is looked up in the list and not taken from the argument.
    if (BattleBuffEffect* held = effect->extractSameValueTypeEffect(_buffEffects.get())) {
        held->setEffectiveTurn(turn);
        held->setEffectiveWait(wait);
    }
}

void BattleCharacter::setupTutoByAfterSetup()
{
    if (_characterType == CHARACTER_TYPE_UNIT) {
        // Charging by the whole maximum fills the MP from any starting value, since chargeMP cuts
        // the sum to _mpMax.
        chargeMP(_mpMax);
    }
}

void BattleCharacter::setupBattleStart()
{
    // A resume sets the wave up again; what the character held when it was saved is the wave's.
    if (_startedRunningWave) {
        return;
    }
    _elapsedAT = 0.0f;
    _atStatus = AT_STATUS_RUNNING;
    setupStartWait();
    // Set after the start wait, because setupStartWait with a key does nothing once the wave
    // counts as started.
    _startedRunningWave = true;
}

void BattleCharacter::setupTutoBattleStart(int)
{
    // Unlike setupBattleStart, this does not ask whether the wave had started: elapsed time, wait
    // and effects begin anew on each call.
    _elapsedAT = 0.0f;
    _atStatus = AT_STATUS_RUNNING;
    setupStartWaitByTuto();
    _buffEffects->removeAllObjects();
    resetAbnormalEffects();
}

void BattleCharacter::setupNextBattle()
{
    // A wait of 0 and the cleared wave mark are both needed for setupStartWait to give a new start
    // wait in the next wave. HP, MP and the status effects are not touched and carry over.
    _wait = 0.0f;
    _iconPos = {0.0f, 0.0f};
    _elapsedTurn = 1;
    _continuousActionCount = 0;
    _totalDamageOfStage = 0;
    _receivedAttackCount = 0;
    _startedRunningWave = false;
}

void BattleCharacter::enterBattle()
{
    _targeting = false;
    // A bench warmer is never ready; one that is was read back ready from the field, and the
    // resume only puts it on the field again.
    if (_atStatus != AT_STATUS_READY) {
        _atStatus = AT_STATUS_RUNNING;
    }
    _positionStatus = POSITION_STATUS_FIELD;
    setupStartWait();
    // Entering counts as the wave's start for this character, so a later setupBattleStart leaves
    // its wait and status alone.
    _startedRunningWave = true;
}

// ---- save records ------------------------------------------------------------------------------

void BattleCharacter::writeEffects(SaveValueSink& out, const char* key, const engine::Array* effects)
{
    out.openArray(key);
    for (BattleStatusEffect* effect : effectsOf<BattleStatusEffect>(effects)) {
        // Elements of an array have no name of their own, hence the empty key.
        out.openDictionary("");
        effect->writeSaveValues(out);
        out.close();
    }
    out.close();
}

engine::Array* BattleCharacter::restoredEffects(engine::Ref* saved, bool abnormal)
{
    auto* list = DataConverter::toArrayObject(saved);
    if (!list) {
        // Null says that the record holds no such list, as opposed to an empty array for a list
        // without usable entries. restoredLoadDataFast tells the two apart.
        return nullptr;
    }
    // Buffs and abnormals are saved alike; one restorer of either family serves both.
    BattleStatusEffect* restorer = abnormal ? static_cast<BattleStatusEffect*>(BattleAbnormalEffect::create(1))
                                            : static_cast<BattleStatusEffect*>(BattleBuffEffect::create(1));
    engine::Array* restored = engine::Array::create();
    for (engine::Ref* item : *list) {
        if (auto* effect = DataConverter::toDictionaryObject(item); effect && restorer) {
            restored->addObject(restorer->restoredLoadData(effect));
        }
    }
    return restored;
}

// Shared by the full and the fast record, so a value added here reaches both. To come back on a
// load it also has to be in the key lists at the top, because the restore methods copy by those
// lists.
void BattleCharacter::writeRunningValues(SaveValueSink& out) const
{
    setFloatTexts(out, {{"wait", _wait}, {"at_elapsed_time", _elapsedAT}, {"mp", _mp}, {"mp_max", _mpMax}});
    setIntegerTexts(out, {{"hp", _hp},
                          {"hp_max", _hpMax},
                          {"at_status", _atStatus},
                          {"positoin_status", _positionStatus},
                          {"elapsed_turn", _elapsedTurn},
                          {"total_damage_of_stage", _totalDamageOfStage},
                          {kWaveStartedKey, _startedRunningWave ? 1 : 0},
                          {"continuous_action_count", _continuousActionCount},
                          {"received_attack_count", _receivedAttackCount}});
    setFloatTexts(out, {{kReceivedWaitBackKey, _receivedTotalWaitBack}});
    if (isAddedBuffEffect()) {
        writeEffects(out, "buff_effects", _buffEffects.get());
    }
    if (isAddedAbnormalEffect()) {
        writeEffects(out, "abnormal_effects", _abnormalEffects.get());
    }
}

SaveData* BattleCharacter::saveData()
{
    // A character with number 0 has no save record and gives null.
    SaveData* save = _characterNumber == 0 ? nullptr : SaveData::create(kSaveName);
    if (!save) {
        return nullptr;
    }
    SaveDictionarySink out;
    writeRunningValues(out);
    setIntegerTexts(out,
                    {{"character_number", static_cast<int>(_characterNumber)}, {"character_type", _characterType}});
    // The master record is stored whole, so the full record is enough to set the character up
    // again; the fast record goes without it.
    if (SaveData* master = _character->saveData()) {
        out.root()->setObject(master->getDataDictionary(), "character_data");
    }
    // The full record keeps the read position too: a battle resumed from it alone (before the
    // first quick save, or after a continue) draws on from where it stood, not from a new place.
    addSaveDataOfRandomAccessor(out);
    save->setData(out.root());
    return save;
}

SaveData* BattleCharacter::saveDataFast()
{
    SaveData* save = hasSaveValuesFast() ? SaveData::create(kSaveName) : nullptr;
    if (!save) {
        return nullptr;
    }
    SaveDictionarySink out;
    writeSaveValuesFast(out);
    save->setData(out.root());
    return save;
}

void BattleCharacter::writeSaveValuesFast(SaveValueSink& out) const
{
    writeRunningValues(out);
    // The position is stored only next to abnormal effects and only away from (0, 0), the value
    // setupNextBattle gives it. restoredLoadDataFast reads it under the matching condition.
    if (isAddedAbnormalEffect() && (_iconPos.x != 0.0f || _iconPos.y != 0.0f)) {
        out.openArray("icon_pos");
        out.decimal("", _iconPos.x);
        out.decimal("", _iconPos.y);
        out.close();
    }
    addSaveDataOfRandomAccessor(out);
}

void BattleCharacter::addSaveDataOfRandomAccessor(SaveValueSink& out) const
{
    // The accessor is made in setupWithData; before that the key is left out instead of being
    // written with a made-up index.
    if (_randomAccessor) {
        out.integer("random_ref_index", _randomAccessor->getIndex());
    }
}

engine::Dictionary* BattleCharacter::restoredLoadData(engine::Dictionary* saved)
{
    engine::Dictionary* from = saved ? saved : engine::Dictionary::create();
    engine::Dictionary* data = engine::Dictionary::create();
    // Absent keys come out as 0 and then count as present in the set-up. A record without
    // "mp_max", for instance, brings 0, which is outside 100 to 400, so the maximum is worked out
    // from the commands.
    copyTyped<float>(from, data, kRunningFloatKeys, false);
    copyTyped<int>(from, data, kFullIntegerKeys, false);
    copyRunningCounters(from, data);
    // The read position stays absent when the record has none, so that setupWithData picks a
    // random one instead of starting at 0.
    copyTyped<int>(from, data, std::array<const char*, 1>{"random_ref_index"}, true);
    if (auto* master = DataConverter::toDictionaryObject(from->objectForKey("character_data"))) {
        Character* restorer = Character::create();
        engine::Dictionary* converted = restorer ? restorer->restoredLoadData(master) : nullptr;
        if (converted) {
            data->setObject(converted, "character_data");
            // A record saved without its HP max takes both from its master record.
            if (!from->hasKey("hp_max")) {
                data->setObject(converted->objectForKey("hp"), "hp");
                data->setObject(converted->objectForKey("hp_max"), "hp_max");
            }
        }
    }
    data->setObject(restoredEffects(from->objectForKey("buff_effects"), false), "buff_effects");
    data->setObject(restoredEffects(from->objectForKey("abnormal_effects"), true), "abnormal_effects");
    return data;
}

engine::Dictionary* BattleCharacter::restoredLoadDataFast(engine::Dictionary* savedFast, engine::Dictionary* setup)
{
    engine::Dictionary* from = savedFast ? savedFast : engine::Dictionary::create();
    // The set-up data is changed in place and returned. Scalar values the fast record lacks keep
    // what the full record gave.
    engine::Dictionary* data = setup ? setup : engine::Dictionary::create();
    copyTyped<float>(from, data, kRunningFloatKeys, true);
    copyTyped<int>(from, data, kFastIntegerKeys, true);
    copyRunningCounters(from, data);
    if (engine::Array* buffs = restoredEffects(from->objectForKey("buff_effects"), false)) {
        data->setObject(buffs, "buff_effects");
    }
    if (engine::Array* abnormals = restoredEffects(from->objectForKey("abnormal_effects"), true)) {
        data->setObject(abnormals, "abnormal_effects");
        auto* icon = DataConverter::toArrayObject(from->objectForKey("icon_pos"));
        // Looked at only along with abnormal effects, the one case in which writeSaveValuesFast
        // stores a position.
        if (icon && icon->count() > 1) {
            data->setObject(icon, "icon_pos");
        }
    }
    // A quick record without a read position starts at 0, unless the full record kept one.
    if (from->hasKey("random_ref_index") || !data->hasKey("random_ref_index")) {
        data->setObject(engine::Integer::create(DataConverter::toInt(from->objectForKey("random_ref_index"), 0)),
                        "random_ref_index");
    }
    return data;
}

// ---- queries -----------------------------------------------------------------------------------

bool BattleCharacter::isAlive() const
{
    // HP alone is not enough: a character with HP but the dead status is not alive, so bringing
    // one back has to restore both, as resurrection does.
    return _hp >= 1 && _atStatus != AT_STATUS_DEAD;
}

bool BattleCharacter::isTargetEnable() const
{
    return isAlive() && _positionStatus == POSITION_STATUS_FIELD;
}

bool BattleCharacter::isBenchWarming() const
{
    return isAlive() && _positionStatus == POSITION_STATUS_BENCH;
}

bool BattleCharacter::isBoss() const
{
    // The flag counts for enemies only; a unit whose record carries it is no boss.
    return _characterType == CHARACTER_TYPE_ENEMY && _character && _character->getBossFlag() == 1;
}

bool BattleCharacter::isFriend() const
{
    return _character && _character->getFriendFlag();
}

int BattleCharacter::getAttackType() const
{
    return _character ? _character->getAttackType() : 0;
}

int BattleCharacter::getAttackAttributeType() const
{
    return _character ? _character->getAttribute() : 1;
}

int BattleCharacter::getAttackAttributeTypePriorityToCommand(const CharacterCommand* command) const
{
    // Attribute 0 means that the command has none of its own, and the character's attribute
    // applies.
    if (command && command->getAttribute() != 0) {
        return command->getAttribute();
    }
    return getAttackAttributeType();
}

int BattleCharacter::getAttackAttributeTypePriorityToCommandId(int commandId) const
{
    return getAttackAttributeTypePriorityToCommand(_character ? _character->getCommandByID(commandId) : nullptr);
}

// ---- HP and MP ---------------------------------------------------------------------------------

void BattleCharacter::receiveDamage(int damage)
{
    // Negative damage is ignored and does not heal; healing goes through recover.
    if (damage < 0) {
        return;
    }
    // The whole blow counts, including the part beyond the HP left: 80 damage at 50 HP adds 80 to
    // the stage total.
    addTotalDamageOfStage(damage);
    // At 50 HP, 49 damage leaves 1, while 50 or more goes on to die, which sets the HP to 0
    // itself.
    const long long left = static_cast<long long>(_hp) - damage;
    if (left > 0) {
        _hp = static_cast<int>(left);
        return;
    }
    die();
}

void BattleCharacter::recover(int hp)
{
    if (hp < 0) {
        return;
    }
    // The sum is made in 64 bits, so a huge amount cannot wrap around before it is cut to _hpMax.
    // The status is left alone, so healing by itself does not revive a dead character.
    _hp = static_cast<int>(std::min(static_cast<long long>(_hp) + hp, static_cast<long long>(_hpMax)));
}

void BattleCharacter::limitMP()
{
    // MP has a floor of 100: using 200 out of 250 leaves 100 and not 50. The upper limit is
    // applied last, so it wins if _mpMax itself is below 100.
    if (_mp < 100.0f) {
        _mp = 100.0f;
    }
    if (_mp > _mpMax) {
        _mp = _mpMax;
    }
}

void BattleCharacter::chargeMP(float mp)
{
    // A negative amount counts as 0; taking MP away is the business of useMP.
    _mp += std::max(mp, 0.0f);
    limitMP();
}

void BattleCharacter::useMP(float mp)
{
    _mp -= mp;
    limitMP();
}

float BattleCharacter::getMPChargeSpeed() const
{
    // This comes to a tenth of the recovery stat per unit of time: a recovery of 68 charges 6.8.
    return static_cast<float>(getRecoveryWithApplyBuffEffect()) * 0.01f * 10.0f;
}

void BattleCharacter::updateMP(float dt)
{
    // MP stands still while AT is stopped by the flag or by paralysis, sleep or petrify. The time
    // that passes meanwhile is not made up for.
    if (_stopAT || isAddedAbnormalEffectOfATStop()) {
        return;
    }
    chargeMP(getMPChargeSpeed() * dt);
}

void BattleCharacter::recoverByDropItem(int count, int kind)
{
    // The amount is worked out from the count first; if it comes to less than 1, nothing is healed
    // and no item is noted.
    applyHPRecoveryByDropItem(BattleLogics::calculateHPRecoveryByDropItem(count, this), count, kind);
}

void BattleCharacter::chargeMPByDropItem(int count, int kind)
{
    applyMPChargeByDropItem(static_cast<float>(BattleLogics::calculateMPChargeByDropItem(count, this)), count, kind);
}

void BattleCharacter::applyHPRecoveryByDropItem(int amount, int count, int kind)
{
    if (amount < 1) {
        return;
    }
    recover(amount);
    // Notes the amount offered, not the HP gained: an item worth 50 at 190 of 200 HP is noted as
    // 50 although only 10 were added.
    _appliedDropItems.push_back({kind, count, static_cast<float>(amount)});
}

void BattleCharacter::applyMPChargeByDropItem(float amount, int count, int kind)
{
    // Written as a negation so that NaN is turned away along with 0 and negative amounts.
    if (!(amount > 0.0f)) {
        return;
    }
    chargeMP(amount);
    _appliedDropItems.push_back({kind, count, amount});
}

// ---- AT wait -----------------------------------------------------------------------------------

float BattleCharacter::getProgressSpeed() const
{
    return ATManager::calculateATProgressSpeed(getAgilityWithApplyBuffEffect());
}

int BattleCharacter::updateWait(float dt)
{
    const float elapsed = _elapsedAT + dt;
    const float speed = getProgressSpeed();
    const int steps = _stopAT ? 0 : ATManager::calculateProgressWait(elapsed, speed);
    // Time that does not fill a whole step is kept for the next frame. The speed is the time of
    // one step: with 0.7 elapsed and a speed of 0.3, two steps leave 0.1.
    _elapsedAT = elapsed - static_cast<float>(steps) * speed;
    _waitBeforeFrame = _wait;
    addWait(-static_cast<float>(steps));
    return steps;
}

void BattleCharacter::updateAT(float dt)
{
    if (!isAlive() || _positionStatus == POSITION_STATUS_BENCH) {
        return;
    }
    // The turn comes at a wait of 100, not 0. In the frame that finds it reached the character
    // only becomes ready; its wait, effects and MP move on again from the next call.
    if (_wait <= 100.0f && _atStatus == AT_STATUS_RUNNING) {
        _atStatus = AT_STATUS_READY;
        return;
    }
    const int steps = updateWait(dt);
    // Effects that last by wait go down by the same whole steps as the character's own wait, so a
    // faster character also wears them off sooner. Run-out ones leave the list in the same frame,
    // before MP is charged.
    updateBuffEffectWait(steps);
    removeInvalidBuffEffects();
    updateAbnormalEffectWait(steps);
    removeInvalidAbnormalEffects();
    updateMP(dt);
}

// Empty here: setupBattleStart and enterBattle call this form, while the overload with a key and
// an index is the one that picks a wait from the battle's lists.
void BattleCharacter::setupStartWait()
{
}

void BattleCharacter::setupStartWait(int key, int index)
{
    // A wait of 0 is no start wait only before the wave's start: a ready character may stand at
    // 0 when its wave is saved, and a resume must not hand it a fresh wait.
    if (_wait != 0.0f || _startedRunningWave) {
        return;
    }
    const std::map<int, std::vector<float>> waits =
        BattleCharacterOwner::current().getConvertedStartWaitsOfRunningBattle();
    const auto found = waits.find(key);
    // A character before the first slot (number 0 for a unit, below 11 for an enemy) has no place
    // in the list either.
    if (found == waits.end() || found->second.empty() || index < 0) {
        setWait(kDefaultStartWait);
        return;
    }
    const std::vector<float>& list = found->second;
    // The list repeats when there are more characters than waits: with four entries, index 5 takes
    // the one at 1. The empty check above also keeps this from dividing by zero.
    const std::size_t slot = static_cast<std::size_t>(index) % list.size();
    const float wait = list[slot];
    // A listed wait has to be above 0 to be used, since 0 stands for a wait not yet given.
    setWait(wait > 0.0f ? wait : kDefaultStartWait);
}

void BattleCharacter::setupStartWaitByTuto()
{
    // One row per wave and one column per position: in the second wave the first unit gets 120 and
    // the third enemy 240.
    static const std::vector<std::vector<float>> units{
        {120.0f, 140.0f, 180.0f, 200.0f}, {120.0f, 160.0f, 180.0f, 200.0f}, {130.0f, 160.0f, 175.0f, 190.0f}};
    static const std::vector<std::vector<float>> enemies{
        {220.0f, 240.0f, 160.0f, 260.0f, 280.0f}, {140.0f, 220.0f, 240.0f, 260.0f, 280.0f}, {145.0f}};
    const std::vector<std::vector<float>>& table = isUnit() ? units : enemies;
    const int wave = BattleCharacterOwner::current().getRunningBattleDataIndex();
    // Units are numbered from 1 and enemies from 11, so unit 1 and enemy 11 both have position 0.
    // The cast to int comes before the subtraction so that number 0 gives -1, which max lifts to
    // 0, and not a huge unsigned value.
    const int position = std::max(static_cast<int>(_characterNumber) - (isUnit() ? 1 : 11), 0);
    // The tutorial's own battle never asks beyond its table; anything else waits as usual.
    float wait = kDefaultStartWait;
    if (wave >= 0 && static_cast<std::size_t>(wave) < table.size() &&
        static_cast<std::size_t>(position) < table[static_cast<std::size_t>(wave)].size()) {
        wait = table[static_cast<std::size_t>(wave)][static_cast<std::size_t>(position)];
    }
    setWait(wait);
}

void BattleCharacter::setWaitBack(float back)
{
    // Zero, a negative amount and NaN change nothing, not even a wait back that is still held.
    if (!(back > 0.0f)) {
        return;
    }
    // A character that is ready, queued or acting, or that has a resist buff, is not pushed back.
    // A wait back still held is dropped, and the running total does not grow.
    if (_atStatus == AT_STATUS_READY || _atStatus == AT_STATUS_QUEUED || _atStatus == AT_STATUS_EXECUTING ||
        isAddedBuffEffect(StatusEffect::Buff::RESIST)) {
        _waitBack = 0.0f;
        return;
    }
    // Past the limit a push of 1 or more shrinks to 0.1, while a smaller one goes through as it
    // is. The total below takes in the reduced amount, so it still grows slowly.
    if (back >= 1.0f && isOverTotalWaitBackLimit()) {
        back = 0.1f;
    }
    _waitBack = back;
    _receivedTotalWaitBack += back;
}

void BattleCharacter::setRestartWait(float wait)
{
    // The value -1 marks that no restart wait is held. The first one given stays until restartWait
    // uses it and sets -1 again; others given in between are ignored.
    if (wait >= 0.0f && _restartWait == -1.0f) {
        _restartWait = wait;
    }
}

void BattleCharacter::restartWait()
{
    if (_restartWait == -1.0f) {
        return;
    }
    setWait(_restartWait);
    _restartWait = -1.0f;
}

void BattleCharacter::updateWaitForReceivedAttackCount(int count)
{
    // From the eighth attack received on, the wait gets shorter by a draw between 3 and 10, which
    // brings the character's turn nearer. The draw comes from the prepared numbers, whose position
    // is saved, so it can be repeated after a resume.
    if (count < 8 || !_randomAccessor) {
        return;
    }
    addWait(-_randomAccessor->get<float>(3.0f, 10.0f));
}

float BattleCharacter::getAddedWaitForAfterAction() const
{
    return 0.0f;
}

void BattleCharacter::addTotalDamageOfStage(int damage)
{
    // Added in 64 bits and kept between 0 and INT_MAX, so a very long stage stops at the top
    // instead of turning negative.
    const long long total = static_cast<long long>(_totalDamageOfStage) + damage;
    _totalDamageOfStage = static_cast<int>(std::clamp(total, 0LL, static_cast<long long>(INT_MAX)));
}

// ---- life --------------------------------------------------------------------------------------

void BattleCharacter::die()
{
    // Has to be read before the mark is cleared; updateAfterTransformationCommand uses it to
    // target the character again once it has changed its form.
    _targetingBeforeDeath = _targeting;
    _targeting = false;
    _hp = 0;
    _atStatus = AT_STATUS_DEAD;
    _positionStatus = POSITION_STATUS_BENCH;
    // Effects end with the death, so a character that is revived starts without buffs or
    // abnormals.
    _buffEffects->removeAllObjects();
    resetAbnormalEffects();
    // The record is marked along with the battle state; a character that is to change its form
    // gets this replaced by the pending status in setTransformationStatus.
    _character->setTransformationStatus(Character::TRANSFORMATION_STATUS_DEAD);
    BattleCharacterOwner::current().setDeadSomeoneInAction(true);
}

void BattleCharacter::resurrection()
{
    // HP and MP are raised by their whole maximum, and the limits in recover and chargeMP cut that
    // to exactly full.
    recover(_hpMax);
    chargeMP(_mpMax);
    _atStatus = AT_STATUS_RUNNING;
    _positionStatus = POSITION_STATUS_FIELD;
    // The bench numbers go back to the bench.
    if (_characterNumber >= 6 && _characterNumber <= 10) {
        _positionStatus = POSITION_STATUS_BENCH;
        _targeting = false;
    }
}

// ---- commands ----------------------------------------------------------------------------------

CharacterCommand* BattleCharacter::getCommand(int index) const
{
    engine::Array* commands = _character ? _character->getCommands() : nullptr;
    if (!commands || commands->count() == 0) {
        return nullptr;
    }
    // An index outside the list falls back to the first command. Null comes from an empty list or
    // from an entry that is no command, so callers still have to test for it.
    const bool inside = index >= 0 && static_cast<std::size_t>(index) < commands->count();
    return dynamic_cast<CharacterCommand*>(commands->getObjectAtIndex(inside ? static_cast<std::size_t>(index) : 0));
}

CharacterCommand* BattleCharacter::getSelectedCommand()
{
    return getCommand(_selectedCommandIndex);
}

engine::Array* BattleCharacter::getExecutableCommands()
{
    engine::Array* executable = engine::Array::create();
    if (engine::Array* commands = _character ? _character->getCommands() : nullptr) {
        for (engine::Ref* item : *commands) {
            auto* command = dynamic_cast<CharacterCommand*>(item);
            if (command && isExecutableID(command->getID())) {
                executable->addObject(command);
            }
        }
    }
    // Callers get null, not an empty array, when no command is usable.
    return executable->count() > 0 ? executable : nullptr;
}

std::vector<int> BattleCharacter::getCommandMasterIDs() const
{
    const Character* record = _character.get();
    std::vector<int> ids{record->getCommandMasterID1(), record->getCommandMasterID2(), record->getCommandMasterID3(),
                         record->getCommandMasterID4()};
    // Units have four command slots and enemies ten. The ids are given as the record has them,
    // without filtering out blank slots.
    if (_characterType == CHARACTER_TYPE_ENEMY) {
        ids.insert(ids.end(),
                   {record->getCommandMasterID5(), record->getCommandMasterID6(), record->getCommandMasterID7(),
                    record->getCommandMasterID8(), record->getCommandMasterID9(), record->getCommandMasterID10()});
    }
    return ids;
}

float BattleCharacter::getUseMPByCommandIndex(int index)
{
    // The first slot is free and each of the next three costs 100 more. Slots beyond the fourth,
    // which enemies have, stay at 300, and so does a negative index.
    switch (index) {
    case 0:
        return 0.0f;
    case 1:
        return 100.0f;
    case 2:
        return 200.0f;
    default:
        return 300.0f;
    }
}

void BattleCharacter::updateExecutedCommand(const CharacterCommand* command)
{
    // Forced ids hold for one action, so they are cleared even when there is no command to charge
    // for.
    resetCommandIDsOfForce();
    engine::Array* commands = _character->getCommands();
    if (!command || !commands) {
        return;
    }
    for (std::size_t i = 0; i < commands->count(); ++i) {
        auto* held = dynamic_cast<CharacterCommand*>(commands->getObjectAtIndex(i));
        // The cost goes by the slot, not by the command: one found in slot 1 takes 100 MP. If the
        // same id sits in two slots the first sets the price, and a command the record does not
        // hold costs nothing.
        if (held && held->getID() == command->getID()) {
            useMP(getUseMPByCommandIndex(static_cast<int>(i)));
            return;
        }
    }
}

void BattleCharacter::addCommandIDOfForce(int id)
{
    // Keeps out 0 and the negative ids of blank and not-executable slots.
    if (id >= 1) {
        _forcedCommandIds.push_back(id);
    }
}

void BattleCharacter::addCommandIDOfForce(const std::vector<int>& ids)
{
    for (int id : ids) {
        addCommandIDOfForce(id);
    }
}

engine::Array* BattleCharacter::getCommandsOfForce() const
{
    if (_forcedCommandIds.empty()) {
        return nullptr;
    }
    BattleCharacterOwner& owner = BattleCharacterOwner::current();
    engine::Array* commands = engine::Array::create();
    for (int id : _forcedCommandIds) {
        if (id > 0) {
            commands->addObject(owner.getCommandMasterDataByID(id));
        }
    }
    return commands;
}

void BattleCharacter::updateBeforeExecuteCommand()
{
    // From here on the character counts as acting, which also makes setWaitBack ignore pushes
    // against it.
    _atStatus = AT_STATUS_EXECUTING;
    BattleCharacterOwner& owner = BattleCharacterOwner::current();
    Character::CommandPattern pattern;
    _character->getCommandPatternByExecuteTurn(pattern, _elapsedTurn,
                                               owner.getCountMaxOfForcingCommand(_character.get()));
    std::vector<int> ids;
    Character::convertCommandPatternIdsToInt(ids, pattern);
    for (int id : ids) {
        // An id is forced only when the battle's table knows it. For a unit, a slot without such a
        // command is passed over.
        if (id != 0 && owner.getCommandMasterDataByID(id)) {
            addCommandIDOfForce(id);
            continue;
        }
        // A pattern slot without a command of the battle's table leaves an enemy to its rules.
        if (_characterType == CHARACTER_TYPE_ENEMY) {
            // The choice is made once per open slot, so a pattern with two of them asks the
            // enemy's rules twice.
            std::vector<int> chosen;
            Character::createIdsFromCommands(chosen, BattleLogics::choiceCommandForEnemy(this));
            addCommandIDOfForce(chosen);
        }
    }
    // The loop runs over a copy because resetCommandIDsOfForce changes the member list.
    for (int id : std::vector<int>(_forcedCommandIds)) {
        CharacterCommand* command = owner.getCommandMasterDataByID(id);
        CharacterCommand::Effect effect;
        // A transforming command for a character that cannot transform cancels the whole forced
        // list, not just that one command.
        if (command && command->getEffect(effect, kTransformCode) && !isTransformation()) {
            resetCommandIDsOfForce();
            return;
        }
    }
}

// ---- transformation ----------------------------------------------------------------------------

Character::TransformationStatus BattleCharacter::getTransformationStatus() const
{
    return _character->getTransformationStatus();
}

bool BattleCharacter::isTransformation() const
{
    return _character->isTransform();
}

bool BattleCharacter::hasTransformationCommandIDOfAutomatic() const
{
    return _character->hasTransformationCommandID();
}

void BattleCharacter::setTransformationStatus(int status)
{
    _character->setTransformationStatus(static_cast<Character::TransformationStatus>(status));
    // Other statuses are only noted on the record; pending is the one that also changes the battle
    // state.
    if (status != Character::TRANSFORMATION_STATUS_PENDING) {
        return;
    }
    // The character stays in play until it is replaced.
    _atStatus = AT_STATUS_RUNNING;
    _positionStatus = POSITION_STATUS_FIELD;
    // die has set the HP to 0; with at least 1 the character counts as alive again until transform
    // replaces its record.
    if (_hp < 1) {
        _hp = 1;
    }
}

void BattleCharacter::setTransformationStatus(engine::Array* commands)
{
    if (!commands) {
        return;
    }
    for (engine::Ref* item : *commands) {
        auto* command = dynamic_cast<CharacterCommand*>(item);
        CharacterCommand::Effect effect;
        if (!command || !command->getEffect(effect, kTransformCode)) {
            continue;
        }
        // The first transforming command settles the matter: the search ends here whether or not
        // the character is able to transform, and later commands are not looked at.
        if (isTransformation()) {
            setTransformationStatus(Character::TRANSFORMATION_STATUS_PENDING);
        }
        return;
    }
}

void BattleCharacter::updateAfterTransformationCommand()
{
    if (_targetingBeforeDeath) {
        _targeting = true;
    }
}

void BattleCharacter::replaceCharacterData(Character* record)
{
    // The battle works on a copy, so changes made to it during the fight stay out of the record
    // passed in. When no copy can be made the old record stays, which transform checks for
    // afterwards.
    if (Character* copy = Character::createWithCharacter(record)) {
        _character = copy;
    }
}

void BattleCharacter::transform()
{
    Character* next = _character->getTransformationData();
    // Both a pending status and a further form are needed. Without them the call does nothing, so
    // it can be made for any character that has been set up.
    if (!_character->isTransformationStatus(Character::TRANSFORMATION_STATUS_PENDING) || !next) {
        return;
    }
    Character* before = _character.get();
    replaceCharacterData(next);
    // The copy is made while the old record still exists, so the two cannot share an address and
    // an equal pointer means that nothing was replaced.
    if (_character.get() == before) {
        engine::Log::warning(kTag, "the transformation record could not be copied; the character stays as it is");
        return;
    }
    BattleCharacterOwner& owner = BattleCharacterOwner::current();
    _character->setupCommands(owner.getCommandsMasterDataByCharacter(this));
    // This is the threshold updateAT tests, so the new form gets its turn at the next update while
    // it is running.
    setWait(100.0f);
    // Has to follow the replacement, as the configuration file is chosen by the new record's
    // master id and boss type.
    setupSpecialBoss();
    _hpMax = _character->getOrgHPMax();
    // HP carries over and is only cut to the new maximum: 150 HP stay 150 in a form with 300, but
    // become 100 in one with 100. MP, by contrast, starts from the new record's own value.
    _hp = std::min(_hp, _hpMax);
    _mpMax = _character->getOrgMPMax();
    _mp = std::min(_character->getOrgMP(), _mpMax);
    _elapsedTurn = 0;
    if (MotionResources* motions = ResourcesManager::sharedManager()->getMotionResources()) {
        motions->setupCharacterIDList(owner.getRunningBattleDataIndex());
    }
    // Takes the new record out of any pending status, so a second call to transform returns early.
    _character->setTransformationStatus(Character::TRANSFORMATION_STATUS_TRANSFORMED);
}

// ---- boss configuration and display sizes -------------------------------------------------------

void BattleCharacter::setupSpecialBoss()
{
    // The old configuration goes first, and create may give null. A character without a file
    // therefore has none, and readers have to test for it as getSizeRateOfATIcon does.
    _bossConfig.reset();
    _bossConfig =
        BattleBossConfig::create(_character->getMasterID(), hasSpecialBossType() ? "boss_conf" : "character_conf");
}

bool BattleCharacter::hasSpecialBossType() const
{
    return !_character->getSpecialBossType().empty();
}

float BattleCharacter::getSizeRate() const
{
    return _character->getSize();
}

bool BattleCharacter::shouldUseATUnitSizeRate() const
{
    return _character->getAtUnitSizeRate() > 0.0f;
}

float BattleCharacter::getATUnitSizeRate() const
{
    return shouldUseATUnitSizeRate() ? _character->getAtUnitSizeRate() : kDefaultSizeRate;
}

float BattleCharacter::getSizeRateOfATIcon() const
{
    // The record's own rate comes first, then the one from the configuration file, then the
    // default of 0.6. A rate of 0 or less counts as not given in both places.
    if (shouldUseATUnitSizeRate()) {
        return _character->getAtUnitSizeRate();
    }
    if (_bossConfig && _bossConfig->getATIconSizeRate() > 0.0f) {
        return _bossConfig->getATIconSizeRate();
    }
    return kDefaultSizeRate;
}

bool BattleCharacter::shouldUseHpBarSizeRate() const
{
    const engine::Size rate = _character->getHpBarSizeRate();
    // Both sides have to be above 0. With only one of them given, getHpBarSizeRate uses the
    // default for width and height alike.
    return rate.width > 0.0f && rate.height > 0.0f;
}

engine::Size BattleCharacter::getHpBarSizeRate() const
{
    if (shouldUseHpBarSizeRate()) {
        return _character->getHpBarSizeRate();
    }
    return {Character::HP_BAR_SCALE_DEFAULT, Character::HP_BAR_SCALE_DEFAULT};
}

std::string BattleCharacter::description()
{
    std::string text = "BattleCharacter :: description {\n";
    // The values come from the save record, so a character with number 0 shows only the
    // description of its master record.
    if (SaveData* save = saveData()) {
        for (const auto& [key, value] : *save->getDataDictionary()) {
            // Nested entries such as the effect lists are not texts and are passed over.
            if (auto* item = dynamic_cast<engine::String*>(value)) {
                text += "  " + key + " = " + item->getString() + "\n";
            }
        }
    }
    return text + "\n" + _character->description() + "}\n";
}

// ---- stats after status effects ----------------------------------------------------------------

int BattleCharacter::applyBuffEffectForcingValue(int buffId, int value) const
{
    // The value 0 means that the record fixes no debuffed value for this stat.
    const int forced = _character ? _character->getDeBuffValueByType(buffId) : 0;
    if (forced == 0) {
        return value;
    }
    for (BattleBuffEffect* buff : effectsOf<BattleBuffEffect>(_buffEffects.get())) {
        // One debuff of the stat is enough to replace the whole value, however strong or weak it
        // is: with a fixed value of 40, an attack of 83 becomes 40.
        if (buff->getType()->isSame(buffId) && !buff->isPlusEffect()) {
            return forced;
        }
    }
    return value;
}

int BattleCharacter::applyBuffEffect(int buffId, int value) const
{
    const bool forced = _character && _character->getDeBuffValueByType(buffId) != 0;
    // Each term is worked out in double precision and summed in single precision, as the battle has
    // always done: 100 with +20 % and -10 % gives exactly 110, where single-precision terms would
    // give 109.
    float sum = 0.0f;
    for (BattleBuffEffect* buff : effectsOf<BattleBuffEffect>(_buffEffects.get())) {
        // With a fixed debuffed value, minus buffs are left out here, because
        // applyBuffEffectForcingValue has already answered for them and they would count twice.
        // Plus buffs still add to the fixed value.
        if (!buff->getType()->isSame(buffId) || (forced && buff->isMinusEffect())) {
            continue;
        }
        sum += static_cast<float>(value * (buff->getEffectValue() * 0.01));
    }
    // The sum is cut to a whole number before it is added: 83 with +10 % gives 8.3, counted as 8,
    // so 91, and with -10 % it gives 75. The outer call holds the result inside the int range.
    return truncated(static_cast<double>(value) + truncated(sum));
}

// The stat after a fixed debuffed value but before any percentage; getAttackWithApplyBuffEffect
// puts the percentages on top of it. Defense, recovery and agility go through the same two stages,
// and the limits of Character are applied after each.
int BattleCharacter::getAttack() const
{
    return Character::validationAttack(
        applyBuffEffectForcingValue(StatusEffect::Buff::ATTACK, _character ? _character->getAttack() : 0));
}

int BattleCharacter::getDefense() const
{
    return Character::validationDefense(
        applyBuffEffectForcingValue(StatusEffect::Buff::DEFENSE, _character ? _character->getDefense() : 0));
}

int BattleCharacter::getRecovery() const
{
    return Character::validationRecovery(
        applyBuffEffectForcingValue(StatusEffect::Buff::RECOVERY, _character ? _character->getRecovery() : 0));
}

float BattleCharacter::getAgility() const
{
    // The record holds agility as a float while the buff rules work on integers, so the fraction
    // goes first: 24.9 counts as 24.
    const int agility = truncated(_character ? _character->getAgility() : 0.0f);
    return Character::validationAgility(
        static_cast<float>(applyBuffEffectForcingValue(StatusEffect::Buff::SPEED, agility)));
}

int BattleCharacter::getAttackWithApplyBuffEffect() const
{
    return Character::validationAttack(applyBuffEffect(StatusEffect::Buff::ATTACK, getAttack()));
}

int BattleCharacter::getDefenseWithApplyBuffEffect() const
{
    return Character::validationDefense(applyBuffEffect(StatusEffect::Buff::DEFENSE, getDefense()));
}

int BattleCharacter::getRecoveryWithApplyBuffEffect() const
{
    return Character::validationRecovery(applyBuffEffect(StatusEffect::Buff::RECOVERY, getRecovery()));
}

float BattleCharacter::getAgilityWithApplyBuffEffect() const
{
    return Character::validationAgility(
        static_cast<float>(applyBuffEffect(StatusEffect::Buff::SPEED, truncated(getAgility()))));
}

// ---- buffs -------------------------------------------------------------------------------------

bool BattleCharacter::isAddedBuffEffect() const
{
    return _buffEffects && _buffEffects->count() > 0;
}

bool BattleCharacter::isAddedBuffEffect(int buffId) const
{
    engine::Array* found = getAddedBuffEffects(buffId);
    return found && found->count() > 0;
}

bool BattleCharacter::isAddedBuffEffect(int buffId, int sign) const
{
    engine::Array* found = getAddedBuffEffects(buffId, sign);
    return found && found->count() > 0;
}

engine::Array* BattleCharacter::getAddedBuffEffects(int buffId) const
{
    // Null means that no buff is held at all, an empty array that some are held but none with this
    // id. Callers have to allow for both.
    if (!isAddedBuffEffect()) {
        return nullptr;
    }
    return buffsWhere(_buffEffects.get(), [buffId](BattleBuffEffect* buff) { return buff->getType()->isSame(buffId); });
}

engine::Array* BattleCharacter::getAddedBuffEffects(int buffId, int sign) const
{
    if (!isAddedBuffEffect()) {
        return nullptr;
    }
    return buffsWhere(_buffEffects.get(), [buffId, sign](BattleBuffEffect* buff) {
        return buff->getType()->isSame(buffId) && matchesSign(buff, sign);
    });
}

void BattleCharacter::addBuffEffect(BattleBuffEffect* effect)
{
    if (!effect || !isAlive() || !_buffEffects) {
        return;
    }
    const int id = effect->getType()->getID();
    // An id that isEffectiveToUnit refuses is dropped here without notice.
    if (!StatusEffect::Buff::isEffectiveToUnit(id)) {
        return;
    }
    // A character whose record fixes how long a debuff of this stat lasts keeps it by AT wait.
    const float debuffWait = _character ? _character->getDeBuffWaitByType(id) : 0.0f;
    if (effect->isMinusEffect() && debuffWait > 0.0f) {
        effect->setEffectiveWait(debuffWait);
        // With the turns at 0, the fixed wait is the only duration left on the debuff.
        effect->setEffectiveTurn(0);
    }
    // At most one buff per stat and sign is held: a second attack increase updates the first,
    // while an attack decrease stands beside it as an entry of its own.
    if (BattleBuffEffect* held = effect->extractSameValueTypeEffect(_buffEffects.get())) {
        held->replaceParameters(effect);
        return;
    }
    _buffEffects->addObject(effect);
}

void BattleCharacter::setInvalidToBuffEffects(const engine::Array* templates)
{
    for (BattleBuffEffect* pattern : effectsOf<BattleBuffEffect>(templates)) {
        // The match goes by id and sign, not by amount. The buff is only marked here and stays in
        // the list until removeInvalidBuffEffects runs.
        if (BattleBuffEffect* held = pattern->extractSameValueTypeEffect(_buffEffects.get())) {
            held->setInvalid();
        }
    }
}

void BattleCharacter::removeInvalidBuffEffects()
{
    removeEffects<BattleBuffEffect>(_buffEffects.get(), isDisabled);
}

void BattleCharacter::recoveryBuffs()
{
    // The templates cover the buff ids with both signs, which together match whatever this
    // character can hold.
    setInvalidToBuffEffects(BattleBuffEffect::createInstanceAll());
    removeInvalidBuffEffects();
}

void BattleCharacter::updateBuffEffectTurn()
{
    // This only counts down; a buff that has run out stays in the list until
    // removeInvalidBuffEffects is called.
    countDownTurns(_buffEffects.get());
}

void BattleCharacter::updateBuffEffectWait(int steps)
{
    countDownWaits(_buffEffects.get(), steps);
}

void BattleCharacter::applyAllStAndBuffEffects(bool plus)
{
    // 1 to 5 turns: 1 + truncate(5 r) with r = lrand48() / 2^31, limited to 5.
    auto turns = []() {
        const double r = engine::Random::lrand48Fraction();
        // With r = 0.5 this gives 1 + 2 = 3 turns. The cap would matter only for a fraction of 1.
        return std::min(1 + static_cast<int>(5.0 * r), 5);
    };
    for (int id : StatusEffect::Abnormal::getIDList()) {
        if (BattleAbnormalEffect* abnormal = BattleAbnormalEffect::create(id)) {
            abnormal->setEffectiveTurn(turns());
            abnormal->setEffectValue(50);
            abnormal->setPercentage(100.0f);
            // Added by the normal rules, so an abnormal the character already has is updated and
            // not doubled, and a dead character gets none.
            addAbnormalEffect(abnormal);
        }
    }
    for (int id : StatusEffect::Buff::getIDList()) {
        if (BattleBuffEffect* buff = BattleBuffEffect::create(id)) {
            buff->setEffectiveTurn(turns());
            // The flag picks the sign of the buffs only; the abnormals above are added either way.
            buff->setEffectValue(plus ? 50 : -50);
            buff->setPercentage(100.0f);
            addBuffEffect(buff);
        }
    }
}

// ---- abnormals ---------------------------------------------------------------------------------

bool BattleCharacter::isAddedAbnormalEffect() const
{
    return _abnormalEffects && _abnormalEffects->count() > 0;
}

bool BattleCharacter::isAddedAbnormalEffect(int abnormalId) const
{
    return getAddedAbnormalEffect(abnormalId) != nullptr;
}

BattleAbnormalEffect* BattleCharacter::getAddedAbnormalEffect(int abnormalId) const
{
    for (BattleAbnormalEffect* abnormal : effectsOf<BattleAbnormalEffect>(_abnormalEffects.get())) {
        // addAbnormalEffect merges effects of the same kind, so the first match is the one that
        // counts.
        if (abnormal->getType()->isSame(abnormalId)) {
            return abnormal;
        }
    }
    return nullptr;
}

int BattleCharacter::getAddedAbnormalEffectCount() const
{
    return _abnormalEffects ? static_cast<int>(_abnormalEffects->count()) : 0;
}

void BattleCharacter::addAbnormalEffect(BattleAbnormalEffect* effect)
{
    if (!effect || !isAlive() || !_abnormalEffects) {
        return;
    }
    const int id = effect->getType()->getID();
    // Ids outside the range from POISON to SILENCE are dropped without notice.
    if (id < StatusEffect::Abnormal::POISON || id > StatusEffect::Abnormal::SILENCE) {
        return;
    }
    // Any wait is cleared before the effect is stored or merged, which leaves the turns to say how
    // long it lasts.
    effect->setEffectiveWaitZero();
    // The unchecked cast relies on this list being filled with abnormals only, which the parameter
    // type of this method ensures.
    if (auto* held = static_cast<BattleAbnormalEffect*>(effect->extractSameType(_abnormalEffects.get()))) {
        held->replaceParameters(effect);
        return;
    }
    _abnormalEffects->addObject(effect);
}

void BattleCharacter::setInvalidToAbnormalEffects(const engine::Array* templates)
{
    for (BattleAbnormalEffect* pattern : effectsOf<BattleAbnormalEffect>(templates)) {
        // Abnormals are matched by id alone; unlike with buffs, the sign plays no part. Marked
        // ones leave the list in removeInvalidAbnormalEffects.
        if (BattleAbnormalEffect* held = getAddedAbnormalEffect(pattern->getType()->getID())) {
            held->setInvalid();
        }
    }
}

void BattleCharacter::removeInvalidAbnormalEffects()
{
    removeEffects<BattleAbnormalEffect>(_abnormalEffects.get(), isDisabled);
}

void BattleCharacter::recoveryAbnormalEffects()
{
    removeEffects<BattleAbnormalEffect>(_abnormalEffects.get(), [](BattleAbnormalEffect* abnormal) {
        // REGENE is kept while the others go at once, without being marked first. To take it off
        // as well, use recoveryAbnormalEffect with its id or resetAbnormalEffects.
        return !abnormal->getType()->isSame(StatusEffect::Abnormal::REGENE);
    });
}

void BattleCharacter::recoveryAbnormalEffect(int abnormalId)
{
    removeEffects<BattleAbnormalEffect>(_abnormalEffects.get(), [abnormalId](BattleAbnormalEffect* abnormal) {
        return abnormal->getType()->isSame(abnormalId);
    });
}

void BattleCharacter::resetAbnormalEffects()
{
    if (_abnormalEffects.get()) {
        _abnormalEffects->removeAllObjects();
    }
}

void BattleCharacter::updateAbnormalEffectTurn()
{
    countDownTurns(_abnormalEffects.get());
}

void BattleCharacter::updateAbnormalEffectWait(int steps)
{
    countDownWaits(_abnormalEffects.get(), steps);
}

bool BattleCharacter::isAddedAbnormalEffectOfATStop() const
{
    return isAddedAbnormalEffect(StatusEffect::Abnormal::PARALYSIS) ||
           isAddedAbnormalEffect(StatusEffect::Abnormal::SLEEP) ||
           isAddedAbnormalEffect(StatusEffect::Abnormal::PETRIFY);
}

// ---- effects of a command ----------------------------------------------------------------------

engine::Array* BattleCharacter::getAddedStatusEffects(const std::vector<CharacterCommand::Effect>& effects) const
{
    if (effects.empty()) {
        return nullptr;
    }
    // Two passes over the entries put the buffs before the abnormals in the result, whatever order
    // the command lists them in.
    engine::Array* found = engine::Array::create();
    for (const CharacterCommand::Effect& entry : effects) {
        if (entry.category != CharacterCommand::EFFECT_CATEGORY_BUFF) {
            continue;
        }
        // The sign of the entry's value picks the buffs: +20 and 0 look for plus buffs, -20 for
        // minus buffs. The amount itself is not compared.
        if (engine::Array* buffs = getAddedBuffEffects(entry.typeId, entry.value >= 0 ? 0 : -1)) {
            found->addObjectsFromArray(buffs);
        }
    }
    for (const CharacterCommand::Effect& entry : effects) {
        if (entry.category != CharacterCommand::EFFECT_CATEGORY_ABNORMAL) {
            continue;
        }
        found->addObject(getAddedAbnormalEffect(entry.typeId));
    }
    return found;
}

bool BattleCharacter::isAddedStatusEffects(const std::vector<CharacterCommand::Effect>& effects) const
{
    // An empty list of entries gives null here and counts as nothing added.
    engine::Array* found = getAddedStatusEffects(effects);
    return found && found->count() > 0;
}
