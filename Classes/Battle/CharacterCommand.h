#pragma once

#include "Battle/SaveDataSource.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Dictionary;
}

// What a command does; the target pickers and the execution rules switch on it. Types 7, 9 and 10
// and any other value have neither a picker nor an execution.
enum CommandType : int {
    COMMAND_TYPE_INVALID = 0,
    COMMAND_TYPE_ATTACK = 1,
    COMMAND_TYPE_RECOVERY = 2,
    COMMAND_TYPE_BUFF = 3,
    COMMAND_TYPE_DEBUFF = 4,
    COMMAND_TYPE_STATUS = 5,
    COMMAND_TYPE_STATUS_RECOVERY = 6,
    COMMAND_TYPE_SPECIAL = 8,
    COMMAND_TYPE_ATTACK_PLUS = 11,
    COMMAND_TYPE_RECOVERY_PLUS = 12,
    COMMAND_TYPE_TO_OPPONENT = 13,
    COMMAND_TYPE_TO_PARTY = 14,
    COMMAND_TYPE_COUNT = 15,
};

// Whom a command targets.
enum CommandTargetType : int {
    COMMAND_TARGET_MINE = 0,
    COMMAND_TARGET_ALONE = 1,
    COMMAND_TARGET_MULTI = 2,
    COMMAND_TARGET_ALL = 3,
};

// The presentation kind of a command.
enum CommandKind : int {
    COMMAND_KIND_INVALID = 0,
    COMMAND_KIND_LEADER_SKILL = 1,
    COMMAND_KIND_ACTIVE_SKILL = 2,
    COMMAND_KIND_COMMAND = 3,
    COMMAND_KIND_COUNT = 4,
};

// One command (skill) of a unit or an enemy: what it does, whom it targets, its attack and wait
// parameters, its presentation texts and the status effects it adds or removes. A command is made
// (blank or default), filled once by setupWithData and then only read; the same object may sit in
// a master record's command list and in the battle's command table.
class CharacterCommand : public engine::Ref, public SaveDataSource {
public:
    enum EffectCategory : int {
        EFFECT_CATEGORY_NONE = -1,
        EFFECT_CATEGORY_BUFF = 1,
        EFFECT_CATEGORY_ABNORMAL = 2,
    };

    // One status effect of the command, built from the same position of its four effect texts.
    struct Effect {
        // The amount: a buff's percentage, an abnormal's strength; 1, -1 or 0 in removal commands.
        int value = 0;
        // How many turns the effect lasts.
        int turn = 0;
        int category = EFFECT_CATEGORY_NONE;
        // The buff or abnormal id of the code; 0 for a code in neither table.
        int typeId = 0;
        // The success percentage.
        float percentage = 0.0f;
        // The effect removes instead of adds (every effect of a removal command).
        bool removal = false;
        std::string status;

        bool operator==(const Effect&) const = default;
        // One line for logs: value, turn, category, type id, percentage, removal and status.
        std::string description() const;
    };

    static constexpr const char* kSaveName = "sv_command.plist";
    // Ids that mark a command as not executable.
    static constexpr int kBlankID = -10;
    static constexpr int kNotExecutableID = -1;

    ENGINE_CREATE_FUNC(CharacterCommand)
    // The command a character without commands uses: a plain attack (id 1, name "Default").
    static CharacterCommand* createDefault();
    // The placeholder command: id and effect file id -10, name "Blank", idling "idling-attack".
    static CharacterCommand* createBlank();
    // The command dictionary of a blank master: "id" -10, "name" "Blanc command" (autoreleased).
    static engine::Dictionary* createBlankMasterData();

    // The record's texts under "sv_command.plist": "%f" waits, "%d" integers and the texts as they
    // are (for removal commands the rewritten "status" and "buf").
    SaveData* saveData() override;
    // Null: the command list has no quick save.
    SaveData* saveDataFast() override;
    // The set-up dictionary of a saved command: "wait" and "wait_back" floats, the integer keys as
    // integers (0 when absent), "name" the saved text or "Default", "idling" the saved text or
    // "idling", and the other texts or empty texts. A null dictionary reads as an empty one.
    engine::Dictionary* restoredLoadData(engine::Dictionary* saved) override;
    // The set-up dictionary unchanged.
    engine::Dictionary* restoredLoadDataFast(engine::Dictionary* savedFast, engine::Dictionary* setup) override;

