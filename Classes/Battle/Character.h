#pragma once

#include "Battle/SaveDataSource.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Array;
class Dictionary;
} // namespace engine

class CharacterCommand;

// The master record of one battle participant, a player unit or an enemy: name and master id, base
// stats, attribute and resistances, the ids of its commands and the commands themselves, an
// enemy's forced-command patterns, the values and durations debuffs on it take, an optional
// transformation record and the sizes of its HP bar and AT-gauge icon. The in-battle state lives in
// the battle character that owns the record.
//
// The record is filled from a character dictionary keyed like the server's battle data; its save is
// the same dictionary with every value as text, and restoring turns that back into the typed
// dictionary the same set-up reads.
class Character : public engine::Ref, public SaveDataSource {
public:
    // 1: the character is about to be replaced by its transformation record; 3: set at death.
    enum TransformationStatus : int {
        TRANSFORMATION_STATUS_NONE = 0,
        TRANSFORMATION_STATUS_PENDING = 1,
        TRANSFORMATION_STATUS_TRANSFORMED = 2,
        TRANSFORMATION_STATUS_DEAD = 3,
    };

    // The commands an enemy is forced to use on one turn of its pattern cycle.
    struct CommandPattern {
        int executeTurn = -1;
        // Command ids separated by ",".
        std::string commandIds;

        bool operator==(const CommandPattern&) const = default;
    };

    // The HP-bar scale used when neither the record nor a boss configuration gives one.
    static constexpr float HP_BAR_SCALE_DEFAULT = 0.6f;
    static constexpr float HP_BAR_SCALE_INVALID = 0.0f;
    static constexpr int HP_DISPLAY_TYPE_DEFAULT = 0;
    static constexpr const char* kSaveName = "sv_character.plist";
    // Transformation records nest one in another. A chain is followed this many levels deep and no
    // further (with a log line), so a dictionary that holds itself, or a damaged save nested without
    // end, can never recurse without bound.
    static constexpr int kTransformationDepthMax = 8;

    ENGINE_CREATE_FUNC(Character)
    // A new record equal to the source, made by saving the source, restoring that and setting a
    // fresh record up from it; its command list is empty. Null for a null source.
    static Character* createWithCharacter(Character* source);

    Character();
    ~Character() override;

    // ---- save records --------------------------------------------------------------------------
    // Every value as text under "sv_character.plist": "%d" integers, "%f" floats, "true"/"false",
    // the texts; "command_pattern" when patterns are set, "commands" (the saved commands in list
    // order) and "transformation" (the transformation record's own save, nested) when there is one.
    SaveData* saveData() override;
    // Null: the record has no quick form.
    SaveData* saveDataFast() override;
    // The set-up dictionary of a saved record (autoreleased); a null dictionary reads as an empty one.
    engine::Dictionary* restoredLoadData(engine::Dictionary* saved) override;
    // The set-up dictionary unchanged.
    engine::Dictionary* restoredLoadDataFast(engine::Dictionary* savedFast, engine::Dictionary* setup) override;

    // Defaults and an empty command list.
    virtual bool init();

    // Fills every field from a character dictionary, absent keys reading as 0, 0.0, "" or false
    // (the debuff values and waits, the transformation record and the transformation status keep
    // theirs), then clamps the stats. The command list is not touched. A null dictionary reads as
    // an empty one.
    void setupWithData(engine::Dictionary* data);
    // HP and HP max 999999, MP and MP max 100, attack costs 10, attack count max 1: the test scenes'
    // values.
    void setupForTest();

    // ---- commands ------------------------------------------------------------------------------
    // Empties the list and appends the commands in order, a blank (id -10) as a fresh blank; an
    // empty or null array gives the one default command.
    void setupCommands(engine::Array* commands);
    // Replaces the list by the array's elements; an empty or null array changes nothing.
    void setCommands(engine::Array* commands);
    engine::Array* getCommands() const { return _commands.get(); }
    // The first command of the list with the id, or null.
    CharacterCommand* getCommandByID(int id) const;

    // ---- debuffs -------------------------------------------------------------------------------
    // The debuff wait of buff ids 1 attack, 2 defense, 3 recovery, 4 speed; 0 for other ids.
    float getDeBuffWaitByType(int buffId) const;
    // The debuff value of buff ids 1 to 4; 0 for other ids.
    int getDeBuffValueByType(int buffId) const;
    // The defense against a debuff of ids 1 to 4; 0 for other ids and for negative values.
    int getBuffDefenseByType(int buffId) const;
    // The defense against abnormals 1 poison, 2 paralysis, 3 sleep, 4 petrify and 6 silence; 0 for
    // regene (5), other ids and negative values.
    int getAbnormalDefenseByType(int abnormalId) const;

