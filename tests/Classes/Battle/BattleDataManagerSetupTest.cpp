/*
 * Drives the phased battle set-up by calling settingBattleData in a loop and noting the phase
 * before each call, then compares the collapsed phase list and the records that came out. A case
 * first gives the manager something to work from: a kept document, the files of an earlier run, or
 * character lists built here. For the first two, initBattleData has to come before the loop; the
 * routed cases instead put the records in place and jump to a phase. The manager belongs to the
 * shared Battle::System, so it has to be fetched again once that is destroyed.
 */
#include "Battle/BattleDataManager.h"

#include "Battle/BattleData.h"
#include "Battle/BattleEnemy.h"
#include "Battle/BattleStageData.h"
#include "Battle/BattleUnit.h"
#include "Battle/System.h"
#include "BattleManagerFixture.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Save/SaveData.h"
#include "Resource/ResourcesManager.h"
#include "support/LogCapture.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/UserDefault.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Manager = BattleDataManager;

using battletest::battleStartText;

// The battle's own data manager, driven one call per frame as the INIT step drives it.
class BattleDataManagerSetupTest : public battletest::BattleManagerTest {
protected:
    // Calls the set-up until it finishes (at most `limit` calls); the phase before every call.
    std::vector<int> runSetup(int limit = 200)
    {
        // The limit keeps a set-up that stays in one phase from looping for ever. The phase is
        // noted once more after the loop, so the last entry tells where the run stands, finished
        // or stalled.
        std::vector<int> phases;
        for (int call = 0; call < limit && _manager->getDataSettingPhase() != Manager::PHASE_FINISHED; ++call) {
            phases.push_back(_manager->getDataSettingPhase());
            _manager->settingBattleData();
        }
        phases.push_back(_manager->getDataSettingPhase());
        return phases;
    }

    // The phases a run passed through, each once.
    static std::vector<int> distinct(const std::vector<int>& phases)
    {
        // Merges neighbouring repeats only: 0, 0, 1, 1, 0 becomes 0, 1, 0, so a step back to an
        // earlier phase would still show in the result.
        std::vector<int> passed;
        for (int phase : phases) {
            if (passed.empty() || passed.back() != phase) {
                passed.push_back(phase);
            }
        }
        return passed;
    }
};

TEST_F(BattleDataManagerSetupTest, ABattleStartDocumentIsSetUpPhaseByPhaseToTheLastPhase)
{
    ASSERT_TRUE(_manager->saveBattleDataWithString(battleStartText()));
    ASSERT_TRUE(_manager->isSaveJsonData());
    _manager->initBattleData();

    const std::vector<int> phases = runSetup();

    // Phases 6, 14 to 18 and 21 to 23 must be absent on this road; the routed cases further down
    // enter them.
    EXPECT_EQ(distinct(phases), (std::vector<int>{0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 19, 20, 24, 26, 27, 28}));
    // The document's two units and the enemies of its two waves, numbered per side and per wave.
    ASSERT_EQ(_manager->getUnits()->count(), 2u);
    EXPECT_EQ(_manager->getUnitByNumber(1)->getCharacterData()->getMasterID(), 10011);
    EXPECT_EQ(_manager->getUnitByNumber(2)->getCharacterData()->getMasterID(), 10012);
    ASSERT_EQ(_manager->getBattles()->count(), 2u);
    // Enemy numbers follow the ten unit numbers, so 11 is the first enemy of a wave.
    EXPECT_NE(_manager->getEnemyByNumber(11), nullptr);
    EXPECT_NE(_manager->getEnemiesOfBattle(1), nullptr);
    EXPECT_NE(_manager->getCommandMasterDataByID(101), nullptr);
    EXPECT_NE(_manager->getCommandMasterDataByID(205), nullptr);
    // The motion resources take one frame per character in battle.
    const auto framesInMotionPhase = std::count(phases.begin(), phases.end(), Manager::PHASE_MAKING_MOTION_RESOURCES);
    // Counted in the raw list, where one entry stands for one call; distinct() would have reduced
    // the phase to a single entry.
    EXPECT_EQ(framesInMotionPhase, static_cast<long>(_manager->getAllCharactersInBattle()->count()));
    // The full resume set was written, and no process is kept once the set-up is done.
    EXPECT_TRUE(_manager->isSaveDataOfMake());
    EXPECT_EQ(_manager->getDataInitializer(), nullptr);
    EXPECT_EQ(Battle::System::sharedSystem()->getReservedStep(), 0);
    // The tutorial stage spends no stamina, but counts it as spent.
    EXPECT_TRUE(_manager->getStageData()->isUseStaminaComplete());

    // A further call after the end has to change nothing; had it built the records again, the
    // units could be there twice.
    _manager->settingBattleData();
    EXPECT_EQ(_manager->getDataSettingPhase(), Manager::PHASE_FINISHED);
    EXPECT_EQ(_manager->getUnits()->count(), 2u);
}

