#pragma once

#include "Battle/BattleActionResultData.h"
#include "Battle/CharacterCommand.h"
#include "engine/base/Ref.h"

#include <map>
#include <string>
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

// The battle rules; they keep no state and read and write the battle through the battle system
// and its data manager. The tutorial installs a subclass that picks its own targets and damage.
//
// Randomness that must replay after a resume (enemy budgets and picks, drops, regene and poison)
// reads the prepared random list through the accessor of the character concerned or of the
// stage; the automatic command lottery draws on arc4random.
class BattleLogics : public engine::Ref {
public:
    enum CommandSelectStatus : int {
        COMMAND_SELECT_STATUS_SELECTABLE = 1,
        COMMAND_SELECT_STATUS_SELECTED = 2,
        COMMAND_SELECT_STATUS_OVER_BUDGET = 3,
    };

    // One entry of an enemy's command list while it chooses within its budget.
    class SelectCommandData : public engine::Ref {
    public:
        static SelectCommandData* create(CharacterCommand* command)
        {
            return engine::createWithInit<SelectCommandData>(command);
        }
        ~SelectCommandData() override;

        // Selectable; false for a null command.
        bool init(CharacterCommand* command);
        CommandSelectStatus getStatus() const { return _status; }
        void setStatus(CommandSelectStatus status) { _status = status; }
        CharacterCommand* getCommand() const { return _command.get(); }

    private:
        engine::RefPtr<CharacterCommand> _command;
        CommandSelectStatus _status = COMMAND_SELECT_STATUS_SELECTABLE;
    };
    // Entries keyed by their place among the enemy's executable commands.
    using SelectCommandList = std::map<int, engine::RefPtr<SelectCommandData>>;

    ENGINE_CREATE_FUNC(BattleLogics)

    ~BattleLogics() override;

    virtual bool init();
    // The characters the command hits: the target picker of the command's type asked for them;
    // none for a type without a picker.
    virtual engine::Array* targetsForAction(BattleActionData* action, CharacterCommand* command);

    // ---- one action, in the order the data manager calls them ----------------------------------
    // A forced action always runs; otherwise its executor must exist, stand on the field alive and
    // hold no paralysis, sleep or petrify.
    bool judgeExecutable(BattleActionData* action);
    // The executor's regene amount (under abnormal id 5) and then its poison damage (id 1), each
    // only while it holds the effect, drawn on its own accessor in that order.
    void setExecutorResultsToActionData(BattleActionData* action, BattleCharacter* executor);
    // The commands the executor uses: its forced commands (a forced action's ids replacing them),
    // else for a unit the automatic choice in auto battle or its selected command, for an enemy
    // its budgeted choice. They go to the action, one action id each.
    void setExecuteCommandsToActionData(BattleActionData* action, BattleCharacter* executor, engine::Array* units,
                                        engine::Array* enemies);
    // A regene amount of 0 or more heals the executor before its action.
    void applyExecutorResultsForBeforeAction(BattleActionData* action);
    void setTargetsAndResultsToActionData(BattleActionData* action, BattleCharacter* executor);
    // The targets and one result per target of the command under the id; the drops of a
    // several-target attack are spread over its hits.
    void setTargetsAndResultsByActionID(int actionId, BattleActionData* action, BattleCharacter* executor);
    // Fills the result by the command's type; other types leave it empty.
    void resultingInCommand(BattleActionResultData* result, CharacterCommand* command, BattleCharacter* executor,
                            BattleCharacter* target);
    // An enemy's support command that would do nothing (a single heal on a target at half HP or
    // more, a buff the target holds, a removal of effects the target lacks) is made invalid and,
    // when the enemy has a command 0, replaced by it.
    void replaceActionDataIfNecessary(BattleActionData* action, BattleCharacter* enemy);

    // After the action was played: poison, the turn count-down of the effects, the next wait and
    // the per-turn counters of a living executor.
    void updateForActionEnd(BattleActionData* action);
    // A poison damage of 0 or more hurts the executor, but never below 1 HP.
    void applyExecutorResultsForAfterAction(BattleActionData* action);
    void updateStatusEffects(BattleActionData* action);

    // ---- command choice ------------------------------------------------------------------------
    // The command a unit uses in auto battle: a heal, cure or dispel its party needs, else the
    // lottery over the slots its MP affords. Its status panel shows the choice.
    CharacterCommand* AutoSelectLofic(BattleCharacter* unit, engine::Array* units, engine::Array* enemies);
    // The number of leading command slots whose MP use plus 100 the unit's MP covers.
    static int countAffordableCommandSlots(BattleCharacter* unit);
    // Of the unit's commands 0 to count - 1, the heal, cure or dispel the situation calls for;
    // null when none does.
    CharacterCommand* checkIndividualCommandBeUsed(BattleCharacter* unit, int count, engine::Array* units,
                                                   engine::Array* enemies);
    // The last heal of the list that qualifies: a heal of all when a unit is at half HP or less or
    // two are at 70 % or less, any other heal when a unit is at half HP or less.
    CharacterCommand* checkUseCommandHp(const std::vector<CharacterCommand*>& heals, engine::Array* units);
    // The last cure of the list when a unit holds a minus buff or an abnormal other than regene.
    CharacterCommand* checkUseCommandRecover(const std::vector<CharacterCommand*>& cures, engine::Array* units);
    // The last dispel of the list when an enemy holds a plus buff or regene.
    CharacterCommand* checkUseCommandDispel(const std::vector<CharacterCommand*>& dispels, engine::Array* enemies);
    // A weighted draw over the first `count` (1 to 4) slots with their rate row; slots whose
    // command would be wasted in auto battle are left out. The unit's command 0 when the chosen
    // slot has none.
    CharacterCommand* CommandLottery(BattleCharacter* unit, int count);
    // The percent weights of the slots 0 to 3 for `count` affordable slots (limited to 1 to 4).
    static std::vector<int> getAutoSelectRates(int count);
    // The slot of the lottery number r over the weights, left-out slots skipped; slot 0 when the
    // walk passes the last slot.
    static int choiceSlotFromLottery(const std::vector<int>& rates, const std::vector<bool>& counted, unsigned int r);

