#pragma once

#include "Battle/SaveDataSource.h"
#include "Battle/StatusEffect.h"
#include "engine/base/Ref.h"

#include <memory>

namespace engine {
class Array;
class Dictionary;
} // namespace engine

// One status effect held by a character or a party: its kind, its value (above 0 a plus effect,
// below 0 a minus effect), its success percentage and how long it lasts, in the holder's turns or
// in AT wait units. It is enabled while either duration is left. BattleBuffEffect and
// BattleAbnormalEffect are the two families; this base is never made on its own.
class SaveValueSink;

class BattleStatusEffect : public engine::Ref, public SaveDataSource {
public:
    // The record label of a saved effect, buffs and abnormals alike; the dictionaries themselves
    // travel inside the character and party records.
    static constexpr const char* kSaveName = "sv_buff_effects.plist";

    ~BattleStatusEffect() override;

    // {"type", "effective_turn", "effective_wait", "effect_value", "effect_percentage"} as texts.
    SaveData* saveData() override;
    // The same as saveData.
    SaveData* saveDataFast() override;
    // The values saveData holds, into the dictionary open in `out`.
    void writeSaveValues(SaveValueSink& out) const;
    // The saved texts as a set-up dictionary: "type", "effective_turn" and "effect_value" integers,
    // "effective_wait" and "effect_percentage" floats, 0 when absent. A null dictionary gives all 0.
    engine::Dictionary* restoredLoadData(engine::Dictionary* saved) override;
    // The set-up dictionary unchanged: an effect has no quick form of its own.
    engine::Dictionary* restoredLoadDataFast(engine::Dictionary* savedFast, engine::Dictionary* setup) override;

    // Takes ownership of the kind, whatever the outcome; false for a null kind.
    virtual bool init(StatusEffect::Type* kind);
    virtual StatusEffect::Type* getType() const { return _kind.get(); }
    // Takes the other's turn, wait, value and percentage when both are of the same kind.
    virtual void replaceParameters(const BattleStatusEffect* other);
    virtual int getEffectiveTurn() const { return _effectiveTurn; }
    virtual void setEffectiveTurn(int turn) { _effectiveTurn = turn; }
    virtual void setEffectiveTurnZero() { _effectiveTurn = 0; }
    // One turn less, not below 0.
    virtual void countDownTurn();
    virtual void countUpTurn();
    virtual void setEffectiveWait(float wait) { _effectiveWait = wait; }
    virtual void setEffectiveWaitZero() { _effectiveWait = 0.0f; }
    // `amount` wait units less, not below 0.
    virtual void countDownWait(float amount);
    virtual void setEffectValue(int value) { _effectValue = value; }
    virtual void setPercentage(float percentage) { _percentage = percentage; }
    // Both durations 0: the holder drops the effect at its next clean-up.
    virtual void setInvalid();
    virtual bool isEnabled() const { return _effectiveTurn > 0 || _effectiveWait > 0.0f; }
    // "effective_turn" and "effect_value" as integers, "effective_wait" and "effect_percentage" as
    // floats, 0 when absent (texts or typed values alike). A null dictionary reads as an empty one.
    virtual void setupByRestoreData(engine::Dictionary* data);
    virtual int getEffectValue() const { return _effectValue; }
    virtual float getPercentage() const { return _percentage; }
    virtual float getEffectiveWait() const { return _effectiveWait; }

    bool isPlusEffect() const { return _effectValue > 0; }
    bool isMinusEffect() const { return _effectValue < 0; }
    // Same kind id; false for null.
    bool isSameType(const BattleStatusEffect* other) const;
    // Both plus effects, or neither; false for null.
    bool isSameEffectValueType(const BattleStatusEffect* other) const;
    // The first effect of the array of the same kind id, or null.
    BattleStatusEffect* extractSameType(const engine::Array* effects) const;

protected:
    BattleStatusEffect() = default;

    // Finishes a family's create(kind): the object (null when it could not be made) initialised
    // with the kind and autoreleased, or null; the kind is never leaked.
    template <typename Effect, typename Kind> static Effect* createOfKind(Effect* effect, Kind* kind)
    {
        if (!effect) {
            delete kind;
            return nullptr;
        }
        return engine::finishCreate(effect, [kind](Effect* made) { return made->init(kind); });
    }
    // A family's init(Type*): takes ownership of the kind; false when it is not of the family.
    template <typename Kind> bool initOfFamily(StatusEffect::Type* kind)
    {
        auto* family = dynamic_cast<Kind*>(kind);
        if (!family) {
            delete kind;
            return false;
        }
        return BattleStatusEffect::init(family);
    }
    // The kind id a saved or restored dictionary names under "type"; 0 when it names none.
    static int typeIdOf(engine::Dictionary* data);
    // The effect with the dictionary's values (setupByRestoreData), or null for a null effect.
    template <typename Effect> static Effect* restored(Effect* effect, engine::Dictionary* data)
    {
        if (effect) {
            effect->setupByRestoreData(data);
        }
        return effect;
    }

private:
    std::unique_ptr<StatusEffect::Type> _kind;
    int _effectiveTurn = 0;
    int _effectValue = 0;
    float _percentage = 0.0f;
    float _effectiveWait = 0.0f;
};