TEST_F(BattleDataManagerSetupTest, AResumedBattleIsReadFromItsFilesIntoTheSameRecords)
{
    ASSERT_TRUE(_manager->saveBattleDataWithString(battleStartText()));
    _manager->initBattleData();
    runSetup();
    // Kept as plain values, because the manager they come from is given up with the System below.
    const int hp = _manager->getUnitByNumber(1)->getHP();
    const std::size_t enemies = _manager->getEnemiesOfStage()->count();
    // Plays the restart of the app: the manager fetched next has the saved files to go on and
    // nothing from memory.
    Battle::System::Destroy();

    _manager = Battle::System::sharedSystem()->getDataManager();
    ASSERT_TRUE(_manager->isSaveDataOfMake());
    _manager->initBattleData();
    EXPECT_EQ(distinct(runSetup()).back(), Manager::PHASE_FINISHED);

    ASSERT_EQ(_manager->getUnits()->count(), 2u);
    EXPECT_EQ(_manager->getUnitByNumber(1)->getHP(), hp);
    ASSERT_NE(_manager->getEnemiesOfStage(), nullptr);
    EXPECT_EQ(_manager->getEnemiesOfStage()->count(), enemies);
}

// A reply without units or waves gives a battle that cannot be played: the set-up stops before it
// builds anything and the battle moves to the failed-load step.
TEST_F(BattleDataManagerSetupTest, ADocumentWithoutUnitsIsNeverSetUp)
{
    // The wave holds one enemy, so the empty mys list is what makes this battle unplayable.
    ASSERT_TRUE(_manager->saveBattleDataWithString(
        R"({"error_cd": 0, "key": "k", "battle_count": 1, "commands": {}, "mys": [], "battles": [{"vss": [{"hp": 10}]}]})"));
    testsupport::LogCapture log;
    _manager->initBattleData();

    // The phase stands still at 2, so the run ends at its call limit of 40. The step number 40
    // checked below is unrelated to that limit.
    const std::vector<int> phases = runSetup(40);

    EXPECT_EQ(distinct(phases), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Battle::System::sharedSystem()->getReservedStep(), 40);
    EXPECT_EQ(_manager->getUnits()->count(), 0u);
    EXPECT_EQ(_manager->getBattles()->count(), 0u);
    // No stage file may be left behind, or a later start could find saved data for a battle that
    // was not built.
    EXPECT_FALSE(SaveData::create(Manager::fileNameOfDataID(Manager::SAVE_DATA_STAGE))->isExist());
    EXPECT_TRUE(log.contains("not set up"));
}

TEST_F(BattleDataManagerSetupTest, ADocumentWithoutWavesMovesToTheFailedLoadStep)
{
    // The reverse case: one unit, and no battles key at all. The unit count must still be 0, since
    // nothing is built unless both parts are there.
    ASSERT_TRUE(
        _manager->saveBattleDataWithString(R"({"error_cd": 0, "key": "k", "commands": {}, "mys": [{"hp": 5}]})"));
    _manager->initBattleData();

    EXPECT_EQ(distinct(runSetup(40)).back(), Manager::PHASE_LOADING);
    EXPECT_EQ(Battle::System::sharedSystem()->getReservedStep(), 40);
    EXPECT_EQ(_manager->getUnits()->count(), 0u);
}

// ---- numbering caps ---------------------------------------------------------------------------

engine::Array* characters(int count)
{
    // Gives each character 100 HP and its own card id: 500, 501, 502 and so on. The text behind
    // c_str() lives until the end of the statement, so characterData must not keep the pointer.
    engine::Array* list = engine::Array::create();
    for (int i = 0; i < count; ++i) {
        list->addObject(battletest::characterData({{"hp", "100"}, {"m_card_id", std::to_string(500 + i).c_str()}}));
    }
    return list;
}

