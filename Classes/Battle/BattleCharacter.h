#pragma once

#include "Battle/CharacterCommand.h"
#include "engine/base/Ref.h"

#include <vector>

namespace engine {
class Array;
}

class BattleAbnormalEffect;
class BattleBuffEffect;
class Character;

// The in-battle state of one participant. This form carries its master record, HP and AT status
// as far as "alive" needs them, and the status effects: the rules by which its buff and abnormal
// lists accept, replace, count down and drop effects, and the stats after buffs. The rest of the
// state comes with the battle character itself.
class BattleCharacter : public engine::Ref {
public:
    enum ATStatus : int {
        AT_STATUS_RUNNING = 1,
        AT_STATUS_READY = 2,
        AT_STATUS_QUEUED = 3,
        AT_STATUS_EXECUTING = 4,
        AT_STATUS_DEAD = 5,
    };

    ~BattleCharacter() override;

    // AT status 1, the number, a new empty master record and empty effect lists.
    virtual bool initWithCharacterNumber(unsigned int number);

    Character* getCharacterData() const { return _character; }
    // HP at least 1 and not dead.
    bool isAlive() const;
    virtual int getHP() const { return _hp; }
    virtual void setHP(int hp) { _hp = hp; }
    virtual unsigned int getCharacterNumber() const { return _characterNumber; }
    virtual ATStatus getATStatus() const { return _atStatus; }
    virtual void setATStatus(ATStatus status) { _atStatus = status; }

    // ---- stats after status effects ------------------------------------------------------------
    // The master value after the debuff forcing rule, clamped as the master record clamps it.
    int getAttack() const;
    int getDefense() const;
    int getRecovery() const;
    float getAgility() const;
    // The same with the buff percentages on top, clamped again.
    int getAttackWithApplyBuffEffect() const;
    int getDefenseWithApplyBuffEffect() const;
    int getRecoveryWithApplyBuffEffect() const;
    virtual float getAgilityWithApplyBuffEffect() const;
    // The value plus its percentages from the buffs of the id; minus buffs whose id has a master
    // debuff value are skipped, since forcing applied them already.
    int applyBuffEffect(int buffId, int value) const;
    // The master debuff value of the id in place of the value while a buff of the id that is not a
    // plus effect is held and that debuff value is not 0; otherwise the value.
    int applyBuffEffectForcingValue(int buffId, int value) const;

    // ---- buffs ---------------------------------------------------------------------------------
    engine::Array* getBuffEffects() const { return _buffEffects; }
    bool isAddedBuffEffect() const;
    bool isAddedBuffEffect(int buffId) const;
    // Of the id, the plus buffs when the sign is 0 or more, the others when it is negative.
    bool isAddedBuffEffect(int buffId, int sign) const;
    // The buffs of the id (autoreleased); null when the character holds no buffs at all.
    engine::Array* getAddedBuffEffects(int buffId) const;
    engine::Array* getAddedBuffEffects(int buffId, int sign) const;
    // Nothing for a dead character or a party-only buff. A minus buff whose id has a master
    // debuff wait lasts that wait instead of turns. A buff of the same id and plus-ness already
    // held takes the new one's parameters; otherwise the buff is appended. So at most one plus and
    // one minus buff per id.
    void addBuffEffect(BattleBuffEffect* effect);
    // For each buff template, the first held buff of the same id and plus-ness becomes invalid.
    void setInvalidToBuffEffects(const engine::Array* templates);
    void removeInvalidBuffEffects();
    // Every buff goes.
    void recoveryBuffs();
    // Every buff counts one turn down (after the character's action).
    void updateBuffEffectTurn();
    // Every buff's wait drops by the AT wait units that passed; a negative amount counts as 0.
    void updateBuffEffectWait(int steps);
    // A test operation: one abnormal of every kind, then one buff of every kind (value 50, or -50
    // without `plus`), each for 1 to 5 turns and percentage 100, through the adding rules.
    void applyAllStAndBuffEffects(bool plus);

    // ---- abnormals -----------------------------------------------------------------------------
    engine::Array* getAbnormalEffects() const { return _abnormalEffects; }
    bool isAddedAbnormalEffect() const;
    bool isAddedAbnormalEffect(int abnormalId) const;
    // The held abnormal of the id, or null.
    BattleAbnormalEffect* getAddedAbnormalEffect(int abnormalId) const;
    int getAddedAbnormalEffectCount() const;
    // Nothing for a dead character or an id outside the table. The wait becomes 0 (abnormals last
    // by turns only); one of the same id already held takes the new one's parameters, otherwise it
    // is appended. So at most one abnormal per id.
    void addAbnormalEffect(BattleAbnormalEffect* effect);
    // For each abnormal template, the held abnormal of the same id becomes invalid.
    void setInvalidToAbnormalEffects(const engine::Array* templates);
    void removeInvalidAbnormalEffects();
    // Every abnormal but regene goes.
    void recoveryAbnormalEffects();
    void recoveryAbnormalEffect(int abnormalId);
    void resetAbnormalEffects();
    void updateAbnormalEffectTurn();
    void updateAbnormalEffectWait(int steps);
    // Paralysis, sleep or petrify is held: the AT gauge stands still.
    bool isAddedAbnormalEffectOfATStop() const;

    // ---- effects of a command ------------------------------------------------------------------
    // For every buff entry, the held buffs of its id that are plus effects when the entry's value is
    // 0 or more, the others when it is negative; then for every abnormal entry, the held abnormal
    // of its id (autoreleased). Null for an empty list.
    engine::Array* getAddedStatusEffects(const std::vector<CharacterCommand::Effect>& effects) const;
    bool isAddedStatusEffects(const std::vector<CharacterCommand::Effect>& effects) const;

private:
    Character* _character = nullptr;
    engine::Array* _buffEffects = nullptr;
    engine::Array* _abnormalEffects = nullptr;
    int _hp = 0;
    unsigned int _characterNumber = 0;
    ATStatus _atStatus = static_cast<ATStatus>(0);
};
