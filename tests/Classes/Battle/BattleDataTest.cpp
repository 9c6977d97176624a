/*
 * Checks how BattleData turns a setup dictionary into one battle wave, and how that wave survives
 * being saved and resumed. Dictionaries go in through setupWithData; saveData and saveDataFast
 * give the full and the quick record, which restoredLoadData and restoredLoadDataFast turn back
 * into a dictionary for a new setup. A quick record is merged into the result of a full one, so
 * the full restore comes first. Start waits read from the text are shuffled at setup, so tests
 * that need a repeatable deal seed engine::Random before building the wave.
 */
#include "Battle/BattleData.h"

#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/BattleEnemy.h"
#include "Battle/System.h"
#include "BattleRecordFixture.h"
#include "Core/Save/SaveData.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using Waits = std::map<int, std::vector<float>>;

const std::string kBattleJson = battletest::battleData("battle_start_commands.json");

// The defaults step by 12 within a side and the enemies start 6 later, so the sides alternate:
// 200, 206, 212, 218 and so on until the five unit waits run out at 248. They are whole numbers,
// so comparing the vectors with == is exact.
const std::vector<float> kDefaultUnitWaits{200, 212, 224, 236, 248};
const std::vector<float> kDefaultEnemyWaits{206, 218, 230, 242, 254, 266, 278, 290, 302, 314, 326};

// Takes engine::Ref pointers so that one list can mix texts, numbers and dictionaries; an empty
// list gives an array with no entries.
engine::Array* arrayOf(std::initializer_list<engine::Ref*> items)
{
    engine::Array* array = engine::Array::create();
    for (engine::Ref* item : items) {
        array->addObject(item);
    }
    return array;
}

class BattleDataTest : public battletest::BattleRecordTest {
protected:
    void TearDown() override
    {
        // The system is shared and holds the end monitor that the quick-save test starts, so it is
        // dropped after each test; otherwise a later quick save could pick up that monitor's
        // values.
        Battle::System::Destroy();
        BattleRecordTest::TearDown();
    }

    // The wave at index 2 as the battle-start conversion gives it: the document's enemy and a
    // small second one, the talks with an entry that is no text, and every end condition set.
    static engine::Dictionary* waveData()
    {
        engine::Dictionary* data = battletest::textDictionary(
            {{"start_waits", "1,10#2,0#2,5"}, {"battle_end_command", "escape"}, {"battle_end_time", "45.5"}});
        // These go in as Integer objects while the end time above is a text, so setup has to read
        // numbers in both forms.
        for (const auto& [key, value] : std::vector<std::pair<const char*, int>>{{"wave_index", 2},
                                                                                 {"vs_num", 2},
                                                                                 {"layout_type", 3},
                                                                                 {"bgm", 14},
                                                                                 {"start_effect_id", 9},
                                                                                 {"battle_end_turn", 5},
                                                                                 {"battle_end_wait", 300},
                                                                                 {"battle_end_result", 2}}) {
            data->setObject(engine::Integer::create(value), key);
        }
        engine::Array* enemies = engine::Array::create();
        for (engine::Dictionary* enemy : battletest::enemiesOfBattleJson(kBattleJson, 0)) {
            enemies->addObject(enemy);
        }
        // Sits between the two enemies to show that an entry that is no dictionary is skipped
        // without using up a number: the first enemy is 11 and the Imp 12, not 13. The vs_num of 2
        // does not count it either.
        enemies->addObject(engine::String::create("not an enemy"));
        enemies->addObject(battletest::characterData({{"name", "Imp"}, {"hp", "300"}, {"attribute", "2"}}));
        data->setObject(enemies, "vss");
        // The number 3 must be left out of the talk, leaving the two texts in their order.
        data->setObject(arrayOf({engine::String::create("Halt!"), engine::Integer::create(3),
                                 engine::String::create("Who goes there?")}),
                        "speaks_start");
        data->setObject(arrayOf({engine::String::create("Retreat...")}), "speaks_end");
        return data;
    }

