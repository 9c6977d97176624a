#pragma once

#include "engine/base/Ref.h"

namespace engine {
class Array;
}

class BattleActionData;
class BattleCharacter;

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
    // No enemy of the running wave can be targeted.
    bool isLoseOfEnemies();
    // A new array of the battle characters of the array by ascending wait before the frame (the
    // order among equal waits kept); null for null.
    static engine::Array* sortObjectsByWait(engine::Array* characters);
    // A uniform draw from a up to b on the platform's lrand48.
    static float wait(float a, float b);

private:
    // The cost budget of one enemy turn: the attack cost of its HP band (above 75 %, above 40 %,
    // else), drawn from floor(cost / 2) limited to 1..3 up to the cost.
    static int getUseAttackCost(BattleCharacter* enemy);
};
