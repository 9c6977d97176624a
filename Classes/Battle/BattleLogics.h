#pragma once

#include "engine/base/Ref.h"

namespace engine {
class Array;
}

class BattleCharacter;

// The battle rules; they keep no state. This form carries the rules the battle characters call
// themselves: the amounts of the HP and MP drop items they collect and an enemy's choice of
// commands. The rest of the rules come with the battle's action processing.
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

private:
    // The cost budget of one enemy turn: the attack cost of its HP band (above 75 %, above 40 %,
    // else), drawn from floor(cost / 2) limited to 1..3 up to the cost.
    static int getUseAttackCost(BattleCharacter* enemy);
};