    static BattleData* wave(engine::Dictionary* data)
    {
        BattleData* made = BattleData::create();
        made->setupWithData(data);
        return made;
    }

    // The saved dictionary without its enemies, which the enemies' own records cover.
    static std::string withoutEnemies(const engine::Dictionary* saved)
    {
        // Removing the key from a copy leaves the save's own dictionary whole; the full-save test
        // still reads vss from it afterwards.
        engine::Dictionary* copy = saved->shallowCopy();
        copy->removeObjectForKey("vss");
        return battletest::canonical(copy);
    }
};

// ---- start waits -------------------------------------------------------------------------------

struct StartWaitsCase {
    std::string name;
    std::string text;
    // Expected waits are written in ascending order because the test sorts what it gets, except
    // for the default lists, which are compared as they come.
    std::vector<float> units;
    std::vector<float> enemies;
};

// GoogleTest prints a parameter with this operator in its messages; without it a failing case
// would be shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const StartWaitsCase& c)
{
    return out << c.name;
}

// BattleRecordTest already brings the testing::Test base, so the parameter comes from
// WithParamInterface; TestWithParam would add a second one.
class BattleStartWaitsTest : public battletest::BattleRecordTest,
                             public ::testing::WithParamInterface<StartWaitsCase> {};

TEST_P(BattleStartWaitsTest, GiveEachSideItsWaits)
{
    const StartWaitsCase& c = GetParam();
    BattleData* data = BattleData::create();
    data->setupWithData(battletest::textDictionary({{"start_waits", c.text.c_str()}}));
    Waits waits = data->getConvertedStartWaits();
    // Checked before indexing, since operator[] on a map adds an empty list for a missing side.
    // Key 1 holds the units and key 2 the enemies.
    ASSERT_EQ(waits.size(), 2u);
    const bool defaults = c.units == kDefaultUnitWaits && c.enemies == kDefaultEnemyWaits;
    if (!defaults) {
        // Shuffled: only the set of waits is fixed.
        std::sort(waits[1].begin(), waits[1].end());
        std::sort(waits[2].begin(), waits[2].end());
    }
    EXPECT_EQ(waits[1], c.units);
    EXPECT_EQ(waits[2], c.enemies);
    // The raw text is kept as given, even when nothing in it could be read and the defaults were
    // used.
    EXPECT_EQ(data->getStartWaits(), c.text);
}

// Entries are split at # and each one at its comma into side and wait, and 200 is added to the
// wait. So 1,10#2,0#2,5 gives the units 210 and the enemies 200 and 205. If either side ends up
// without a wait, both fall back to the defaults, as with 1,10#1,20. In x,5#1,1#7,2 the sides x
// and 7 count as enemies, giving 205 and 202, listed here sorted.
INSTANTIATE_TEST_SUITE_P(
    Texts, BattleStartWaitsTest,
    ::testing::Values(StartWaitsCase{"NoneGivesTheDefaultsInOrder", "", kDefaultUnitWaits, kDefaultEnemyWaits},
                      StartWaitsCase{"BothSides", "1,10#2,0#2,5", {210}, {200, 205}},
                      StartWaitsCase{"OnlyUnitsKeepsTheDefaults", "1,10#1,20", kDefaultUnitWaits, kDefaultEnemyWaits},
                      StartWaitsCase{"OnlyEnemiesKeepsTheDefaults", "2,5", kDefaultUnitWaits, kDefaultEnemyWaits},
                      StartWaitsCase{"AnEntryWithoutAWaitIsSkipped", "1,10#garbage#2,3.5", {210}, {203.5f}},
                      StartWaitsCase{"AnySideButOneIsTheEnemies", "x,5#1,1#7,2", {201}, {202, 205}},
                      StartWaitsCase{"NothingReadableKeepsTheDefaults", "#,#", kDefaultUnitWaits, kDefaultEnemyWaits}),
    [](const ::testing::TestParamInfo<StartWaitsCase>& info) { return info.param.name; });

using BattleStartWaitsShuffleTest = battletest::BattleRecordTest;

