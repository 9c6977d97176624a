/*
 * Keeps the strength and remaining duration of one status effect and moves them to and from save
 * dictionaries. Turns and wait are counted down separately, and the effect stays enabled while
 * either is above 0. On a restore, restoredLoadData turns the saved values into typed ones and
 * setupByRestoreData copies them into the fields. The kind is not part of that copy: it comes in
 * through init, and the same-kind checks rest on it.
 */
#include "Battle/BattleStatusEffect.h"

#include "Core/Json/DataConverter.h"
#include "Core/Save/SaveData.h"
#include "Core/Save/SaveDictionarySink.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <climits>

namespace {

engine::Dictionary* orEmpty(engine::Dictionary* data)
{
    return data ? data : engine::Dictionary::create();
}

} // namespace

BattleStatusEffect::~BattleStatusEffect() = default;

SaveData* BattleStatusEffect::saveData()
{
    SaveData* save = SaveData::create(kSaveName);
    if (!save) {
        return nullptr;
    }
    SaveDictionarySink out;
    writeSaveValues(out);
    save->setData(out.root());
    return save;
}

void BattleStatusEffect::writeSaveValues(SaveValueSink& out) const
{
    // An effect without a kind is written as type 0, the same id typeIdOf gives for a dictionary
    // that names none.
    out.integer("type", _kind ? _kind->getID() : 0);
    out.integer("effective_turn", _effectiveTurn);
    out.decimal("effective_wait", _effectiveWait);
    out.integer("effect_value", _effectValue);
    out.decimal("effect_percentage", _percentage);
}

SaveData* BattleStatusEffect::saveDataFast()
{
    return saveData();
}

engine::Dictionary* BattleStatusEffect::restoredLoadData(engine::Dictionary* saved)
{
    engine::Dictionary* from = orEmpty(saved);
    // Only the five known keys are carried over; anything else in the saved dictionary is dropped.
    engine::Dictionary* data = engine::Dictionary::create();
    for (const char* key : {"type", "effective_turn", "effect_value"}) {
        data->setObject(engine::Integer::create(DataConverter::toInt(from->objectForKey(key), 0)), key);
    }
    for (const char* key : {"effective_wait", "effect_percentage"}) {
        data->setObject(engine::Float::create(DataConverter::toFloat(from->objectForKey(key), 0.0f)), key);
    }
    return data;
}

engine::Dictionary* BattleStatusEffect::restoredLoadDataFast(engine::Dictionary*, engine::Dictionary* setup)
{
    return setup;
}

bool BattleStatusEffect::init(StatusEffect::Type* kind)
{
    // Setting a new kind deletes the old one.
    _kind.reset(kind);
    // A null kind still clears the one held before, so after a false return isSameType fails for
    // this effect.
    return _kind != nullptr;
}

void BattleStatusEffect::replaceParameters(const BattleStatusEffect* other)
{
    if (!isSameType(other)) {
        return;
    }
    _effectiveTurn = other->_effectiveTurn;
    _effectiveWait = other->_effectiveWait;
    _effectValue = other->_effectValue;
    _percentage = other->_percentage;
}

void BattleStatusEffect::countDownTurn()
{
    // A count of 3 becomes 2, while 0 or a restored negative count becomes 0.
    _effectiveTurn = _effectiveTurn > 0 ? _effectiveTurn - 1 : 0;
}

void BattleStatusEffect::countUpTurn()
{
    // A restored turn count may already sit at the top of the range.
    if (_effectiveTurn < INT_MAX) {
        ++_effectiveTurn;
    }
}

void BattleStatusEffect::countDownWait(float amount)
{
    // With 1.5 left and an amount of 2.0 the difference is -0.5, which is stored as 0.
    float wait = _effectiveWait - amount;
    _effectiveWait = wait > 0.0f ? wait : 0.0f;
}

void BattleStatusEffect::setInvalid()
{
    // Both durations must go to 0, because isEnabled accepts either one alone.
    setEffectiveTurnZero();
    setEffectiveWaitZero();
}

void BattleStatusEffect::setupByRestoreData(engine::Dictionary* data)
{
    engine::Dictionary* from = orEmpty(data);
    _effectiveTurn = DataConverter::toInt(from->objectForKey("effective_turn"), 0);
    _effectValue = DataConverter::toInt(from->objectForKey("effect_value"), 0);
    _effectiveWait = DataConverter::toFloat(from->objectForKey("effective_wait"), 0.0f);
    _percentage = DataConverter::toFloat(from->objectForKey("effect_percentage"), 0.0f);
}

int BattleStatusEffect::typeIdOf(engine::Dictionary* data)
{
    return data ? DataConverter::toInt(data->objectForKey("type"), 0) : 0;
}

bool BattleStatusEffect::isSameType(const BattleStatusEffect* other) const
{
    // An effect without a kind matches nothing, not even itself.
    return other != nullptr && _kind && _kind->isSame(other->getType());
}

bool BattleStatusEffect::isSameEffectValueType(const BattleStatusEffect* other) const
{
    // A value of 0 is not a plus effect, so 0 and -5 match while 0 and 5 do not.
    return other != nullptr && isPlusEffect() == other->isPlusEffect();
}

BattleStatusEffect* BattleStatusEffect::extractSameType(const engine::Array* effects) const
{
    if (!effects) {
        return nullptr;
    }
    for (engine::Ref* item : *effects) {
        auto* effect = dynamic_cast<BattleStatusEffect*>(item);
        // An entry that is not a status effect casts to null, which isSameType rejects.
        if (isSameType(effect)) {
            return effect;
        }
    }
    return nullptr;
}