    // Leaves the fields as constructed: every number 0, every text empty, no effects.
    virtual bool init();
    // initDefault and initBlank replace the whole record; neither builds an effect list.
    virtual void initDefault();
    virtual void initBlank();

    // Reads every key of the record: the texts "buf", "turn", "per", "status", "name", "idling" and
    // "message" (empty when absent), the floats "wait" and "wait_back", and the integers "type",
    // "target", "attribute", "id", "effect_file_id", "kind", "lv", "num", "atk_sum", "atk",
    // "is_special", "cost", "damage" and "not_use_flg" (0 when absent); an effect file id below 1
    // then becomes the command id, and the effect list is built. A null dictionary reads as an
    // empty one.
    void setupWithData(engine::Dictionary* data);
    // Rebuilds the effect list from the four effect texts, first rewriting the texts of a removal
    // command to the effects every such command removes.
    void initEffects();
    void releaseEffects() { _effects.clear(); }

    // ---- effects -------------------------------------------------------------------------------
    // The adding (not removing) effects of the category, in list order; true when there are any.
    bool getEffects(std::vector<Effect>& out, int category) const;
    // The removing effects of the category, in list order; true when there are any.
    bool getRemovalEffects(std::vector<Effect>& out, int category) const;
    // The first effect whose status code is the code; false when none.
    bool getEffect(Effect& out, const std::string& code) const;
    // The effect at the index; false outside the list.
    bool getEffect(Effect& out, int index) const;
    // The type ids of the adding buff-category (abnormal-category) effects, in list order; a
    // removal command has none.
    void getEffectTypesOfAdditionalBuff(std::vector<int>& out) const;
    void getEffectTypesOfAdditionalAbnormal(std::vector<int>& out) const;
    bool isAdditionalBuffEffect() const;
    bool isAdditionalAbnormalEffect() const;
    bool isAdditionalEffect() const;
    // The status text lists the code as one of its pieces.
    bool isEffectStatus(const std::string& code) const;
    // The four texts split at ","; an empty text gives an empty list. Numbers read as atoi or
    // strtod read them (0 for a piece that is not a number).
    std::vector<std::string> getEffectStatuses() const;
    std::vector<int> getEffectValues() const;
    std::vector<int> getEffectTurns() const;
    std::vector<float> getEffectPercentages() const;
    // A buff code gives category 1 and its buff id, else an abnormal code category 2 and its
    // abnormal id, else category -1 and id 0.
    static void getEffectCategoryAndTypeId(int& category, int& typeId, const std::string& code);
    // The id of the code in the buff (abnormal) table, 0 when it is not there.
    static int getEffectTypeOfAdditionalBuff(const std::string& code);
    static int getEffectTypeOfAdditionalAbnormal(const std::string& code);

    // ---- predicates ----------------------------------------------------------------------------
    // Types 1, 4 and 11.
    bool isAttackType() const;
    // Types 4 (removes the target's plus effects) and 6 (removes minus effects).
    bool isRemovalEffect() const;
    bool isFixedDamage() const { return _fixedDamage > 0; }
    bool isBan() const { return _notUseFlag == 1; }
    // A total attack or a fixed damage that is not 0.
    bool isEnabledDamageParameters() const { return _attack != 0 || _fixedDamage != 0; }
    bool isHpAndMpDrop() const { return isEnabledDamageParameters(); }

    // "CharacterCommand :: description {\n", "  key = value\n" per saved value, "}\n".
    std::string description();

    CommandType getType() const { return static_cast<CommandType>(_type); }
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
    // A saved field: its key and its member.
    template <typename T> struct Field {
        const char* key;
        T CharacterCommand::*member;
    };
    // The fields of each value form, in the order the save writes them.
    static const std::vector<Field<float>>& floatFields();
    static const std::vector<Field<int>>& integerFields();
    static const std::vector<Field<std::string>>& textFields();

    // The record's fields as constructed.
    void resetFields();
    // The texts of a removal command become the effects every command of its type removes.
    void resetVariablesForRemovalEffect();
    bool collectEffects(std::vector<Effect>& out, int category, bool removal) const;
    void collectTypeIds(std::vector<int>& out, int category) const;

    int _type = 0;
    int _target = 0;
    int _attribute = 0;
    std::string _buf;
    std::string _turn;
    std::string _per;
    std::string _status;
    std::vector<Effect> _effects;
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