TEST_F(BattleStartWaitsShuffleTest, EveryOrderTurnsUp)
{
    // A fixed seed makes the 200 shuffles the same on each run, so the test cannot fail by chance
    // now and then.
    engine::Random::srand48(7);
    std::map<std::vector<float>, int> orders;
    for (int i = 0; i < 200; ++i) {
        BattleData* data = BattleData::create();
        data->setupWithData(battletest::textDictionary({{"start_waits", "1,0#2,1#2,2#2,3"}}));
        // Vector keys compare element by element, so 201, 202, 203 and 202, 201, 203 count as
        // different orders. Three distinct waits allow 3 x 2 x 1 = 6.
        ++orders[data->getConvertedStartWaits()[2]];
    }
    EXPECT_EQ(orders.size(), 6u) << "all orders of three waits";
}

// ---- set-up ------------------------------------------------------------------------------------

TEST_F(BattleDataTest, AWaveHoldsItsEnemiesTalksAndEndConditions)
{
    BattleData* data = wave(waveData());
    ASSERT_EQ(data->getEnemies()->count(), 2u);
    EXPECT_EQ(data->getEnemyCount(), 2);
    EXPECT_EQ(data->getLayoutType(), 3);
    EXPECT_EQ(data->getBgmID(), 14);
    EXPECT_EQ(data->getStartEffectId(), 9);
    BattleEnemy* gorgon = data->getEnemyByNumber(11);
    BattleEnemy* imp = data->getEnemyByNumber(12);
    ASSERT_NE(gorgon, nullptr);
    ASSERT_NE(imp, nullptr) << "numbered past the entry that is no enemy";
    EXPECT_EQ(gorgon->getCharacterData()->getName(), "Gorgon");
    EXPECT_EQ(imp->getCharacterData()->getName(), "Imp");
    EXPECT_EQ(data->getEnemyByNumber(13), nullptr);
    EXPECT_EQ(battletest::canonical(data->getStartTalk()), R"([s:"Halt!",s:"Who goes there?",])");
    EXPECT_EQ(battletest::canonical(data->getEndTalk()), R"([s:"Retreat...",])");

    EXPECT_EQ(data->getBattleEndTurn(), 5);
    // The check is at-or-past, not equality: with a limit of 5, turn 4 is too early, while 5 and 6
    // both count.
    EXPECT_FALSE(data->isBattleEndTurn(4));
    EXPECT_TRUE(data->isBattleEndTurn(5));
    EXPECT_TRUE(data->isBattleEndTurn(6));
    EXPECT_EQ(data->getBattleEndWait(), 300);
    // No saved values were given: -1 marks an unset whole number and -999 an unset time.
    EXPECT_EQ(data->getBattleEndWaitSave(), -1);
    EXPECT_EQ(data->getBattleEndResult(), 2);
    EXPECT_TRUE(data->isSetBattleEndCommand());
    EXPECT_EQ(data->getBattleEndCommand(), "escape");
    EXPECT_FLOAT_EQ(data->getBattleEndTime(), 45.5f);
    EXPECT_FLOAT_EQ(data->getBattleEndTimeSave(), -999.0f);
}

