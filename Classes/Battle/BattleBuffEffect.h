#pragma once

#include "Battle/BattleStatusEffect.h"

// A buff: a percentage change of one stat (attack, defense, recovery, speed, resist) on a
// character, or the wall that shields a whole party. The effects made here start with turn, wait,
// value and percentage 0; the battle rules fill them from a command's effect entry.
class BattleBuffEffect : public BattleStatusEffect {
public:
    // Each takes ownership of the kind and gives an autoreleased effect, or null without a kind.
    static BattleBuffEffect* create(StatusEffect::Buff* kind);
    // Null for an id outside 1 to 6.
    static BattleBuffEffect* create(int buffId);
    // The id from "type", then the values from the dictionary (setupByRestoreData); null for a
    // null dictionary or an id outside 1 to 6.
    static BattleBuffEffect* create(engine::Dictionary* data);

    // One buff per id 1 to 6, each with the value and everything else 0: templates for removal.
    static engine::Array* createInstanceList(int value);
    // The list with value 1 (plus buffs).
    static engine::Array* createInstanceUpOnly();
    // The list with value -1 (minus buffs).
    static engine::Array* createInstanceDownOnly();
    // The up list followed by the down list.
    static engine::Array* createInstanceAll();

    // Takes ownership of the kind, whatever the outcome; false when it is null or not a buff.
    bool init(StatusEffect::Type* kind) override;
    virtual bool init(StatusEffect::Buff* kind);
    StatusEffect::Buff* getType() const override;

    // The first buff of the array with the same kind id and the same plus-ness, or null.
    BattleBuffEffect* extractSameValueTypeEffect(const engine::Array* effects) const;

protected:
    BattleBuffEffect() = default;
};
