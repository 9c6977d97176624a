#pragma once

#include "Battle/CharacterCommand.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Dictionary;
class Ref;
} // namespace engine

class BattleAbnormalEffect;
class BattleBuffEffect;
class SaveData;

// Readable effects in test failures.
inline void PrintTo(const CharacterCommand::Effect& effect, std::ostream* out)
{
    *out << "{value " << effect.value << ", turn " << effect.turn << ", category " << effect.category << ", id "
         << effect.typeId << ", per " << effect.percentage << (effect.removal ? ", removal" : "") << ", \""
         << effect.status << "\"}";
}

namespace battletest {

// Each case with a fresh writable folder; afterwards the queued save writes are finished, the
// resources manager and the frame's objects dropped and the file utilities reset.
class BattleRecordTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    testsupport::TempAppDir _dir;
};

// A dictionary of texts (autoreleased), as a master record or a saved record holds them.
engine::Dictionary* textDictionary(const std::vector<std::pair<const char*, const char*>>& entries);

// A fixture file of tests/data/Battle.
std::string battleData(const std::string& relative);

// The dictionary of a property-list fixture under tests/data/Battle (autoreleased), or null.
engine::Dictionary* plistFixture(const std::string& relative);

// A value tree as one canonical text: dictionaries with their keys sorted, arrays in order, and
// every leaf with its kind ("s:" text, "i:" integer, "f:" float, "b:" bool). Two trees that give the
// same text hold the same keys, kinds and values.
std::string canonical(const engine::Ref* value);

// The "commands" object of a battle-start document, each member a set-up dictionary typed as the
// battle-start conversion types it: "name" (default "blank command"), "idling" ("idling"), "turn",
// "buf", "per", "status" and "message" texts; "wait" and "wait_back" floats; "id" and
// "effect_file_id" integers (default -10) and the other numbers integers (default 0). In the
// document's member order.
std::vector<engine::Dictionary*> commandsOfBattleJson(const std::string& path);

// Writes the record's dictionary to its file in the user's writable folder, scrambled as the
// battle saves it, reads the file back and returns what was read (autoreleased), or null.
engine::Dictionary* throughSaveFile(SaveData* save);

// Every field and every effect of two commands, compared one by one.
void expectSameCommand(CharacterCommand* expected, CharacterCommand* actual);

// Effects of the id with the values set as the battle rules set them (autoreleased).
BattleBuffEffect* buffEffect(int id, int value, int turn, float wait, float percentage);
BattleAbnormalEffect* abnormalEffect(int id, int value, int turn, float wait, float percentage);

// The effect list of a command, read through its index query.
std::vector<CharacterCommand::Effect> effectsOf(const CharacterCommand* command);

} // namespace battletest