TEST_F(BattleDataTest, MissingOrNonPositiveConditionsAreUnset)
{
    struct Case {
        const char* name;
        battletest::Texts data;
        int turn;
        int wait;
        // Stays -1 unless the wait itself is positive, even if the data holds a saved value: the
        // zeros row gives 7 and gets -1.
        int waitSave;
        int result;
        float time;
        // Unlike the saved wait, this is read on its own: 17.5 is kept although that row sets no
        // end time.
        float timeSave;
    };
    // Zero has two meanings in these rows. As a turn, wait, result or time it leaves the condition
    // unset, but as a saved wait beside a wait of 30 it is a real value and must not become -1.
    for (const Case& c : {
             Case{"none", {}, -1, -1, -1, -1, -999.0f, -999.0f},
             Case{"zeros",
                  {{"battle_end_turn", "0"},
                   {"battle_end_wait", "0"},
                   {"battle_end_result", "0"},
                   {"battle_end_time", "0"},
                   {"battle_end_wait_save", "7"}},
                  -1,
                  -1,
                  -1,
                  -1,
                  -999.0f,
                  -999.0f},
             Case{"a saved wait needs a wait",
                  {{"battle_end_wait", "30"}, {"battle_end_wait_save", "12"}, {"battle_end_time_save", "17.5"}},
                  -1,
                  30,
                  12,
                  -1,
                  -999.0f,
                  17.5f},
             Case{"a saved wait of 0 was spent",
                  {{"battle_end_wait", "30"}, {"battle_end_wait_save", "0"}},
                  -1,
                  30,
                  0,
                  -1,
                  -999.0f,
                  -999.0f},
         }) {
        BattleData* data = wave(battletest::textDictionary(c.data));
        EXPECT_EQ(data->getBattleEndTurn(), c.turn) << c.name;
        EXPECT_EQ(data->getBattleEndWait(), c.wait) << c.name;
        EXPECT_EQ(data->getBattleEndWaitSave(), c.waitSave) << c.name;
        EXPECT_EQ(data->getBattleEndResult(), c.result) << c.name;
        EXPECT_FLOAT_EQ(data->getBattleEndTime(), c.time) << c.name;
        EXPECT_FLOAT_EQ(data->getBattleEndTimeSave(), c.timeSave) << c.name;
        // An unset turn reads as -1, so a bare at-or-past comparison would be true for 100; the
        // unset case has to be ruled out as well.
        EXPECT_FALSE(data->isBattleEndTurn(100)) << c.name;
        // Setup data without vss still gives an array, just an empty one, so its count can be
        // asked for.
        EXPECT_EQ(data->getEnemies()->count(), 0u) << c.name;
    }
    engine::Dictionary* command = engine::Dictionary::create();
    command->setObject(engine::Integer::create(4), "battle_end_command");
    EXPECT_FALSE(wave(command)->isSetBattleEndCommand()) << "only a text is a command";
}

// ---- save and restore --------------------------------------------------------------------------

TEST_F(BattleDataTest, TheFullSaveHoldsTheWaveAsTexts)
{
    // The enemies' start waits are dealt from lrand48.
    engine::Random::srand48(1);
    // Dealing happens while the wave is set up, so the seed has to be set before this line for the
    // lists to come out the same on each run.
    BattleData* data = wave(waveData());
    SaveData* save = data->saveData();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->getFileName(), "sv_battle_battle.plist");
    engine::Dictionary* expected = battletest::plistFixture("sv_battle_battle.plist");
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(withoutEnemies(save->getDataDictionary()), battletest::canonical(expected));

    // The cast gives null when vss is missing or no array, which ends the test at the assertion
    // rather than in a later call.
    auto* enemies = dynamic_cast<engine::Array*>(save->getDataDictionary()->objectForKey("vss"));
    ASSERT_NE(enemies, nullptr);
    ASSERT_EQ(enemies->count(), 2u);
    // Index 1 of the saved list is enemy 12, so the entry that was no enemy is not saved. The
    // stored entry equals what the enemy's own saveData gives.
    EXPECT_EQ(battletest::canonical(enemies->getObjectAtIndex(1)),
              battletest::canonical(data->getEnemyByNumber(12)->saveData()->getDataDictionary()));
}

TEST_F(BattleDataTest, AWaveWithoutEnemiesSavesNothing)
{
    // Two ways to have nothing to save: a count of 3 with no enemy list, and a list with one enemy
    // under a count of 0. Either one makes both kinds of save return null.
    for (battletest::Texts texts : {battletest::Texts{{"vs_num", "3"}}, battletest::Texts{{"vs_num", "0"}}}) {
        engine::Dictionary* setup = battletest::textDictionary(texts);
        if (texts.front().second == std::string("0")) {
            setup->setObject(arrayOf({battletest::characterData({{"hp", "10"}})}), "vss");
        }
        BattleData* data = wave(setup);
        EXPECT_EQ(data->saveData(), nullptr) << texts.front().second;
        EXPECT_EQ(data->saveDataFast(), nullptr) << texts.front().second;
    }
}

