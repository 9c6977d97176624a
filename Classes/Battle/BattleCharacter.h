#pragma once

#include "Battle/Character.h"
#include "Battle/CharacterCommand.h"
#include "Battle/SaveDataSource.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Array;
class Dictionary;
} // namespace engine

class BattleAbnormalEffect;
class BattleBossConfig;
class BattleBuffEffect;
class PreparedRandomAccessor;

// The in-battle state of one participant: its number and side, its master record, HP and MP, the
// AT wait that counts down until it may act, its AT and position status, its status effects, the
// counters of the running wave, forced commands, the drop items applied to it, its transformation
// and the read position in the prepared random list that makes its rolls repeat after a resume.
// BattleUnit is a player-side character, BattleEnemy an enemy; the battle that owns them
// (BattleCharacterOwner) creates, asks and saves them.
//
// Character numbers: units 1 to 10 (1 to 5 start on the field, 6 to 10 on the bench), enemies 11
// and up in wave order.
class SaveValueSink;

class BattleCharacter : public engine::Ref, public SaveDataSource {
public:
    enum ATStatus : int {
        AT_STATUS_RUNNING = 1,
        AT_STATUS_READY = 2,
        AT_STATUS_QUEUED = 3,
        AT_STATUS_EXECUTING = 4,
        AT_STATUS_DEAD = 5,
    };
    enum PositionStatus : int {
        POSITION_STATUS_NOT_PLACED = 1,
        POSITION_STATUS_BENCH = 2,
        POSITION_STATUS_FIELD = 3,
    };
    enum CharacterType : int {
        CHARACTER_TYPE_UNIT = 1,
        CHARACTER_TYPE_ENEMY = 2,
    };

    // One drop item applied to the character: its kind, how many and the HP or MP it gave.
    struct AppliedDropItem {
        int kind = 0;
        int count = 0;
        float amount = 0.0f;

        bool operator==(const AppliedDropItem&) const = default;
    };

    static constexpr const char* kSaveName = "sv_battle_unit.plist";
    // The wait a character gets when its wave gives it no start wait.
    static constexpr float kDefaultStartWait = 200.0f;
    // Received push-back from which a further push counts only 0.1.
    static constexpr float kTotalWaitBackLimit = 50.0f;

    // Every number below 11 is the player's side.
    static bool isUnitNumber(unsigned int number) { return number < 11; }
    // Exactly one of the two is a unit number.
    static bool isRivalNumber(unsigned int a, unsigned int b) { return isUnitNumber(a) != isUnitNumber(b); }
    // The placeholder character dictionary {"character_data": {...}} (autoreleased, every value as
    // text): a 200-HP attribute-1 fighter named "dummy" without commands.
    static engine::Dictionary* createDummyData();

    BattleCharacter();
    ~BattleCharacter() override;

    // ---- save records --------------------------------------------------------------------------
    // Null for character number 0. Otherwise, under "sv_battle_unit.plist": "character_number",
    // "hp", "hp_max", "at_status", "positoin_status" (so spelt in every stored file),
    // "character_type", "elapsed_turn", "total_damage_of_stage", "wave_started" (1 once the
    // character had its wave's start), "continuous_action_count", "received_attack_count" ("%d");
    // "wait", "at_elapsed_time", "mp", "mp_max", "received_total_wait_back" ("%f", or nine
    // significant digits where "%f" would not read back as the same float); "character_data"
    // (the master record's save); "buff_effects" and "abnormal_effects" when the lists are not
    // empty; "random_ref_index" when the character has a read position.
    SaveData* saveData() override;
    // Null for character number 0. Otherwise the running values only: the floats, "hp",
    // "hp_max", "at_status", "positoin_status", "elapsed_turn", "total_damage_of_stage", the
    // wave-start mark and the counters, the effects, "icon_pos" (with abnormal effects, when not
    // (0, 0)) and "random_ref_index".
    SaveData* saveDataFast() override;
    // Whether saveDataFast gives a record, and its values into the dictionary open in `out`.
    bool hasSaveValuesFast() const { return _characterNumber != 0; }
    void writeSaveValuesFast(SaveValueSink& out) const;
    // The set-up dictionary of a full record (autoreleased); a null dictionary reads as an empty one.
    engine::Dictionary* restoredLoadData(engine::Dictionary* saved) override;
    // Writes the values of a fast record over the set-up dictionary and returns it
    // ("random_ref_index" always: the fast record's, else the full record's, else 0); a null
    // set-up dictionary gives a new one.
    engine::Dictionary* restoredLoadDataFast(engine::Dictionary* savedFast, engine::Dictionary* setup) override;

