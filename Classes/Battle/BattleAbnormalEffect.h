#pragma once

#include "Battle/BattleStatusEffect.h"

// An abnormal status (poison, paralysis, sleep, petrify, regene, silence) on a character. It lasts
// by turns only: a character sets its wait to 0 when it takes it. The effects made here start with
// turn, wait, value and percentage 0; the battle rules fill them from a command's effect entry.
class BattleAbnormalEffect : public BattleStatusEffect {
public:
    // Takes ownership of the kind and gives an autoreleased effect, or null without a kind.
    static BattleAbnormalEffect* create(StatusEffect::Abnormal* kind);
    // Null for an id outside 1 to 6.
    static BattleAbnormalEffect* create(int abnormalId);
    // The id from "type", then the values from the dictionary (setupByRestoreData); null for a
    // null dictionary or an id outside 1 to 6.
    static BattleAbnormalEffect* create(engine::Dictionary* data);

    // One abnormal per id 1 to 6 with value 0: templates for removal.
    static engine::Array* createInstanceAll();

    // Takes ownership of the kind, whatever the outcome; false when it is null or not an abnormal.
    bool init(StatusEffect::Type* kind) override;
    virtual bool init(StatusEffect::Abnormal* kind);
    StatusEffect::Abnormal* getType() const override;

protected:
    BattleAbnormalEffect() = default;
};