TEST_F(BattleDataManagerSetupTest, UnitsPastTenAreLeftOutWithALogLineAndNeverNumberedAsEnemies)
{
    // Capturing has to begin before the set-up call, or the log line would be missed. Of 12 units
    // the last two are dropped; an eleventh would take number 11, which belongs to the first
    // enemy.
    testsupport::LogCapture log;
    _manager->setupUnitsWithData(characters(12));

    ASSERT_EQ(_manager->getUnits()->count(), 10u);
    for (unsigned int i = 0; i < 10; ++i) {
        auto* unit = static_cast<BattleCharacter*>(_manager->getUnits()->getObjectAtIndex(i));
        EXPECT_EQ(unit->getCharacterNumber(), i + 1);
        EXPECT_TRUE(unit->isUnit());
    }
    EXPECT_TRUE(log.contains("12 units"));
}

TEST_F(BattleDataManagerSetupTest, EnemiesPastTwelveAWaveAreLeftOutWithALogLine)
{
    // One wave over the cap and one under it show that the cap counts per wave: 12 of 14 and 3 of
    // 3 stay, 15 enemies in total.
    engine::Array* waves = engine::Array::create();
    for (int count : {14, 3}) {
        engine::Dictionary* wave = engine::Dictionary::create();
        wave->setObject(characters(count), "vss");
        waves->addObject(wave);
    }
    testsupport::LogCapture log;
    _manager->setupBattleAndEnemiesWithData(waves);

    ASSERT_EQ(_manager->getBattles()->count(), 2u);
    engine::Array* first = static_cast<BattleData*>(_manager->getBattles()->getObjectAtIndex(0))->getEnemies();
    ASSERT_EQ(first->count(), 12u);
    // Numbering starts at 11, so the twelfth enemy gets 11 + 11 = 22.
    EXPECT_EQ(static_cast<BattleCharacter*>(first->getLastObject())->getCharacterNumber(), 22u);
    engine::Array* second = static_cast<BattleData*>(_manager->getBattles()->getObjectAtIndex(1))->getEnemies();
    EXPECT_EQ(second->count(), 3u);
    EXPECT_TRUE(log.contains("14 enemies"));
}

// ---- phases a variant routes through ----------------------------------------------------------

struct RoutedPhase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    int start;
    // Begins with the start phase itself, because runSetup notes the phase before its first call.
    std::vector<int> passed;
};

class RoutedPhaseTest : public BattleDataManagerSetupTest, public ::testing::WithParamInterface<RoutedPhase> {};

// The texture, motion-file and icon phases are entered only by a variant; each runs to its end
// and joins the base road.
TEST_P(RoutedPhaseTest, RunsToTheEndOfTheSetUp)
{
    // The jump leaves out the earlier phases, so the records the later ones work on are put in
    // place by hand.
    _manager->setupUnitsWithData(characters(2));
    engine::Array* waves = engine::Array::create();
    engine::Dictionary* wave = engine::Dictionary::create();
    wave->setObject(characters(1), "vss");
    waves->addObject(wave);
    _manager->setupBattleAndEnemiesWithData(waves);
    _manager->setStaminaConnectionFlag(false);
    _manager->changeDataSettingPhase(GetParam().start);

    EXPECT_EQ(distinct(runSetup()), GetParam().passed);
}

// TempFiles joins the base road at 19 and Download at 7, while UnitIcons goes from 23 straight to
// 27 and passes neither 24 nor 26. A changed route in the manager has to be followed here and in
// the phase list of the first test.
INSTANTIATE_TEST_SUITE_P(Variants, RoutedPhaseTest,
                         ::testing::Values(RoutedPhase{"TempFiles", 14, {14, 15, 16, 17, 18, 19, 20, 24, 26, 27, 28}},
                                           RoutedPhase{"UnitIcons", 21, {21, 22, 23, 27, 28}},
                                           RoutedPhase{
                                               "Download", 6, {6, 7, 8, 9, 10, 11, 12, 13, 19, 20, 24, 26, 27, 28}}),
                         [](const ::testing::TestParamInfo<RoutedPhase>& info) { return info.param.name; });

} // namespace