    // ---- creation and set-up -------------------------------------------------------------------
    // AT status 1, the number, selected command 0, a new empty master record and empty effect lists.
    virtual bool initWithCharacterNumber(unsigned int number);
    // The same, not placed (position 1).
    virtual bool initDummyWithCharacterNumber(unsigned int number);
    // From the battle-start data of a unit or enemy or from a restored record: the master record
    // from "character_data" (a record saved at death with a transformation as that transformation),
    // the battle's commands, the boss configuration, HP and MP, the status effects, the wave
    // counters, the wait, the carried AT time and the random read position; a record saved after
    // its wave had started also brings back its readiness and its action counters. A character
    // without HP then dies. A null dictionary reads as an empty one.
    virtual void setupWithData(engine::Dictionary* data);
    // A unit starts the tutorial with full MP; an enemy is unchanged.
    virtual void setupTutoByAfterSetup();
    // Elapsed AT 0, AT status 1 and the wave's start wait, once per wave: a character read back
    // from a save of a wave it had already started goes on as it stood (a wait of 0 included).
    virtual void setupBattleStart();
    // Whether the character has had the running wave's start (its start wait).
    bool hasStartedRunningWave() const { return _startedRunningWave; }
    // The same with the tutorial's fixed start waits, then every status effect removed. The number
    // has no effect.
    virtual void setupTutoBattleStart(int number);
    // Wait 0, icon at (0, 0), elapsed turn 1 and the wave counters 0; the next wave's start is
    // still to come.
    virtual void setupNextBattle();
    // Not targeted, AT status 1 (a ready character read back from a save stays ready), on the
    // field, with the wave's start wait.
    void enterBattle();

    // ---- queries -------------------------------------------------------------------------------
    bool isUnit() const { return isUnitNumber(_characterNumber); }
    // HP at least 1 and not dead.
    bool isAlive() const;
    // Alive and on the field.
    bool isTargetEnable() const;
    bool isEnteredBattle() const { return isTargetEnable(); }
    // Alive and on the bench.
    bool isBenchWarming() const;
    bool isTargeting() const { return _targeting; }
    void setTargeting(bool targeting) { _targeting = targeting; }
    Character* getCharacterData() const { return _character.get(); }
    // An enemy whose record has the boss flag 1.
    bool isBoss() const;
    bool isFriend() const;
    int getAttackType() const;
    // The master record's attribute (at least 1); attack and defense use the same one.
    int getAttackAttributeType() const;
    int getDefenseAttributeType() const { return getAttackAttributeType(); }
    // The command's own attribute when it has one, else the character's.
    int getAttackAttributeTypePriorityToCommand(const CharacterCommand* command) const;
    int getAttackAttributeTypePriorityToCommandId(int commandId) const;
    // The read position of this character's rolls; null before set-up.
    PreparedRandomAccessor* getRandomAccessor() const { return _randomAccessor.get(); }

    // ---- HP and MP -----------------------------------------------------------------------------
    // Negative damage is ignored. The stage total grows by the damage; HP that would not stay above
    // 0 kills the character.
    virtual void receiveDamage(int damage);
    // Negative recovery is ignored; HP never passes HP max.
    void recover(int hp);
    // MP + the charge (a negative one counts as 0), then limited to 100 .. MP max.
    void chargeMP(float mp);
    // MP - the amount, then limited as chargeMP limits it.
    void useMP(float mp);
    // MP per second: recovery after buffs × 0.01 × 10.
    float getMPChargeSpeed() const;
    // Charges for dt seconds, unless the AT is stopped or an abnormal stops the gauge.
    void updateMP(float dt);
    // Recovers the HP that `count` drop items of the kind give (nothing below 1) and records them.
    virtual void recoverByDropItem(int count, int kind);
    // Charges the MP they give (nothing for 0 or less) and records them.
    virtual void chargeMPByDropItem(int count, int kind);
    std::vector<AppliedDropItem> getAppliedDropItems() const { return _appliedDropItems; }
    void clearAppliedDropItems() { _appliedDropItems.clear(); }

