#pragma once

#include <string>

namespace engine {
class Array;
}

class BattleDataManager;

// The battle figures the battle system reads for its result fields and its auto battle, gathered
// in one place. The sums over characters are the battle rules' own; the figures that belong to the
// data manager's running battle come from it (neutral without a data manager).
class BattleSystemDataAccess {
public:
    // The sum of the characters' HP.
    static long long remainingHP(engine::Array* characters);
    // The sum of each character's damage taken in the stage.
    static long long totalDamage(engine::Array* characters);
    // The sum of 10 to the power of the position over the living characters, as decimal text: a
    // party whose first and third members live gives "101". Text, because twelve enemies do not
    // fit an int.
    static std::string viableStatusText(engine::Array* characters);
    // Every unit's HP becomes 0 (a give-up).
    static void killAll(engine::Array* characters);

    // The running wave's enemies; none without a running wave.
    static engine::Array* enemiesOfRunningWave(BattleDataManager* data);
    static bool giveUpFlag(BattleDataManager* data);
    static int totalDamageOfStageAtSpecialBoss(BattleDataManager* data);
    static int remainingHPOfSpecialBoss(BattleDataManager* data);
    // Both sides (character types 1 and 2) forget their targeting character.
    static void clearTargetingCharacters(BattleDataManager* data);
    static bool judgeBattleEnd(BattleDataManager* data);
};
