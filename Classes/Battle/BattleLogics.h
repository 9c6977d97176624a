#pragma once

#include "Battle/BattleActionResultData.h"
#include "Battle/CharacterCommand.h"
#include "engine/base/Ref.h"

#include <map>
#include <vector>

namespace engine {
class Array;
}

class BattleAbnormalEffect;
class BattleActionData;
class BattleBuffEffect;
class BattleCharacter;
class Character;
class PreparedRandomAccessor;

// The battle rules; they keep no state. This form carries the rules the battle characters call
// themselves (the amounts of the HP and MP drop items they collect and an enemy's choice of
// commands), whether an action can run, the defeat of the units and the sorting and wait tools
// the data manager uses. The preparation of an action's commands, targets and results is called
// in its order but prepares nothing yet; it comes with the battle's action processing.
class BattleLogics : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(BattleLogics)

    virtual bool init();

    // int(maximum HP × (recovery with buffs / 50 × 5 × 0.01) × count); 0 without a character or
    // for a count below 1.
    static int calculateHPRecoveryByDropItem(int count, BattleCharacter* character);
    // floor(recovery with buffs / 50 × 15 × count); 0 likewise.
    static int calculateMPChargeByDropItem(int count, BattleCharacter* character);
    // The commands an enemy uses this turn (autoreleased, in the order of its executable
    // commands): picks from its executable commands with a positive id, drawn on its random
    // accessor, within a cost budget drawn by its HP, up to its attack count maximum. Empty for
    // a null enemy or one without such commands.
    static engine::Array* choiceCommandForEnemy(BattleCharacter* enemy);

    // ---- one action, in the order the data manager calls them ----------------------------------
    // A forced action always runs; otherwise its executor must exist, stand on the field alive and
    // hold no paralysis, sleep or petrify.
    virtual bool judgeExecutable(BattleActionData* action);
    virtual void setExecutorResultsToActionData(BattleActionData* /*action*/, BattleCharacter* /*executor*/) {}
    virtual void setExecuteCommandsToActionData(BattleActionData* /*action*/, BattleCharacter* /*executor*/,
                                                engine::Array* /*units*/, engine::Array* /*enemies*/)
    {
    }
    virtual void applyExecutorResultsForBeforeAction(BattleActionData* /*action*/) {}
    virtual void setTargetsAndResultsToActionData(BattleActionData* /*action*/, BattleCharacter* /*executor*/) {}
    virtual void replaceActionDataIfNecessary(BattleActionData* /*action*/, BattleCharacter* /*executor*/) {}

    // ---- end judgement and tools ---------------------------------------------------------------
    // No unit of the battle's data manager can be targeted and the bench is empty.
    virtual bool isLoseOfUnits();

private:
    // The cost budget of one enemy turn: the attack cost of its HP band (above 75 %, above 40 %,
    // else), drawn from floor(cost / 2) limited to 1..3 up to the cost.
    static int getUseAttackCost(BattleCharacter* enemy);

    // ---- damage, critical and effects ----