    // ---- AT wait -------------------------------------------------------------------------------
    // Wait = w, 0 for a negative w.
    void setWait(float wait) { _wait = validateWait(wait); }
    // Wait + d, not below 0.
    void addWait(float amount) { _wait = validateWait(_wait + amount); }
    static float validateWait(float wait) { return wait < 0.0f ? 0.0f : wait; }
    // Seconds per wait unit at the agility after buffs.
    virtual float getProgressSpeed() const;
    // Moves the wait on by the whole units that elapsed AT + dt covers (none while the AT is
    // stopped), carrying the rest over; returns the units.
    virtual int updateWait(float dt);
    // The frame's AT work for a living character off the bench: ready once the wait is 100 or
    // less, otherwise the wait, the effects' waits and MP move on.
    void updateAT(float dt);
    // Nothing in the base; a unit takes its wave's unit start wait, an enemy its enemy start wait.
    virtual void setupStartWait();
    // When the wait is exactly 0 and the wave's start wait is still to come: the value at the
    // index of the running wave's start-wait list of the key (1 units, 2 enemies), an index past
    // the end wrapping round; 200 for a missing list, a negative index or a value of 0 or less.
    void setupStartWait(int key, int index);
    // The tutorial's fixed start waits by wave and position; 200 where its table has none.
    virtual void setupStartWaitByTuto();
    // A pending push-back: nothing for 0 or less; cleared while the character is ready, queued or
    // acting or carries a resist buff; 0.1 once 50 has been received in total.
    void setWaitBack(float back);
    void resetWaitBack() { _waitBack = 0.0f; }
    void addTotalWaitBack(float back) { _receivedTotalWaitBack += back; }
    void resetReceivedTotalWaitBack() { _receivedTotalWaitBack = 0.0f; }
    bool isOverTotalWaitBackLimit() const { return _receivedTotalWaitBack >= kTotalWaitBackLimit; }
    // Keeps a wait to return to, unless one is kept already or it is negative.
    void setRestartWait(float wait);
    // Returns to the kept wait, if any, and forgets it.
    void restartWait();
    void resetRestartWait() { _restartWait = -1.0f; }
    // From 8 received attacks on, the wait drops by a draw of 3 to 10 on this character's rolls.
    void updateWaitForReceivedAttackCount(int count);
    // Extra wait after the character's action: 0 here (units add more for continuous actions).
    virtual float getAddedWaitForAfterAction() const;

    // ---- counters ------------------------------------------------------------------------------
    virtual void updateContinuousActionCount() { ++_continuousActionCount; }
    void resetContinuousActionCount() { _continuousActionCount = 0; }
    void updateReceivedAttackCount() { ++_receivedAttackCount; }
    void resetReceivedAttackCount() { _receivedAttackCount = 0; }
    void countupElapsedTurn() { ++_elapsedTurn; }
    void resetElapsedTurn() { _elapsedTurn = 1; }
    // Total + d, not below 0 (and not past the int range).
    void addTotalDamageOfStage(int damage);
    void resetTotalDamageOfStage() { _totalDamageOfStage = 0; }

    // ---- life ----------------------------------------------------------------------------------
    // HP 0, dead, on the bench, every effect gone, the record's transformation status 3; the
    // battle hears that someone died in this action.
    virtual void die();
    // Full HP and MP, AT running, on the field (numbers 6 to 10 back on the bench, untargeted).
    void resurrection();

    // ---- commands ------------------------------------------------------------------------------
    // The command at the index of the record's list; an index outside it gives the first command;
    // null for an empty list.
    CharacterCommand* getCommand(int index) const;
    virtual CharacterCommand* getSelectedCommand();
    // The commands whose id is neither -10 (blank) nor -1 (autoreleased); null when none.
    virtual engine::Array* getExecutableCommands();
    // The record's command master ids 1 to 10 for an enemy, 1 to 4 otherwise.
    std::vector<int> getCommandMasterIDs() const;
    // Slot 0 costs 0 MP, 1 100, 2 200, 3 and later (and a negative index) 300.
    static float getUseMPByCommandIndex(int index);
    // Forgets the forced commands and pays the MP of the slot holding a command of the same id.
    void updateExecutedCommand(const CharacterCommand* command);
    // Appended only when the id is 1 or more.
    void addCommandIDOfForce(int id);
    void addCommandIDOfForce(const std::vector<int>& ids);
    void resetCommandIDsOfForce() { _forcedCommandIds.clear(); }
    bool isSetCommandIDsOfForce() const { return !_forcedCommandIds.empty(); }
    std::vector<int> getCommandIDsOfForce() const { return _forcedCommandIds; }
    // The battle's commands of the forced ids above 0 (autoreleased); null when none is set.
    engine::Array* getCommandsOfForce() const;
    // AT status executing, then the forced commands of this turn's pattern; a forced
    // transformation the character cannot make clears them all.
    void updateBeforeExecuteCommand();

