/*
 * Renames a stage and a unit to text full of control characters, plays until both save files
 * exist, restarts the battle and reads the names back from the data manager. The document is
 * edited as text before the battle starts, so the characters come in through JSON parsing like any
 * server name. The resumed battle must also play through to the web scene, not just load.
 */
#include "WholeBattleFixture.h"

#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleStageData.h"
#include "Battle/Character.h"
#include "Battle/Step/BattleStepProgressors.h"
#include "Battle/System.h"

#include "engine/base/Array.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using wholebattle::Script;

const Script kScript{{{1, {1, 0, 0, 0}}}, 0};

// Swaps the first occurrence only. A text that isn't found fails the test but does not stop it,
// and the document comes back unchanged.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Empty when there is no manager or no unit array; units without character data are skipped. The
// caller relies on the empty set to mean "not ready yet".
std::set<std::string> unitNames(BattleDataManager* manager)
{
    std::set<std::string> names;
    engine::Array* units = manager != nullptr ? manager->getUnitsInBattle() : nullptr;
    if (units == nullptr) {
        return names;
    }
    for (engine::Ref* object : *units) {
        if (auto* unit = dynamic_cast<BattleCharacter*>(object); unit != nullptr && unit->getCharacterData()) {
            names.insert(unit->getCharacterData()->getName());
        }
    }
    return names;
}

class BattleSavedTextTest : public wholebattle::WholeBattleTest {};

// A server's stage and unit names may hold control characters (valid JSON) that XML cannot hold
// as they are: the battle's save files are still written, so a battle killed after its first
// saves is set up again from them, with the names as they came, and plays to its end.
TEST_F(BattleSavedTextTest, ControlCharactersInTheStageAndUnitNamesSurviveAKillAndAResume)
{
    std::string document = wholebattle::fixtureText("battle_whole.json");
    document = replaced(document, R"("Mire Road")", R"("Mire\u0001Road\u001b[2J\r")");
    document = replaced(document, R"("name": "Bram")", R"("name": "Br\u000bam\u001f")");
    startBattle(document, wholebattle::repeatedRandomList({0.91f, 0.07f, 0.52f, 0.33f}));
    const std::string stageFile = BattleDataManager::fileNameOfDataID(BattleDataManager::SAVE_DATA_STAGE);
    const std::string unitsFile = BattleDataManager::fileNameOfDataID(BattleDataManager::SAVE_DATA_UNITS);
    // The callback returns true to go on, so play stops at the first frame where both files exist,
    // with the battle still unfinished.
    play(kScript, 20000, [&](long long) {
        const Files files = writableFiles();
        return files.count(stageFile) == 0 || files.count(unitsFile) == 0;
    });
    ASSERT_TRUE(writableFiles().count(stageFile)) << "the stage save was not written";
    ASSERT_TRUE(writableFiles().count(unitsFile)) << "the units save was not written";

    restartBattle();
    ASSERT_TRUE(system()->getDataManager()->isSaveData()) << "the battle is resumed from its files";
    std::string stageName = "<none>";
    std::set<std::string> names;
    ASSERT_TRUE(play(kScript, 20000,
                     [&](long long) {
                         BattleDataManager* manager = system()->getDataManager();
                         // Taken once: as soon as some unit names are found, later frames leave
                         // both values alone.
                         if (names.empty() && manager != nullptr && manager->getStageData() != nullptr) {
                             stageName = manager->getStageData()->getStageName();
                             names = unitNames(manager);
                         }
                         return true;
                     }))
        << "stuck at " << BattleStepProgressors::getStepString(static_cast<int>(system()->getStep()));
    EXPECT_TRUE(outcome().reachedWeb);
    EXPECT_EQ(stageName, "Mire\x01Road\x1B[2J\r");
    // The literal is split because "a" is a hex digit and would otherwise be read as part of \x0B.
    EXPECT_EQ(names.count("Br\x0B"
                          "am\x1F"),
              1u)
        << testing::PrintToString(names);
}

} // namespace