public:
    // The inputs of one damage calculation.
    struct DamageCalculationData {
        BattleCharacter* executor = nullptr;
        // None for the wall's own estimate of a hit.
        BattleCharacter* target = nullptr;
        int attackAttribute = 0;
        int defenseAttribute = 0;
        int attack = 0;
        int defense = 0;
        bool critical = false;
    };

    // Stored debug switches that make every roll of their kind land.
    static constexpr const char* kAlwaysCriticalKey = "def_battle_always_critical";
    static constexpr const char* kAlwaysBuffEffectKey = "def_battle_always_buff_effect";
    static constexpr const char* kAlwaysAbnormalEffectKey = "def_battle_always_abnormal_effect";

    // Fills the inputs from the executor (its attack and its attribute for the command) and the
    // target (its defence and attribute), then the damage of the command. The tutorial replaces it.
    virtual int calculateDamage(CharacterCommand* command, BattleCharacter* executor, BattleCharacter* target,
                                bool critical);
    // The fixed damage for a fixed-damage command, else the normal damage; 0 without a command.
    static int calculateDamage(CharacterCommand* command, const DamageCalculationData& data);
    // int(fixed damage × the rate of the command's own attribute against the defence attribute).
    static int calculateFixedDamage(CharacterCommand* command, const DamageCalculationData& data);
    // Base from attack and defence (at least 1), buffs, command attack, combo (units only),
    // attribute, critical × 1.5 and a spread of ±10 % on the executor's next prepared number.
    static int calculateNormalDamage(CharacterCommand* command, const DamageCalculationData& data);
    // The attack of one hit for a several-target command, else the total attack.
    static int getAttackOfCommand(CharacterCommand* command);
    // Percent: 150 or 50 for the pairs of the attribute circle and for light against darkness,
    // 100 for any other pair, 0 for a defence attribute outside 0 to 6.
    static int getRateByAttributes(int attackAttribute, int defenseAttribute);
    // The part of `base` the character's buffs of the id add (negated for the defence buff); 0 when
    // it holds none of that id. A minus buff whose id has a master debuff value is skipped, since
    // that value already replaced the stat.
    static int applyDamageForBuffEffect(int base, int buffId, BattleCharacter* character);
    // The record's critical against a roll of 1 to 100; false without a record.
    static bool judgeCritical(Character* record, PreparedRandomAccessor* accessor);
    // The same on the executor's own rolls; a fixed-damage command never hits critically.
    static bool judgeCritical(BattleCharacter* executor, CharacterCommand* command);

    // One cut per target (in the targets' order) for an attack-type command with damage
    // parameters; a disabled cut per target for any other command. An all-target command shares
    // one cut worked out for all of them.
    static void createDamageCutEffectDataByTarget(std::vector<BattleActionResultData::DamageCut>& cuts,
                                                  CharacterCommand* command, BattleCharacter* executor,
                                                  engine::Array* targets);
    // What the first wall of the first target's party takes of `count` hits of the command, the
    // wall keeping what is left of it; a disabled cut when that party has no wall.
    static BattleActionResultData::DamageCut
    createDamageCutEffectData(CharacterCommand* command, BattleCharacter* executor, engine::Array* targets, int count);
    // The share of the damage that passes the cut.
    static int applyDamageCutData(int damage, const BattleActionResultData::DamageCut& cut);
    // At least 1 with a disabled cut; a wall may take the damage down to 0.
    static int adjustMinDamage(int damage, const BattleActionResultData::DamageCut& cut);

    // The damage to the target with the cut; the result is dead when the damage reaches its HP.
    static void addDamageToResult(BattleActionResultData* result, BattleCharacter* target, int damage,
                                  const BattleActionResultData::DamageCut& cut);
    // The command's damage as MP damage, never critical.
    void addMPDamageToResult(BattleActionResultData* result, CharacterCommand* command, BattleCharacter* executor,
                             BattleCharacter* target);
    // The critical roll (only without a wall), the damage through the wall and the HP and MP drops.
    void executeDamageAndDrop(BattleActionResultData* result, CharacterCommand* command, BattleCharacter* executor,
                              BattleCharacter* target);

    // int(target's HP max × (executor's recovery with buffs + 15) × command attack × combo), in
    // percent steps.
    static int calculateNormalRecovery(CharacterCommand* command, BattleCharacter* executor, BattleCharacter* target);
    static int calculateFixedRecovery(CharacterCommand* command, BattleCharacter* executor, BattleCharacter* target);
    // The fixed or the normal recovery, at least 1.
    static int calculateRecovery(CharacterCommand* command, BattleCharacter* executor, BattleCharacter* target);

    // A roll of 0 to 100 below rate - resist; false without a chance of at least 1.
    static bool judgeSuccessWithCommandEffect(int rate, int resist, PreparedRandomAccessor* accessor);
    static bool judgeBuffEffect(const CharacterCommand::Effect& effect, Character* target,
                                PreparedRandomAccessor* accessor);
    static bool judgeAbnormalEffect(const CharacterCommand::Effect& effect, Character* target,
                                    PreparedRandomAccessor* accessor);
    // An effect of the entry's kind with its value and percentage; one turn more on the caster
    // itself, since its own turn ends right after the cast and counts one down at once. Null for an
    // entry of no kind.
    static BattleBuffEffect* createBuffEffect(const CharacterCommand::Effect& effect, bool onSelf);
    static BattleAbnormalEffect* createAbnormalEffect(const CharacterCommand::Effect& effect, bool onSelf);
    static void addBuffEffectToResult(BattleActionResultData* result, CharacterCommand* command,
                                      BattleCharacter* executor, BattleCharacter* target);
    static void addAbnormalEffectToResult(BattleActionResultData* result, CharacterCommand* command,
                                          BattleCharacter* executor, BattleCharacter* target);
    static void addRemovalBuffEffectToResult(BattleActionResultData* result, CharacterCommand* command);
    static void addRemovalAbnormalEffectToResult(BattleActionResultData* result, CharacterCommand* command);
    // int(base HP max × effect value (poison) or percentage (regene) % × a spread of 95 to 105 %).
    static int calculatePoisonDamage(Character* record, BattleAbnormalEffect* effect, PreparedRandomAccessor* accessor);
    static int calculateRegeneValue(Character* record, BattleAbnormalEffect* effect, PreparedRandomAccessor* accessor);

    // The executions by command type; each fills the result for one target.
    void executeAttackCommand(BattleActionResultData* result, CharacterCommand* command, BattleCharacter* executor,
                              BattleCharacter* target);
    void executeRecoveryCommand(BattleActionResultData* result, CharacterCommand* command, BattleCharacter* executor,
                                BattleCharacter* target);
    void executeBuffCommand(BattleActionResultData* result, CharacterCommand* command, BattleCharacter* executor,
                            BattleCharacter* target);
    void executeDeBuffCommand(BattleActionResultData* result, CharacterCommand* command, BattleCharacter* executor,
                              BattleCharacter* target);
    void executeStatusCommand(BattleActionResultData* result, CharacterCommand* command, BattleCharacter* executor,
                              BattleCharacter* target);
    void executeStatusRecoveryCommand(BattleActionResultData* result, CharacterCommand* command,
                                      BattleCharacter* executor, BattleCharacter* target);
    void executeSpecialCommand(BattleActionResultData* result, CharacterCommand* command, BattleCharacter* executor,
                               BattleCharacter* target);
    void executeAttackPlusCommand(BattleActionResultData* result, CharacterCommand* command, BattleCharacter* executor,
                                  BattleCharacter* target);
    void executeRecoveryPlusCommand(BattleActionResultData* result, CharacterCommand* command,
                                    BattleCharacter* executor, BattleCharacter* target);
    void executeToOpponentCommand(BattleActionResultData* result, CharacterCommand* command, BattleCharacter* executor,
                                  BattleCharacter* target);
    void executeToPartyCommand(BattleActionResultData* result, CharacterCommand* command, BattleCharacter* executor,
                               BattleCharacter* target);
    void executeHpAbsorptionCommand(BattleActionResultData* result, CharacterCommand* command,
                                    BattleCharacter* executor, BattleCharacter* target);
    void executeMpAbsorptionCommand(BattleActionResultData* result, CharacterCommand* command,
                                    BattleCharacter* executor, BattleCharacter* target);
    void executeBuffRecoveryCommand(BattleActionResultData* result, CharacterCommand* command,
                                    BattleCharacter* executor, BattleCharacter* target);

    // Writes a played result into its target: damage and death, recovery, MP, waking from sleep,
    // the effects added and removed, and the AT stop of paralysis, sleep and petrify.
    static void applyActionResultData(BattleActionResultData* result, CharacterCommand* command);
    static void applyBuffs(BattleCharacter* target, BattleActionResultData* result);
    static void applyAbnormals(BattleCharacter* target, BattleActionResultData* result);
    static void removeBuffs(BattleCharacter* target, BattleActionResultData* result);
    static void removeAbnormals(BattleCharacter* target, BattleActionResultData* result);
    // The result adds paralysis, sleep or petrify.
    static bool isContainsATStopAbnormals(BattleActionResultData* result);

    // The value in `count` hits: equal parts, each lowered by 5 to 10 % on the stage's rolls when
    // `vary` is set, the last part taking the rest so the hits add up to the value.
    static std::vector<int> divideValueByCount(int value, int count, bool vary);

    // The HP and MP drops one hit knocks out of its target.
    void addDropItemDataForHPToResult(BattleActionResultData* result, CharacterCommand* command,
                                      BattleCharacter* executor, BattleCharacter* target, int damage);
    void addDropItemDataForMPToResult(BattleActionResultData* result, CharacterCommand* command,
                                      BattleCharacter* executor, BattleCharacter* target, int damage);