TEST_F(BattleDataTest, ARestoredWaveSetsUpTheSameWave)
{
    BattleData* data = wave(waveData());
    engine::Dictionary* read = battletest::throughSaveFile(data->saveData());
    ASSERT_NE(read, nullptr);
    // restoredLoadData gives a setup dictionary, not a wave, so it goes through the same setup as
    // a first start. Saving the new wave again and comparing the two records covers the saved
    // fields without naming them.
    BattleData* restored = wave(data->restoredLoadData(read));
    SaveData* again = restored->saveData();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(battletest::canonical(again->getDataDictionary()),
              battletest::canonical(data->saveData()->getDataDictionary()));
    EXPECT_EQ(restored->getBattleEndCommand(), "escape");
    EXPECT_FLOAT_EQ(restored->getBattleEndTime(), 45.5f);
    EXPECT_EQ(restored->getEnemyByNumber(12)->getHP(), 300);

    // A null record is accepted and gives the three list keys with empty arrays.
    engine::Dictionary* empty = data->restoredLoadData(nullptr);
    EXPECT_EQ(battletest::canonical(empty), "{speaks_end=[],speaks_start=[],vss=[],}");
}

TEST_F(BattleDataTest, TheQuickSaveTakesTheEndMonitorsValuesAndMergesBackPerEnemy)
{
    // saveDataFast takes the end values from this shared monitor, so the monitor has to be set up
    // for the wave and started before the quick save is made.
    BattleEndMonitor* monitor = Battle::System::sharedSystem()->getEndMonitor();
    ASSERT_NE(monitor, nullptr);
    engine::Random::srand48(1);
    BattleData* data = wave(waveData());
    monitor->setupStageStart(data, nullptr, false);
    // The wave has an end time of 45.5, but with its timer cancelled the quick record brings back
    // no saved time, hence the -999 below.
    monitor->cancelMonitorOfTimer();
    // The 42.7 comes back as the whole number 42, cut off rather than rounded to 43.
    monitor->startMonitorOfWait(1.0f, 300.0f, 42.7f);
    data->getEnemyByNumber(12)->receiveDamage(120);

    SaveData* quick = data->saveDataFast();
    ASSERT_NE(quick, nullptr);
    engine::Dictionary* expected = battletest::plistFixture("sv_battle_battle_fast.plist");
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(withoutEnemies(quick->getDataDictionary()), battletest::canonical(expected));

    // The full record comes from a fresh, undamaged wave in which the Imp has 300 HP, so the 300 -
    // 120 = 180 below has to come from the quick record.
    engine::Dictionary* full = battletest::throughSaveFile(wave(waveData())->saveData());
    engine::Dictionary* fast = battletest::throughSaveFile(quick);
    engine::Dictionary* setup = data->restoredLoadData(full);
    // The merge changes setup in place and returns the same pointer, so setup itself is what the
    // resumed wave is built from.
    ASSERT_EQ(data->restoredLoadDataFast(fast, setup), setup);
    BattleData* resumed = wave(setup);
    EXPECT_EQ(resumed->getBattleEndWaitSave(), 42);
    EXPECT_FLOAT_EQ(resumed->getBattleEndTimeSave(), -999.0f);
    EXPECT_EQ(resumed->getEnemyByNumber(12)->getHP(), 180) << "the quick record's HP";
    EXPECT_EQ(resumed->getEnemyByNumber(11)->getCharacterData()->getName(), "Gorgon") << "the full record's master";
}