    // The commands an enemy uses this turn (autoreleased, in the order of its executable
    // commands): picks drawn on its accessor within a cost budget drawn by its HP, up to its
    // attack count maximum. Empty for a null enemy or one without such commands.
    static engine::Array* choiceCommandForEnemy(BattleCharacter* enemy);
    // Every executable command with an id above 0, selectable, keyed by its place in that list.
    static SelectCommandList createSelectCommandList(BattleCharacter* enemy);
    // The cost budget of one enemy turn: the attack cost of its HP band (above 75 %, above 40 %,
    // else), drawn from floor(cost / 2) limited to 1..3 up to the cost.
    static int getUseAttackCost(BattleCharacter* enemy);
    // The keys of the selectable entries within the budget, in key order; selectable entries over
    // it become over budget. The single key 0 when none is left.
    static std::vector<int> createSelectableCommandNumbers(SelectCommandList& list, int budget);

    // ---- end judgement -------------------------------------------------------------------------
    // No unit of the battle's data manager can be targeted and the bench is empty.
    bool isLoseOfUnits();
    // No enemy of the running wave can be targeted, or its special boss is down, which kills
    // every other enemy of the wave at once.
    bool isLoseOfEnemies();
    // The enemies are judged first, for their side effect.
    bool judgeBattleEnd();
    // The running wave's special boss stands and its turn count ends the battle.
    bool isBattleEndTurnOfBoss();
    // A point per comparison won (HP percentage, damage dealt, living count): 9 when the
    // opponents have more points, else 1.
    int judgeResultOfPVP();

    // ---- party figures (0 for a null array; entries that are not characters are skipped) -------
    static long long calculateRemainingHPOfCharacters(engine::Array* characters);
    // Sum of HP / sum of maximum HP × 100; 0 when either sum is 0 or less.
    static float calculateHPPercentageOfCharacters(engine::Array* characters);
    static long long calculateTotalDamageOfCharacters(engine::Array* characters);
    // The sum of 10 to the power of the array position over the living characters: 101 when the
    // first and third live. Twelve enemies need more than an int.
    static long long convertToIntOfCharactersViableStatus(engine::Array* characters);
    // "#" and a "1" or "0" per character in array order.
    static std::string convertToStringOfCharactersViableStatus(engine::Array* characters);

    // ---- drops ---------------------------------------------------------------------------------
    // int(maximum HP × (recovery with buffs / 50 × 5 × 0.01) × count); 0 without a character or
    // for a count below 1.
    static int calculateHPRecoveryByDropItem(int count, BattleCharacter* character);
    // floor(recovery with buffs / 50 × 15 × count); 0 likewise.
    static int calculateMPChargeByDropItem(int count, BattleCharacter* character);
    // The hit's HP (MP) drop record, stored in the result and added to the battle's drop table;
    // nothing unless all four are given.
    void addDropItemDataForHPToResult(BattleActionResultData* result, CharacterCommand* command,
                                      BattleCharacter* executor, BattleCharacter* target, int damage);
    void addDropItemDataForMPToResult(BattleActionResultData* result, CharacterCommand* command,
                                      BattleCharacter* executor, BattleCharacter* target, int damage);
    // The HP drops one hit knocks out of the target and who of the executor's side collects them.
    BattleResultDropItemData* calculateDropForHp(CharacterCommand* command, BattleCharacter* executor,
                                                 BattleCharacter* target, BattleActionResultData* result);
    BattleResultDropItemData* calculateDropForMp(CharacterCommand* command, BattleCharacter* executor,
                                                 BattleCharacter* target, BattleActionResultData* result);
    // Collector number to count: every living character of the executor's side, the drops given
    // out by the HP rule (mostly to the weakest) or the MP rule (mostly to the executor).
    std::map<int, int> setupDropTargetAndCountForHp(int count, BattleCharacter* executor);
    std::map<int, int> setupDropTargetAndCountForMp(int count, BattleCharacter* executor);
    // The drops of a several-target attack spread over its hits again, on the stage's accessor.
    void remakeDropDataForMultiAttackResults(engine::Array* results, CharacterCommand* command);
    // `hits` counts, each of the `drops` adding 1 at a drawn place.
    std::vector<int> createDropCountsByAttack(int drops, int hits);
    // Each result's record of the type gets its share of the hit's count again.
    void resetDropDataToData(engine::Array* results, const std::vector<int>& counts, int type);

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