    // ---- transformation ------------------------------------------------------------------------
    Character::TransformationStatus getTransformationStatus() const;
    // The record has a transformation and none is pending.
    bool isTransformation() const;
    bool hasTransformationCommandIDOfAutomatic() const;
    // The record's status; a pending transformation (1) also puts the character back in play: AT
    // running, on the field, HP at least 1.
    void setTransformationStatus(int status);
    // The first command of the array with a "transform" effect makes the transformation pending
    // when the character can transform.
    void setTransformationStatus(engine::Array* commands);
    // Targeted again when it was targeted at death.
    void updateAfterTransformationCommand();
    // The record becomes a copy of the given one, with no commands; nothing changes when no copy
    // can be made.
    void replaceCharacterData(Character* record);
    // A pending transformation takes place: the transformation record with the battle's commands,
    // wait 100, its boss configuration, HP max and MP max (HP and MP kept within them), elapsed
    // turn 0, the motion resources' character list rebuilt, status transformed.
    void transform();

    // ---- boss configuration and display sizes ---------------------------------------------------
    // Loads the configuration of the master id from "boss_conf" for a special boss type, else
    // "character_conf"; none when there is no file.
    void setupSpecialBoss();
    bool isSpecialBoss() const { return _bossConfig.get() != nullptr; }
    bool hasSpecialBossType() const;
    float getSizeRate() const;
    bool shouldUseATUnitSizeRate() const;
    // The record's AT unit size rate, or 0.6 when it gives none.
    float getATUnitSizeRate() const;
    // The record's rate, else a special boss's configured AT icon rate, else 0.6.
    float getSizeRateOfATIcon() const;
    bool shouldUseHpBarSizeRate() const;
    // The record's HP-bar rate when both values are above 0, else (0.6, 0.6).
    engine::Size getHpBarSizeRate() const;

    // "BattleCharacter :: description {\n", "  key = value\n" per text of the full record, "\n",
    // the master record's description, "}\n".
    std::string description();
    // Debug hooks that do nothing.
    void useMPDebug(float) {}
    void setupMPDebug(engine::Dictionary*) {}

