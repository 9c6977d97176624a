#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Dictionary;
}

// One command (skill) of a unit or an enemy: what it does, whom it targets, its attack and wait
// parameters, its presentation texts and the texts its status effects are built from. A command is
// made (blank or default), filled once by setupWithData and then only read. This form carries the
// record itself; the effect list, the save form and the rule predicates come with the battle.
class CharacterCommand : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(CharacterCommand)
    // The placeholder command: id and effect file id -10, name "Blank", idling "idling-attack".
    static CharacterCommand* createBlank();

    virtual bool init();
    virtual void initBlank();

    // Reads every key of the record: the texts "buf", "turn", "per", "status", "name", "idling" and
    // "message" (empty when absent), the floats "wait" and "wait_back", and the integers "type",
    // "target", "attribute", "id", "effect_file_id", "kind", "lv", "num", "atk_sum", "atk",
    // "is_special", "cost", "damage" and "not_use_flg" (0 when absent); an effect file id below 1
    // then becomes the command id. A null dictionary reads as an empty one.
    void setupWithData(engine::Dictionary* data);

    int getType() const { return _type; }
    int getTarget() const { return _target; }
    int getAttribute() const { return _attribute; }
    const std::string& getEffectValuesText() const { return _buf; }
    const std::string& getEffectTurnsText() const { return _turn; }
    const std::string& getEffectPercentagesText() const { return _per; }
    const std::string& getEffectStatusesText() const { return _status; }
    virtual int getID() const { return _id; }
    virtual int getEffectFileID() const { return _effectFileId; }
    virtual int getKind() const { return _kind; }
    virtual int getLevel() const { return _level; }
    virtual std::string getName() const { return _name; }
    virtual float getWait() const { return _wait; }
    virtual float getWaitBack() const { return _waitBack; }
    virtual int getExeCount() const { return _exeCount; }
    virtual int getAttack() const { return _attack; }
    virtual int getAttackOfOne() const { return _attackOfOne; }
    virtual int getSpecialFlag() const { return _specialFlag; }
    virtual int getCost() const { return _cost; }
    virtual std::string getIdling() const { return _idling; }
    virtual int getFixedDamage() const { return _fixedDamage; }
    virtual int getNotUseFlag() const { return _notUseFlag; }
    virtual std::string getMessage() const { return _message; }

private:
    int _type = 0;
    int _target = 0;
    int _attribute = 0;
    std::string _buf;
    std::string _turn;
    std::string _per;
    std::string _status;
    int _id = 0;
    int _effectFileId = 0;
    int _kind = 0;
    int _level = 0;
    std::string _name;
    float _wait = 0.0f;
    float _waitBack = 0.0f;
    int _exeCount = 0;
    int _attack = 0;
    int _attackOfOne = 0;
    int _specialFlag = 0;
    int _cost = 0;
    std::string _idling;
    int _fixedDamage = 0;
    int _notUseFlag = 0;
    std::string _message;
};
