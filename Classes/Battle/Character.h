#pragma once

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
}

// The master record of one battle participant, a player unit or an enemy. This form carries what
// the status effects rely on: the base stats that buffs change, and the values and durations that
// debuffs on the character take. The rest of the record comes with the battle character.
class Character : public engine::Ref {
public:
    // The HP-bar scale used when neither the record nor a boss configuration gives one.
    static constexpr float HP_BAR_SCALE_DEFAULT = 0.6f;
    static constexpr float HP_BAR_SCALE_INVALID = 0.0f;
    static constexpr int HP_DISPLAY_TYPE_DEFAULT = 0;

    ENGINE_CREATE_FUNC(Character)

    virtual bool init();

    // Reads "atk", "def", "re" (integers) and "spd" (float), clamped as the validations below; and
    // each of "dv_atk", "dv_def", "dv_re", "dv_spd" (integers) and "dw_atk", "dw_def", "dw_re",
    // "dw_spd" (floats) only when present. A null dictionary reads as an empty one.
    void setupWithData(engine::Dictionary* data);

    virtual int getAttack() const { return _attack; }
    virtual int getDefense() const { return _defense; }
    virtual int getRecovery() const { return _recovery; }
    virtual float getAgility() const { return _agility; }
    virtual int getDebuffValueAttack() const { return _debuffValueAttack; }
    virtual int getDebuffValueDefense() const { return _debuffValueDefense; }
    virtual int getDebuffValueRecovery() const { return _debuffValueRecovery; }
    virtual int getDebuffValueSpeed() const { return _debuffValueSpeed; }
    virtual float getDebuffWaitAttack() const { return _debuffWaitAttack; }
    virtual float getDebuffWaitDefense() const { return _debuffWaitDefense; }
    virtual float getDebuffWaitRecovery() const { return _debuffWaitRecovery; }
    virtual float getDebuffWaitSpeed() const { return _debuffWaitSpeed; }

    // The debuff wait of buff ids 1 attack, 2 defense, 3 recovery, 4 speed; 0 for other ids.
    float getDeBuffWaitByType(int buffId) const;
    // The debuff value of buff ids 1 to 4; 0 for other ids.
    int getDeBuffValueByType(int buffId) const;

    // Clamps: attack, defense and recovery 1..9999, agility -9999..140.
    static int validationAttack(int value);
    static int validationDefense(int value);
    static int validationRecovery(int value);
    static float validationAgility(float value);

private:
    int _attack = 0;
    int _defense = 0;
    int _recovery = 0;
    float _agility = 0.0f;
    int _debuffValueAttack = 0;
    int _debuffValueDefense = 0;
    int _debuffValueRecovery = 0;
    int _debuffValueSpeed = 0;
    float _debuffWaitAttack = 0.0f;
    float _debuffWaitDefense = 0.0f;
    float _debuffWaitRecovery = 0.0f;
    float _debuffWaitSpeed = 0.0f;
};