    // ---- command patterns ----------------------------------------------------------------------
    std::vector<CommandPattern> getCommandPatterns() const { return _commandPatterns; }
    bool isSetCommandPatterns() const { return !_commandPatterns.empty(); }
    // The turns of a normal battle's pattern cycle.
    static int getPatternCycleTurn() { return 10; }
    // The number of patterns when any are set, else 10.
    int getPatternCycleTurnForPvP() const;
    // The pattern of the turn within the cycle (the cycle itself for a turn that is a multiple of
    // it); {-1, ""} when none matches, no patterns are set or the turn or cycle is not above 0.
    void getCommandPatternByExecuteTurn(CommandPattern& out, int turn, int cycle) const;
    // The pattern's ids in order, non-empty pieces read as atoi reads them.
    static void convertCommandPatternIdsToInt(std::vector<int>& out, const CommandPattern& pattern);
    // The ids of the array's commands in order; none for a null or empty array.
    static void createIdsFromCommands(std::vector<int>& out, engine::Array* commands);

    // ---- transformation ------------------------------------------------------------------------
    void setTransformationStatus(TransformationStatus status) { _transformationStatus = status; }
    bool isTransformationStatus(TransformationStatus status) const { return _transformationStatus == status; }
    // A transformation record exists and no transformation is pending.
    bool isTransform() const;
    // The transformation command id is neither 0 nor -1.
    bool hasTransformationCommandID() const;

    // ---- clamps --------------------------------------------------------------------------------
    static int validationAttack(int value);
    static int validationDefense(int value);
    static int validationRecovery(int value);
    static int validationHP(int value);
    static int validationMove(int value);
    static int validationAttackCost(int value);
    static int validationAttackCountMax(int value);
    static float validationAgility(float value);
    static float validationSize(float value);

    // "Character :: description {\n", "  key = value\n" for every text of the saved record, "}\n".
    std::string description();

    // ---- getters -------------------------------------------------------------------------------
    // At least 1, whatever was stored.
    virtual int getAttribute() const { return _attribute < 1 ? 1 : _attribute; }
    virtual int getMasterID() const { return _masterId; }
    virtual bool getFriendFlag() const { return _friendFlag; }
    virtual std::string getName() const { return _name; }
    virtual int getAttackType() const { return _attackType; }
    virtual int getOrgHP() const { return _orgHP; }
    virtual void setOrgHP(int hp) { _orgHP = hp; }
    virtual int getOrgHPMax() const { return _orgHPMax; }
    virtual float getOrgMP() const { return _orgMP; }
    virtual void setOrgMP(float mp) { _orgMP = mp; }
    virtual float getOrgMPMax() const { return _orgMPMax; }
    virtual int getAttack() const { return _attack; }
    virtual int getDefense() const { return _defense; }
    virtual int getRecovery() const { return _recovery; }
    virtual float getAgility() const { return _agility; }
    virtual int getFlee() const { return _flee; }
    virtual int getRarity() const { return _rarity; }
    virtual int getCritical() const { return _critical; }
    virtual float getSize() const { return _size; }
    virtual int getMove() const { return _move; }
    virtual int getAttackAttributeFlame() const { return _attackAttributes[0]; }
    virtual int getAttackAttributeWind() const { return _attackAttributes[1]; }
    virtual int getAttackAttributeThunder() const { return _attackAttributes[2]; }
    virtual int getAttackAttributeIce() const { return _attackAttributes[3]; }
    virtual int getAttackAttributeLight() const { return _attackAttributes[4]; }
    virtual int getAttackAttributeDarkness() const { return _attackAttributes[5]; }
    virtual int getAttackEffectPoison() const { return _attackEffects[0]; }
    virtual int getAttackEffectParalysis() const { return _attackEffects[1]; }
    virtual int getAttackEffectSleep() const { return _attackEffects[2]; }
    virtual int getAttackEffectPetrify() const { return _attackEffects[3]; }
    virtual int getAttackEffectSilence() const { return _attackEffects[4]; }
    virtual int getDefenseAttributeFlame() const { return _defenseAttributes[0]; }
    virtual int getDefenseAttributeWind() const { return _defenseAttributes[1]; }
    virtual int getDefenseAttributeThunder() const { return _defenseAttributes[2]; }
    virtual int getDefenseAttributeIce() const { return _defenseAttributes[3]; }
    virtual int getDefenseAttributeLight() const { return _defenseAttributes[4]; }
    virtual int getDefenseAttributeDarkness() const { return _defenseAttributes[5]; }
    virtual int getDefenseEffectPoison() const { return _defenseEffects[0]; }
    virtual int getDefenseEffectParalysis() const { return _defenseEffects[1]; }
    virtual int getDefenseEffectSleep() const { return _defenseEffects[2]; }
    virtual int getDefenseEffectPetrify() const { return _defenseEffects[3]; }
    virtual int getDefenseEffectSilence() const { return _defenseEffects[4]; }
    virtual int getDefenseBuffAttack() const { return _defenseBuffs[0]; }
    virtual int getDefenseBuffDefense() const { return _defenseBuffs[1]; }
    virtual int getDefenseBuffRecovery() const { return _defenseBuffs[2]; }
    virtual int getDefenseBuffSpeed() const { return _defenseBuffs[3]; }
    virtual int getDebuffValueAttack() const { return _debuffValues[0]; }
    virtual int getDebuffValueDefense() const { return _debuffValues[1]; }
    virtual int getDebuffValueRecovery() const { return _debuffValues[2]; }
    virtual int getDebuffValueSpeed() const { return _debuffValues[3]; }
    virtual float getDebuffWaitAttack() const { return _debuffWaits[0]; }
    virtual float getDebuffWaitDefense() const { return _debuffWaits[1]; }
    virtual float getDebuffWaitRecovery() const { return _debuffWaits[2]; }
    virtual float getDebuffWaitSpeed() const { return _debuffWaits[3]; }
    virtual int getCommandMasterID1() const { return _commandMasterIds[0]; }
    virtual int getCommandMasterID2() const { return _commandMasterIds[1]; }
    virtual int getCommandMasterID3() const { return _commandMasterIds[2]; }
    virtual int getCommandMasterID4() const { return _commandMasterIds[3]; }
    virtual int getCommandMasterID5() const { return _commandMasterIds[4]; }
    virtual int getCommandMasterID6() const { return _commandMasterIds[5]; }
    virtual int getCommandMasterID7() const { return _commandMasterIds[6]; }
    virtual int getCommandMasterID8() const { return _commandMasterIds[7]; }
    virtual int getCommandMasterID9() const { return _commandMasterIds[8]; }
    virtual int getCommandMasterID10() const { return _commandMasterIds[9]; }
    virtual int getBossFlag() const { return _bossFlag; }
    virtual int getAttackCost1() const { return _attackCosts[0]; }
    virtual int getAttackCost2() const { return _attackCosts[1]; }
    virtual int getAttackCost3() const { return _attackCosts[2]; }
    virtual int getAttackCountMax() const { return _attackCountMax; }
    virtual int getPoint() const { return _point; }
    virtual int getMana() const { return _mana; }
    virtual int getDropItemType() const { return _dropItemType; }
    virtual int getDropItemID() const { return _dropItemId; }
    virtual int getDropItemRare() const { return _dropItemRare; }
    virtual int getHpDisplayType() const { return _hpDisplayType; }
    virtual std::string getSpecialBossType() const { return _specialBossType; }
    virtual Character* getTransformationData() const { return _transformation.get(); }
    virtual int getTransformationCommandID() const { return _transformationCommandId; }
    virtual TransformationStatus getTransformationStatus() const { return _transformationStatus; }
    virtual engine::Size getHpBarSizeRate() const { return _hpBarSizeRate; }
    virtual float getAtUnitSizeRate() const { return _atUnitSizeRate; }

private:
    // An integer of the record: its key, its member and whether set-up reads it (light and
    // darkness attributes are saved but never read).
    struct IntegerField {
        std::string key;
        int* member;
        bool setUp;
    };
    std::vector<IntegerField> integerFields();