    // ---- fields --------------------------------------------------------------------------------
    virtual float getWaitBeforeFrame() const { return _waitBeforeFrame; }
    virtual void setWaitBeforeFrame(float wait) { _waitBeforeFrame = wait; }
    virtual float getWait() const { return _wait; }
    virtual float getElapsedAT() const { return _elapsedAT; }
    virtual int getATOrder() const { return _atOrder; }
    virtual void setATOrder(int order) { _atOrder = order; }
    virtual int getHP() const { return _hp; }
    virtual void setHP(int hp) { _hp = hp; }
    virtual int getHPMax() const { return _hpMax; }
    virtual void setHPMax(int hpMax) { _hpMax = hpMax; }
    virtual float getMP() const { return _mp; }
    virtual float getMPMAX() const { return _mpMax; }
    virtual void setMPMAX(float mpMax) { _mpMax = mpMax; }
    virtual unsigned int getCharacterNumber() const { return _characterNumber; }
    virtual ATStatus getATStatus() const { return _atStatus; }
    virtual void setATStatus(ATStatus status) { _atStatus = status; }
    virtual PositionStatus getPositionStatus() const { return _positionStatus; }
    virtual void setPositionStatus(PositionStatus status) { _positionStatus = status; }
    virtual CharacterType getCharacterType() const { return _characterType; }
    virtual int getSelectedCommandIndex() const { return _selectedCommandIndex; }
    virtual void setSelectedCommandIndex(int index) { _selectedCommandIndex = index; }
    virtual bool getStopATFlag() const { return _stopAT; }
    virtual void setStopATFlag(bool stop) { _stopAT = stop; }
    virtual float getWaitBack() const { return _waitBack; }
    virtual engine::Vec2 getIconPos() const { return _iconPos; }
    virtual void setIconPos(const engine::Vec2& position) { _iconPos = position; }
    virtual float getRestartWait() const { return _restartWait; }
    virtual bool getEnterBattleFromBenchFlag() const { return _enteredFromBench; }
    virtual void setEnterBattleFromBenchFlag(bool entered) { _enteredFromBench = entered; }
    virtual BattleBossConfig* getBossConfig() const { return _bossConfig.get(); }
    virtual int getElapsedTurn() const { return _elapsedTurn; }
    virtual int getTotalDamageOfStage() const { return _totalDamageOfStage; }
    virtual float getReceivedTotalWaitBack() const { return _receivedTotalWaitBack; }
    virtual int getContinuousActionCount() const { return _continuousActionCount; }
    virtual int getReceivedAttackCount() const { return _receivedAttackCount; }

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
    engine::Array* getBuffEffects() const { return _buffEffects.get(); }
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
    engine::Array* getAbnormalEffects() const { return _abnormalEffects.get(); }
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

protected:
    // A new character of the class initialised with the number, or as a dummy (autoreleased).
    template <typename T> static T* createNumbered(unsigned int number, bool dummy)
    {
        return engine::finishCreate(new (std::nothrow) T(), [number, dummy](T* made) {
            return dummy ? made->initDummyWithCharacterNumber(number) : made->initWithCharacterNumber(number);
        });
    }
    void setCharacterType(CharacterType type) { _characterType = type; }
    // Recovers and records an amount already worked out (nothing below 1).
    void applyHPRecoveryByDropItem(int amount, int count, int kind);
    // Charges and records an amount already worked out (nothing for 0 or less).
    void applyMPChargeByDropItem(float amount, int count, int kind);

private:
    // MP kept within 100 .. MP max after a charge or use.
    void limitMP();
    // What both save records hold: the running values and the effects, as texts.
    void writeRunningValues(SaveValueSink& out) const;
    // The saved effects of a list, as an array under the key; the restored set-up dictionaries of
    // a saved list.
    static void writeEffects(SaveValueSink& out, const char* key, const engine::Array* effects);
    static engine::Array* restoredEffects(engine::Ref* saved, bool abnormal);
    // A saved buff rejoins the list with the duration it had left.
    void addRestoredBuffEffect(BattleBuffEffect* effect);
    void setupEffectsWithData(engine::Dictionary* data);
    void setupHPAndMPWithData(engine::Dictionary* data);
    // The carried AT time, and what a record saved once its wave had started holds of the wave:
    // the start mark, the readiness and the action counters.
    void setupRunningStateWithData(engine::Dictionary* data);
    void addSaveDataOfRandomAccessor(SaveValueSink& out) const;

    engine::RefPtr<Character> _character;
    bool _targeting = false;
    engine::RefPtr<engine::Array> _buffEffects;
    engine::RefPtr<engine::Array> _abnormalEffects;
    bool _targetingBeforeDeath = false;
    std::unique_ptr<PreparedRandomAccessor> _randomAccessor;
    float _waitBeforeFrame = 0.0f;
    float _wait = 0.0f;
    float _elapsedAT = 0.0f;
    int _atOrder = -1;
    int _hp = 0;
    int _hpMax = 0;
    float _mp = 0.0f;
    float _mpMax = 0.0f;
    unsigned int _characterNumber = 0;
    ATStatus _atStatus = static_cast<ATStatus>(0);
    PositionStatus _positionStatus = static_cast<PositionStatus>(0);
    CharacterType _characterType = static_cast<CharacterType>(0);
    int _selectedCommandIndex = 0;
    bool _stopAT = false;
    float _waitBack = 0.0f;
    engine::Vec2 _iconPos{0.0f, 0.0f};
    float _restartWait = -1.0f;
    std::vector<AppliedDropItem> _appliedDropItems;
    bool _enteredFromBench = false;
    engine::RefPtr<BattleBossConfig> _bossConfig;
    int _elapsedTurn = 1;
    int _totalDamageOfStage = 0;
    std::vector<int> _forcedCommandIds;
    float _receivedTotalWaitBack = 0.0f;
    int _continuousActionCount = 0;
    int _receivedAttackCount = 0;
    bool _startedRunningWave = false;
};