TEST_F(BattleDataTest, AQuickRecordOfAnotherWaveChangesNothing)
{
    BattleData* data = wave(waveData());
    engine::Dictionary* setup = data->restoredLoadData(data->saveData()->getDataDictionary());
    const std::string before = battletest::canonical(setup);
    // The wave has index 2, so a record with index 1 belongs to another wave. The empty text
    // stands for a record with no wave_index at all, which is ignored too.
    for (const char* index : {"1", ""}) {
        engine::Dictionary* fast = battletest::textDictionary({{"battle_end_wait_save", "9"}});
        if (*index) {
            fast->setObject(engine::String::create(index), "wave_index");
        }
        // The empty enemy list, like the saved wait of 9 above, differs from what setup holds, so
        // a merge that went ahead would show in the comparison.
        fast->setObject(arrayOf({}), "vss");
        EXPECT_EQ(battletest::canonical(data->restoredLoadDataFast(fast, setup)), before) << index;
    }
}

TEST_F(BattleDataTest, QuickEnemiesThatAreNoDictionariesAreDropped)
{
    BattleData* data = wave(waveData());
    engine::Dictionary* setup = data->restoredLoadData(data->saveData()->getDataDictionary());
    engine::Dictionary* fast = data->saveDataFast()->getDataDictionary();
    auto* quickEnemies = static_cast<engine::Array*>(fast->objectForKey("vss"));
    // Spoils the first of the two quick entries. The merge then leaves one enemy in setup: the
    // full record had both, but its entry does not stand in for the unreadable quick one.
    quickEnemies->replaceObjectAtIndex(0, engine::String::create("damaged"));
    data->restoredLoadDataFast(fast, setup);
    auto* enemies = dynamic_cast<engine::Array*>(setup->objectForKey("vss"));
    ASSERT_NE(enemies, nullptr);
    EXPECT_EQ(enemies->count(), 1u);
}

// The start-wait lists are dealt once, when the battle is set up: a wave read back from its full
// or quick record has the lists it was dealt, whatever lrand48 gives now; a record written before
// the lists were kept deals them as the set-up does.
TEST_F(BattleDataTest, AResumedWaveKeepsTheStartWaitsItWasDealt)
{
    engine::Random::srand48(7);
    engine::Dictionary* setup = waveData();
    // Four unit waits and three enemy waits allow 24 x 6 = 144 combinations of orders, so lists
    // dealt again under another seed would rarely match by luck. Negative waits are valid: -50
    // becomes 150.
    setup->setObject(engine::String::create("1,-50#1,-30#1,-10#1,5#2,-50#2,-20#2,7"), "start_waits");
    BattleData* data = wave(setup);
    const std::map<int, std::vector<float>> dealt = data->getConvertedStartWaits();
    for (long seed : {1L, 2L, 3L}) {
        // Reseeding before the restore gives any new shuffle a different starting state from the
        // first deal.
        engine::Random::srand48(seed);
        engine::Dictionary* full = data->restoredLoadData(battletest::throughSaveFile(data->saveData()));
        EXPECT_EQ(wave(full)->getConvertedStartWaits(), dealt) << seed;
        // The quick record alone carries them too.
        engine::Dictionary* bare = data->restoredLoadData(battletest::throughSaveFile(data->saveData()));
        // With the dealt lists taken out of the full record's result, the quick record is the one
        // source left for them.
        bare->removeObjectForKey("dealt_unit_waits");
        bare->removeObjectForKey("dealt_enemy_waits");
        engine::Dictionary* quick = data->restoredLoadDataFast(battletest::throughSaveFile(data->saveDataFast()), bare);
        EXPECT_EQ(wave(quick)->getConvertedStartWaits(), dealt) << seed;
    }
    engine::Dictionary* old = data->restoredLoadData(battletest::throughSaveFile(data->saveData()));
    // Without their dealt list the units' waits are read from start_waits and shuffled anew, so
    // they are sorted before comparing. They run from 200 - 50 = 150 to 200 + 5 = 205.
    old->removeObjectForKey("dealt_unit_waits");
    std::vector<float> units = wave(old)->getConvertedStartWaits().at(BattleData::kSideUnits);
    std::sort(units.begin(), units.end());
    EXPECT_EQ(units, (std::vector<float>{150.0f, 170.0f, 190.0f, 205.0f})) << "dealt again from the text";
}

} // namespace