    void setupWithData(engine::Dictionary* data, int depth);
    void setupCommandPatterns(engine::Dictionary* data);
    void setupTransformation(engine::Dictionary* data, int depth);
    void applyClamps();
    engine::Dictionary* savedDictionary(int depth);
    engine::Dictionary* restoredDictionary(engine::Dictionary* saved, int depth);

    int _attribute = 0;
    int _masterId = 0;
    bool _friendFlag = false;
    std::string _name;
    int _attackType = 0;
    int _orgHP = 0;
    int _orgHPMax = 0;
    float _orgMP = 0.0f;
    float _orgMPMax = 0.0f;
    int _attack = 0;
    int _defense = 0;
    int _recovery = 0;
    float _agility = 0.0f;
    int _flee = 0;
    int _rarity = 0;
    int _critical = 0;
    float _size = 0.0f;
    int _move = 0;
    std::array<int, 6> _attackAttributes{};
    std::array<int, 5> _attackEffects{};
    std::array<int, 6> _defenseAttributes{};
    std::array<int, 5> _defenseEffects{};
    std::array<int, 4> _defenseBuffs{};
    std::array<int, 4> _debuffValues{};
    std::array<float, 4> _debuffWaits{};
    std::array<int, 10> _commandMasterIds{};
    int _bossFlag = 0;
    std::array<int, 3> _attackCosts{1, 1, 1};
    int _attackCountMax = 0;
    int _point = 0;
    int _mana = 0;
    int _dropItemType = 0;
    int _dropItemId = 0;
    int _dropItemRare = 0;
    int _hpDisplayType = HP_DISPLAY_TYPE_DEFAULT;
    std::string _specialBossType;
    std::vector<CommandPattern> _commandPatterns;
    engine::RefPtr<Character> _transformation;
    int _transformationCommandId = -1;
    TransformationStatus _transformationStatus = TRANSFORMATION_STATUS_NONE;
    engine::Size _hpBarSizeRate{0.0f, 0.0f};
    float _atUnitSizeRate = 0.0f;
    engine::RefPtr<engine::Array> _commands;
};
