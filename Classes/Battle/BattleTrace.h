#pragma once

#include "Battle/Step/BStepID.h"

#include <string>

namespace engine {
class Array;
}
class BattleDataManager;
class CharacterCommand;

// The battle's lines of the player trace (Core/Trace/PlayerTrace): a line when a wave's enemies
// enter, one per action the screen plays (who acts, the command's name, each target with the
// numbers that rise over it) and one when a wave ends. Characters are named as the screen names
// them, never by number. Nothing is built while no one listens.
class BattleTrace {
public:
    // Called as the battle enters a step: a wave's start and end are steps.
    static void stepEntered(BStepID step, BattleDataManager* data);
    // Called as an action's command starts to play, with the results it shows.
    static void actionStarted(BattleDataManager* data, int executorNumber, CharacterCommand* command,
                              engine::Array* results);

    // "wave 1 of 2", from the running wave of the data.
    static std::string waveOf(BattleDataManager* data);
    // The character's name, or "unit" / "enemy" when it has none.
    static std::string nameOf(BattleDataManager* data, int number);
};