private:
    // The executor's share of an HP or MP absorption entry of the command ("abs_hp", "abs_mp").
    static void addAbsorptionToExecutor(BattleActionResultData* result, CharacterCommand* command, const char* code,
                                        int type);

    // ---- sorting, shuffling and weighted choice ----
public:
    // A new array of the battle characters of the array by ascending wait before the frame (the
    // order among equal waits kept); null for null.
    static engine::Array* sortObjectsByWait(engine::Array* characters);
    // A uniform draw from a up to b on the platform's lrand48.
    static float wait(float a, float b);
    // A new array of the battle characters of the array by ascending HP percentage, equal
    // percentages in array order; null for null.
    static engine::Array* sortByHPRate(engine::Array* characters);
    // The element at int(count × r) for the accessor's next prepared number r (1 read as 0); null
    // for a null or empty array or without an accessor.
    static engine::Ref* chooseRandomObject(engine::Array* array, PreparedRandomAccessor* accessor);
    // In ascending key order, the first key whose running sum of weights reaches x; the last key
    // when none does; 0 for an empty map.
    static int randomChoiceFromRate(const std::map<int, int>& rates, float x);
    // The same with x drawn on lrand48 from 1 up to the sum of the weights.
    static int randomChoiceFromRate(const std::map<int, int>& rates);
    // Reseeds lrand48 with the current second, then swaps each position from 1 on with a drawn
    // earlier-or-same position.
    static void shuffleVector(std::vector<int>& list);
    static void shuffleVector(std::vector<float>& list);
    // A new array with the elements in shuffled order; null for null.
    static engine::Array* shuffleObjects(engine::Array* array);
    static engine::Array* sortStandByCharacters(engine::Array* array);
    // `count` steps 0, total / count, 2 × total / count, ... shuffled; {total} for no steps.
    static std::vector<int> createShuffledVector(int total, int count);
};
