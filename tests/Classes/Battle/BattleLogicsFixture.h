#pragma once

#include "Battle/BattleLogics.h"
#include "BattleRecordFixture.h"

#include <string>
#include <vector>

class BattleActionData;
class BattleCharacter;
class BattleDataManager;
class CharacterCommand;

namespace engine {
class Array;
}

namespace battletest {

// Rules whose targets are given by the test instead of the target pickers, as the tutorial's
// own rules give theirs.
class ScriptedTargetLogics : public BattleLogics {
public:
    ENGINE_CREATE_FUNC(ScriptedTargetLogics)

    engine::Array* targetsForAction(BattleActionData* action, CharacterCommand* command) override;

    // The character numbers every command hits.
    std::vector<int> targets;
};

// One character of a test battle: values of its master record and top-level values.
struct Member {
    Texts master;
    Texts top;
};

// A battle in the battle system's own data manager with characters set up as the set-up process
// sets them up, each reading the prepared random list from index 0, and a scripted list.
class BattleLogicsTest : public BattleRecordTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The prepared random list holds these numbers ("0.5,0.25").
    void prepareRandomNumbers(const std::string& numbers);
    // Units and one wave of enemies per entry of `waves`, each over HP 100 of 100, speed 50 and
    // recovery 50, in a fresh battle system; `stage` adds stage values and `wave` values of every
    // wave. With `specialBoss`
    // the first wave's enemy at that place (from 1, as text) is its special boss.
    void setUpBattle(const std::vector<Member>& units, const std::vector<std::vector<Member>>& waves,
                     const Texts& stage = {}, const Texts& wave = {}, const char* specialBoss = nullptr);
    // `count` members with these top-level values.
    static std::vector<Member> members(int count, const Texts& top = {});
    BattleCharacter* character(int number);
    // The character's commands become these, in slot order.
    static void giveCommands(BattleCharacter* character, const std::vector<CharacterCommand*>& commands);
    static CharacterCommand* command(const Texts& texts);
    // The commands as an array (autoreleased).
    static engine::Array* listOf(const std::vector<CharacterCommand*>& commands);
    static std::vector<int> idsOf(engine::Array* commands);

    BattleDataManager* _manager = nullptr;
};

} // namespace battletest
