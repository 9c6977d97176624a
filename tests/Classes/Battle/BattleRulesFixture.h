#pragma once

#include "BattleRecordFixture.h"

#include <string>
#include <vector>

class BattleCharacter;
class BattleDataManager;
class CharacterCommand;

namespace engine {
class Array;
}

namespace battletest {

// A battle in the battle system's own data manager, for the rules and the target pickers: units
// (1..) and one wave of enemies (11..) made from master texts, every character's rolls and the
// stage's rolls starting at index 0 of a prepared random list the case writes.
class BattleRulesTest : public BattleRecordTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The prepared random list holds exactly these numbers ("0.5,0.25").
    void prepareRandomNumbers(const std::string& numbers);
    void setUpBattle(const std::vector<Texts>& units, const std::vector<Texts>& enemies);
    BattleCharacter* character(int number) const;
    // A command set up from its record texts.
    static CharacterCommand* command(const Texts& texts);

    BattleDataManager* _manager = nullptr;
};

// The character numbers of an array, in order.
std::vector<unsigned int> numbersOf(engine::Array* characters);

} // namespace battletest
