#pragma once

#include "Battle/Character.h"
#include "Battle/CharacterCommand.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Array;
class Dictionary;
class Ref;
} // namespace engine

class BattleAbnormalEffect;
class KWJSON;
class BattleBuffEffect;
class SaveData;

// Readable effects in test failures.
inline void PrintTo(const CharacterCommand::Effect& effect, std::ostream* out)
{
    *out << "{value " << effect.value << ", turn " << effect.turn << ", category " << effect.category << ", id "
         << effect.typeId << ", per " << effect.percentage << (effect.removal ? ", removal" : "") << ", \""
         << effect.status << "\"}";
}

inline void PrintTo(const Character::CommandPattern& pattern, std::ostream* out)
{
    *out << "{turn " << pattern.executeTurn << ", \"" << pattern.commandIds << "\"}";
}

namespace battletest {

// One status effect as a list shows it: kind id, value, turn, wait and percentage.
struct Held {
    int id;
    int value;
    int turn;
    float wait;
    float percentage = 0.0f;
    bool operator==(const Held&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Held& held);
// The effects of a list of status effects, in order.
std::vector<Held> heldIn(const engine::Array* list);

// Each case with a fresh writable folder; afterwards the queued save writes are finished, the
// resources manager and the frame's objects dropped and the file utilities reset.
class BattleRecordTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    testsupport::TempAppDir _dir;
};

using Texts = std::vector<std::pair<const char*, const char*>>;

// A dictionary of texts (autoreleased), as a master record or a saved record holds them.
engine::Dictionary* textDictionary(const Texts& entries);

// {"character_data": master} with the top-level values beside it, all texts (autoreleased).
engine::Dictionary* characterData(const Texts& master, const Texts& top = {});
// A battle character of the class made by its number and set up from that dictionary.
template <typename T> T* setUpCharacter(unsigned int number, const Texts& master, const Texts& top = {})
{
    T* made = T::createWithCharacterNumber(number);
    made->setupWithData(characterData(master, top));
    return made;
}

// A fixture file of tests/data/Battle.
std::string battleData(const std::string& relative);

// The dictionary of a property-list fixture under tests/data/Battle (autoreleased), or null.
engine::Dictionary* plistFixture(const std::string& relative);

// A value tree as one canonical text: dictionaries with their keys sorted, arrays in order, and
// every leaf with its kind ("s:" text, "i:" integer, "f:" float, "b:" bool). Two trees that give the
// same text hold the same keys, kinds and values.
std::string canonical(const engine::Ref* value);

// The "commands" object of a battle-start document as the battle-start conversion makes it: one
// set-up dictionary per member, in the document's member order.
std::vector<engine::Dictionary*> commandsOfBattleJson(const std::string& path);

// The set-up dictionary {"character_data": ...} of a character object of a battle-start document,
// as the battle-start conversion makes it.
engine::Dictionary* characterOfBattleJson(KWJSON* character);
// The document's units ("mys") and the enemies ("vss") of its wave at the index, empty objects
// dropped.
std::vector<engine::Dictionary*> unitsOfBattleJson(const std::string& path);
std::vector<engine::Dictionary*> enemiesOfBattleJson(const std::string& path, int wave);
// The document's commands as set-up commands, for a battle's command table.
std::vector<CharacterCommand*> commandTableOfBattleJson(const std::string& path);

// Writes the record's dictionary to its file in the user's writable folder, scrambled as the
// battle saves it, reads the file back and returns what was read (autoreleased), or null.
engine::Dictionary* throughSaveFile(SaveData* save);

// Every field of two master records, compared one by one, their transformation chains level by
// level; with `status` also the transformation status (which a record's own set-up does not read).
void expectSameCharacter(const Character* expected, const Character* actual, bool status);

// Every field and every effect of two commands, compared one by one.
void expectSameCommand(CharacterCommand* expected, CharacterCommand* actual);

// Effects of the id with the values set as the battle rules set them (autoreleased).
BattleBuffEffect* buffEffect(int id, int value, int turn, float wait, float percentage);
BattleAbnormalEffect* abnormalEffect(int id, int value, int turn, float wait, float percentage);

// The effect list of a command, read through its index query.
std::vector<CharacterCommand::Effect> effectsOf(const CharacterCommand* command);

} // namespace battletest
