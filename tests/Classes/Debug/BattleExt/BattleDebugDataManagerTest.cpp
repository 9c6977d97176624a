/*
 * Runs debug battles on installed fixture saves and checks what the debug data manager loads, and
 * how its test characters then behave. A test picks a debug type, drives the loading phase by
 * phase through setUp() until it has finished, and then reads units, enemies and commands back
 * from the manager. The manager belongs to the shared battle system, so the switch to debug mode
 * has to come before a test uses it. Later suites build on the first fixture: one adds hand-made
 * units and commands for speed, damage and command rules, the next writes a special-boss list and
 * looks card ids up in it.
 */
#include "Classes/Battle/BaseLayer/BattleServerFixture.h"
#include "Classes/Debug/BattleExt/TestBattleSaves.h"

#include "Battle/BattleBuffEffect.h"
#include "Battle/BattleData.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleEnemy.h"
#include "Battle/BattleUnit.h"
#include "Battle/CharacterCommand.h"
#include "Battle/StatusEffect.h"
#include "Battle/Step/BStepID.h"
#include "Battle/System.h"
#include "Core/File/KWFileUtils.h"
#include "Debug/BattleExt/BattleDebugDataManager.h"
#include "Debug/BattleExt/TestBattleEnemy.h"
#include "Debug/BattleExt/TestBattleUnit.h"
#include "Debug/BattleExt/TestSaveDataInitializer.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Source-tree folder of the fixtures. The boss test copies its command save from here.
const std::string kFixtures = std::string(DH_SOURCE_DIR) + "/tests/data/Debug/";

// Test battles on the fixture saves: the three test files in the app's data folder, the debug
// command master in the save folder, as the save maker and the master-data import leave them.
class BattleDebugDataManagerTest : public BattleServerFixture {
protected:
    // The saves are in place before the manager is switched, and the last check makes sure the
    // cast in debugData() succeeds. A failed ASSERT here keeps the test body from running, so the
    // tests use debugData() without a null check of their own.
    void SetUp() override
    {
        BattleServerFixture::SetUp();
        ASSERT_TRUE(testsupport::installTestBattleSaves(true));
        battle()->changeManagerToDebug();
        ASSERT_NE(debugData(), nullptr);
    }

    // Looks the manager up on every call instead of keeping a pointer, because
    // changeManagerToDebug() is called again in the middle of some tests. The result is null while
    // the battle has a manager of another type.
    static BattleDebugDataManager* debugData()
    {
        return dynamic_cast<BattleDebugDataManager*>(battle()->getDataManager());
    }

    // Runs the set-up as the battle's first step does; the phases in the order they ran.
    std::vector<int> setUp(BattleDebugDataManager::DebugType type)
    {
        // The type is set before initBattleData() and the first loading step, because it decides
        // which characters are built and which files are read.
        debugData()->setDebugType(type);
        debugData()->setStaminaConnectionFlag(false);
        // The battle scene makes these before its set-up; here the test does.
        ResourcesManager::sharedManager()->initMotionResources();
        debugData()->initBattleData();
        std::vector<int> phases;
        // The limit of 400 calls turns a load that never finishes into a failed check instead of
        // an endless loop. Callers therefore check for PHASE_FINISHED themselves where it matters.
        for (int call = 0; call < 400 && debugData()->getDataSettingPhase() != BattleDataManager::PHASE_FINISHED;
             ++call) {
            // The phase is noted before the step runs and repeats in a row are dropped, so a phase
            // that takes several calls appears once. PHASE_FINISHED ends the loop and is not in
            // the list.
            const int phase = debugData()->getDataSettingPhase();
            if (phases.empty() || phases.back() != phase) {
                phases.push_back(phase);
            }
            debugData()->settingBattleData();
        }
        return phases;
    }

    // Finds units and enemies alike by their battle number: the fixture's units are 1 to 4, the
    // enemies of its first wave 11 and 12.
    static BattleCharacter* character(int number) { return debugData()->getCharacterByNumber(number); }

    // Keeps the order of the array, so callers can compare sequences. A null array gives an empty
    // list, just as an empty array does; a test that must tell the two apart has to look at the
    // pointer. The cast is unchecked, so the array may hold nothing but CharacterCommand objects.
    static std::vector<int> commandIds(engine::Array* commands)
    {
        std::vector<int> ids;
        if (commands != nullptr) {
            for (engine::Ref* item : *commands) {
                ids.push_back(static_cast<CharacterCommand*>(item)->getID());
            }
        }
        return ids;
    }

    // Returns a set so that the order of the characters plays no part in the comparison. The array
    // must not be null.
    static std::set<unsigned int> alive(engine::Array* characters)
    {
        std::set<unsigned int> numbers;
        for (engine::Ref* item : *characters) {
            auto* one = static_cast<BattleCharacter*>(item);
            if (one->isAlive()) {
                numbers.insert(one->getCharacterNumber());
            }
        }
        return numbers;
    }
};

// Pins the state right after the switch, before any set-up: no debug type, no load paths of its
// own, and the flag for saving the JSON data turned on.
TEST_F(BattleDebugDataManagerTest, TheDebugSwitchInstallsTheDebugManagerInDebugMode)
{
    EXPECT_TRUE(battle()->getDebugMode());
    EXPECT_EQ(debugData()->getDebugType(), BattleDebugDataManager::DEBUG_TYPE_NONE);
    EXPECT_TRUE(debugData()->getLoadPaths().empty());
    EXPECT_TRUE(debugData()->isSaveJsonData()) << "no battle-start document is kept";
}

// The same saves give different line-ups by type. The AT type still builds four units but leaves
// one unit and one enemy alive, while the character type has a single unit in the list.
TEST_F(BattleDebugDataManagerTest, ReadsTheTestSavesAndFinishesByDebugType)
{
    struct Case {
        BattleDebugDataManager::DebugType type;
        std::size_t units;
        std::set<unsigned int> aliveUnits;
        std::set<unsigned int> aliveEnemies;
    };
    // Columns: debug type, length of the unit list, numbers of the living units, numbers of the
    // living enemies. The AT row shows why length and living numbers are separate: 4 units are
    // listed, 1 is alive.
    const Case cases[] = {
        {BattleDebugDataManager::DEBUG_TYPE_NONE, 4, {1, 2, 3, 4}, {11, 12}},
        {BattleDebugDataManager::DEBUG_TYPE_COMMAND, 4, {1, 2, 3, 4}, {11, 12}},
        {BattleDebugDataManager::DEBUG_TYPE_CHARACTER, 1, {1}, {11, 12}},
        {BattleDebugDataManager::DEBUG_TYPE_AT,
         4,
         {BattleDebugDataManager::kATTestUnitNumber},
         {BattleDebugDataManager::kATTestEnemyNumber}},
    };
    // Every row goes through the switch and the whole loading again. A failed ASSERT ends the test
    // at that row, and the trace names its debug type.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "debug type " << c.type);
        battle()->changeManagerToDebug();
        const std::vector<int> phases = setUp(c.type);
        ASSERT_EQ(debugData()->getDataSettingPhase(), BattleDataManager::PHASE_FINISHED);
        // Guards the next line: building a range up to begin() + 5 from a shorter list would be
        // undefined behaviour.
        ASSERT_GE(phases.size(), 5u);
        EXPECT_EQ(std::vector<int>(phases.begin(), phases.begin() + 5), (std::vector<int>{0, 1, 2, 3, 4}));
        // Once loading has finished, the manager no longer hands out an initializer.
        EXPECT_EQ(debugData()->getDataInitializer(), nullptr);
        ASSERT_EQ(debugData()->getUnits()->count(), c.units);
        EXPECT_EQ(debugData()->getBattles()->count(), 2u);
        EXPECT_EQ(commandIds(debugData()->getCommandsMaster()).size(), 3u) << "every value of the master";
        for (engine::Ref* item : *debugData()->getUnits()) {
            EXPECT_NE(dynamic_cast<TestBattleUnit*>(item), nullptr);
        }
        for (engine::Ref* item : *debugData()->getEnemiesOfStage()) {
            EXPECT_NE(dynamic_cast<TestBattleEnemy*>(item), nullptr);
        }
        EXPECT_EQ(alive(debugData()->getUnits()), c.aliveUnits);
        EXPECT_EQ(alive(debugData()->getEnemiesOfStage()), c.aliveEnemies);
    }
}

// The character type replaces the four saved units by one test unit with number 1. Its master id 1
// and its 999999 HP show that it was made from a dummy record.
TEST_F(BattleDebugDataManagerTest, TheCharacterTestPlaysOneDummyUnit)
{
    setUp(BattleDebugDataManager::DEBUG_TYPE_CHARACTER);
    auto* unit = dynamic_cast<TestBattleUnit*>(character(1));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->getCharacterData()->getMasterID(), 1);
    EXPECT_EQ(unit->getHP(), 999999);
}

// After an AT set-up both test characters hold a command list cut down to its first entry, 101,
// and the unit has that command selected already, without any input.
TEST_F(BattleDebugDataManagerTest, TheATTestGivesEveryTestCharacterItsFirstCommand)
{
    setUp(BattleDebugDataManager::DEBUG_TYPE_AT);
    auto* unit = dynamic_cast<TestBattleUnit*>(character(BattleDebugDataManager::kATTestUnitNumber));
    auto* enemy = dynamic_cast<TestBattleEnemy*>(character(BattleDebugDataManager::kATTestEnemyNumber));
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(enemy, nullptr);
    // Through a pointer to const, only a const getSelectedCommand() can be chosen, so this checks
    // that getter and not a non-const overload.
    const TestBattleUnit* constUnit = unit;
    ASSERT_NE(constUnit->getSelectedCommand(), nullptr);
    EXPECT_EQ(constUnit->getSelectedCommand()->getID(), 101);
    EXPECT_EQ(commandIds(unit->getCharacterData()->getCommands()), (std::vector<int>{101}));
    EXPECT_EQ(commandIds(enemy->getCharacterData()->getCommands()), (std::vector<int>{101}));
}

// The boss type reads the four files named by setLoadPaths(), in the order stage, commands, units,
// waves, and builds ordinary characters instead of test ones.
TEST_F(BattleDebugDataManagerTest, TheBossTestReadsItsOwnPathsIntoNormalCharacters)
{
    const std::string app = KWFileUtils::writablePathForApp();
    // copy_file() without options throws if the target exists, so the installed saves must not
    // already contain this file.
    fs::copy_file(kFixtures + "sv_command_test.plist", app + "save/sv_command_test.plist");
    // Files of other names prove the paths are the ones read.
    fs::rename(app + "save/sv_battle_units_test.plist", app + "save/boss_units.plist");
    // The paths have to be set before setUp(), which does the reading. The third one names the
    // renamed unit file, so the four units counted below can't have come from the default name.
    debugData()->setLoadPaths({"save/sv_battle_stage_test.plist", "save/sv_command_test.plist", "save/boss_units.plist",
                               "save/sv_battle_battles_test.plist"});
    // The master keyed by id is not read: the commands come from the save's array.
    fs::remove(KWFileUtils::writablePathForUser("command_master.plist"));
    setUp(BattleDebugDataManager::DEBUG_TYPE_BATTLE);
    ASSERT_EQ(debugData()->getDataSettingPhase(), BattleDataManager::PHASE_FINISHED);
    // Here the order counts, since the commands come from an array. The master keyed by id is only
    // checked for its size in the debug type test above.
    EXPECT_EQ(commandIds(debugData()->getCommandsMaster()), (std::vector<int>{101, 205, 301}));
    ASSERT_EQ(debugData()->getUnits()->count(), 4u);
    for (engine::Ref* item : *debugData()->getUnits()) {
        EXPECT_NE(dynamic_cast<BattleUnit*>(item), nullptr);
        EXPECT_EQ(dynamic_cast<TestBattleUnit*>(item), nullptr);
    }
    for (engine::Ref* item : *debugData()->getEnemiesOfStage()) {
        EXPECT_EQ(dynamic_cast<TestBattleEnemy*>(item), nullptr);
    }
}

// Uses names of files that don't exist. With any type but the boss type they must have no effect,
// so the command type still finishes with the four units from the default paths.
TEST_F(BattleDebugDataManagerTest, LoadPathsOutsideTheBossTestAreNotRead)
{
    debugData()->setLoadPaths({"none.plist", "none.plist", "none.plist", "none.plist"});
    setUp(BattleDebugDataManager::DEBUG_TYPE_COMMAND);
    EXPECT_EQ(debugData()->getDataSettingPhase(), BattleDataManager::PHASE_FINISHED);
    EXPECT_EQ(debugData()->getUnits()->count(), 4u);
}

// Drives the initializer by hand, without the manager. Paths and parts go together by position: 0
// stage, 1 commands, 2 units ("mys"), 3 waves ("battles").
TEST_F(BattleDebugDataManagerTest, TheInitializerReadsEachPartFromItsPathAndSkipsWhatIsMissing)
{
    TestSaveDataInitializer* loader = TestSaveDataInitializer::create();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->getLoadPaths(),
              (std::vector<std::string>{"save/sv_battle_stage_test.plist", "command_master.plist",
                                        "save/sv_battle_units_test.plist", "save/sv_battle_battles_test.plist"}));
    // Two paths: the units and waves have none and are left out, without failing the battle.
    loader->setLoadPaths({"save/sv_battle_stage_test.plist", "missing/command_master.plist"});
    // With two paths set, the four keys meet two kinds of gap: "commands" has a path to a file
    // that doesn't exist, "mys" and "battles" have no path at all. All three must end as absent
    // entries, not as an error.
    loader->addWithKeys({"stage_data_dic", "commands", "mys", "battles"});
    while (!loader->isCompleted()) {
        loader->execute();
    }
    engine::Dictionary* loaded = loader->getLoadedData();
    EXPECT_NE(loaded->objectForKey("stage_data_dic"), nullptr);
    EXPECT_EQ(loaded->objectForKey("commands"), nullptr) << "no such file";
    EXPECT_EQ(loaded->objectForKey("mys"), nullptr);
    EXPECT_EQ(loaded->objectForKey("battles"), nullptr);
    // A failed load would show up as a reserved step, so 0 means that the gaps were accepted.
    EXPECT_EQ(battle()->getReservedStep(), 0) << "no failed-load step";
}

// Plays the loading inside a real scene instead of through setUp(), and first makes sure that no
// battle-start document lies in the user folder that the battle could have used.
TEST_F(BattleDebugDataManagerTest, ATestBattlePlaysOnTheBattleScreenWithoutABattleStartDocument)
{
    ASSERT_FALSE(engine::FileUtils::getInstance()->isFileExist(
        KWFileUtils::writablePathForUser(BattleDataManager::kBattleJsonFileName)));
    // The scene makes a fresh battle system; the test battle then puts in its own manager.
    BattleScene* scene = createBattleScene();
    ASSERT_NE(scene, nullptr);
    // This must follow createBattleScene(): a manager installed earlier would belong to the battle
    // system that the scene has just replaced. Type and stamina flag are set before the scene
    // runs, because its first step starts the loading.
    battle()->changeManagerToDebug();
    debugData()->setDebugType(BattleDebugDataManager::DEBUG_TYPE_COMMAND);
    debugData()->setStaminaConnectionFlag(false);
    director()->runWithScene(scene);
    bool failed = false;
    EXPECT_TRUE(_driver.stepUntil([&] {
        // The flag latches, so a failure seen on one frame is not lost if the step moves on.
        // Returning on failure as well ends the wait at once, and the check after the loop tells
        // the two outcomes apart.
        failed |= battle()->getStep() == BStepID::FAILED_LOAD_DATA;
        return failed || battle()->getStep() == BStepID::SETUP_STAGE;
    })) << "the battle leaves its first step";
    EXPECT_FALSE(failed);
    EXPECT_EQ(debugData()->getDataSettingPhase(), BattleDataManager::PHASE_FINISHED);
    auto* unit = dynamic_cast<TestBattleUnit*>(character(1));
    ASSERT_NE(unit, nullptr) << "the test characters play";
    EXPECT_EQ(unit->getHP(), 999999);
}

// A wave record claims 13 enemies and carries 13. The count is kept as written, but only 12
// enemies are built, numbered from 11 to 22.
TEST_F(BattleDebugDataManagerTest, ATestWaveTakesItsCountLayoutAndAtMostTwelveTestEnemies)
{
    engine::Dictionary* wave = engine::Dictionary::create();
    wave->setObject(engine::String::create("13"), "vs_num");
    wave->setObject(engine::String::create("4"), "layout_type");
    engine::Array* enemies = engine::Array::create();
    for (int i = 0; i < 13; ++i) {
        enemies->addObject(BattleCharacter::createDummyData());
    }
    wave->setObject(enemies, "vss");
    BattleData* data = BattleData::create();
    data->setupWithTestData(wave);
    EXPECT_EQ(data->getEnemyCount(), 13);
    EXPECT_EQ(data->getLayoutType(), 4);
    ASSERT_EQ(data->getEnemies()->count(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        auto* enemy = dynamic_cast<TestBattleEnemy*>(data->getEnemies()->getObjectAtIndex(i));
        ASSERT_NE(enemy, nullptr);
        // Enemy numbers follow the place in the list: index 0 gives 11 and index 11 gives 22.
        EXPECT_EQ(enemy->getCharacterNumber(), 11 + i);
    }
    EXPECT_FALSE(data->getConvertedStartWaits().empty()) << "the start waits are dealt";
}

// ---- test characters ----------------------------------------------------------------------------

class TestCharacterTest : public BattleDebugDataManagerTest {
protected:
    // A unit with number 1 made from the dummy record of master id 7, with no saves involved. The
    // number is given at creation and the data afterwards.
    static TestBattleUnit* dummyUnit()
    {
        TestBattleUnit* unit = TestBattleUnit::createWithCharacterNumber(1);
        unit->setupWithData(TestBattleUnit::createDummyData(7));
        return unit;
    }
    // Builds a command the way a save describes it, with id and level as strings in a dictionary.
    // The level matters to the enemy rule, which holds strong commands back early in a battle.
    static CharacterCommand* command(int id, int level)
    {
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(engine::String::create(std::to_string(id)), "id");
        data->setObject(engine::String::create(std::to_string(level)), "lv");
        CharacterCommand* made = CharacterCommand::create();
        made->setupWithData(data);
        return made;
    }
};

// The starting values that later tests build on: AT speed 0.0005, test agility equal to the unit's
// own agility, and no progress yet.
TEST_F(TestCharacterTest, SetUpWithTheTestRecord)
{
    TestBattleUnit* unit = dummyUnit();
    EXPECT_EQ(unit->getCharacterData()->getMasterID(), 7);
    EXPECT_EQ(unit->getHP(), 999999);
    EXPECT_EQ(unit->getHPMax(), 999999);
    EXPECT_FLOAT_EQ(unit->getTestATSpeed(), 0.0005f);
    EXPECT_FLOAT_EQ(unit->getTestAgility(), unit->getAgility());
    EXPECT_FLOAT_EQ(unit->getTestProgressWait(), 0.0f);
}

TEST_F(TestCharacterTest, ProgressSpeedAndAgilityLimit)
{
    struct Row {
        float agility;
        float atSpeed;
        float limited;
        float speed;
    };
    const Row rows[] = {
        {140.0f, 0.0005f, 140.0f, 0.0005f},      {100.0f, 0.0005f, 100.0f, 0.02f}, {100.0f, -1.0f, 100.0f, 0.02f},
        {100.0f, 0.002f, 100.0f, 0.08f},         {500.0f, 0.001f, 140.0f, 0.001f}, {99.9f, 0.0005f, 99.0f, 0.0205f},
        {-20000.0f, 0.0005f, -9999.0f, 5.0695f},
    };
    // One unit serves every row, so a row has to set both agility and AT speed or it would inherit
    // them from the row before.
    TestBattleUnit* unit = dummyUnit();
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "agility " << row.agility << ", AT speed " << row.atSpeed);
        unit->setTestAgility(row.agility);
        unit->setTestATSpeed(row.atSpeed);
        EXPECT_FLOAT_EQ(unit->getAgilityWithApplyBuffEffect(), row.limited);
        // The tolerance grows with the expected value, because the speeds reach from 0.0005 to
        // 5.0695 and one fixed margin would be too loose or too tight for some of them.
        EXPECT_NEAR(unit->getProgressSpeed(), row.speed, row.speed * 1e-5);
    }
}

// The buff is a percentage of the test agility and the limit comes after it: 80 + 50 % = 120, 100
// + 50 % = 150 held at 140, and 100 - 50 % = 50.
TEST_F(TestCharacterTest, AgilityBuffsApplyToTheTestAgility)
{
    struct Row {
        float agility;
        float buff;
        float limited;
    };
    const Row rows[] = {{80.0f, 50.0f, 120.0f}, {100.0f, 50.0f, 140.0f}, {100.0f, -50.0f, 50.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "agility " << row.agility << ", buff " << row.buff << " %");
        // A new unit per row, since buffs from earlier rows would otherwise add up.
        TestBattleUnit* unit = dummyUnit();
        BattleBuffEffect* buff = BattleBuffEffect::create(StatusEffect::Buff::SPEED);
        ASSERT_NE(buff, nullptr);
        buff->setEffectiveTurn(3);
        buff->setEffectValue(row.buff);
        unit->addBuffEffect(buff);
        // Set after the buff was added, so the buff has to be worked in when the agility is read,
        // not when the buff arrives.
        unit->setTestAgility(row.agility);
        EXPECT_FLOAT_EQ(unit->getAgilityWithApplyBuffEffect(), row.limited);
    }
}

// With agility 100 and the default AT speed one unit of wait takes 40 x 0.0005 = 0.02 s. A frame
// of 0.11 s makes 5.5 units, of which the 5 whole ones are returned and remembered as the frame's
// progress.
TEST_F(TestCharacterTest, TheFrameProgressIsKept)
{
    TestBattleUnit* unit = dummyUnit();
    unit->setWait(500.0f);
    unit->setTestAgility(100.0f);
    const int progress = unit->updateWait(0.11f);
    EXPECT_EQ(progress, 5) << "0.11 s at 0.02 s a unit";
    EXPECT_FLOAT_EQ(unit->getTestProgressWait(), 5.0f);
}

// Damage changes neither the HP nor the stage's damage total. Death is still noticed on a hit,
// though: with the HP set to 0 by hand, the next receiveDamage() leaves the unit dead.
TEST_F(TestCharacterTest, DamageIsIgnoredButNoHPStillDies)
{
    TestBattleUnit* unit = dummyUnit();
    unit->receiveDamage(123456);
    EXPECT_EQ(unit->getHP(), 999999);
    EXPECT_TRUE(unit->isAlive());
    EXPECT_EQ(unit->getTotalDamageOfStage(), 0);
    unit->setHP(0);
    unit->receiveDamage(10);
    EXPECT_FALSE(unit->isAlive());
}

// Selecting a command replaces the whole command list by that one, here {101, 205} by {205}.
// Selecting null must leave the list alone, or clearing a selection would lose the commands.
TEST_F(TestCharacterTest, TheSelectedCommandIsTheOnlyOne)
{
    TestBattleUnit* unit = dummyUnit();
    engine::Array* two = engine::Array::create();
    two->addObject(command(101, 1));
    two->addObject(command(205, 0));
    unit->getCharacterData()->setCommands(two);
    unit->setSelectedCommand(nullptr);
    EXPECT_EQ(commandIds(unit->getCharacterData()->getCommands()), (std::vector<int>{101, 205}));
    CharacterCommand* chosen = command(205, 0);
    unit->setSelectedCommand(chosen);
    EXPECT_EQ(unit->getSelectedCommand(), chosen);
    EXPECT_EQ(commandIds(unit->getCharacterData()->getCommands()), (std::vector<int>{205}));
}

// The strong command 301 is held back while three things hold together: the type is not the
// command type, the battle is in its first wave (0), and fewer than three turns have passed. The
// rows show the rule applying twice, then broken by turn 3, by wave 1 and by the command type.
TEST_F(TestCharacterTest, TheEnemyRuleByDebugTypeWaveAndTurns)
{
    struct Row {
        BattleDebugDataManager::DebugType type;
        int wave;
        int elapsedTurns;
        std::vector<int> offered;
    };
    const Row rows[] = {
        {BattleDebugDataManager::DEBUG_TYPE_COMMAND, 0, 1, {101, 301}},
        {BattleDebugDataManager::DEBUG_TYPE_NONE, 0, 1, {101}},
        {BattleDebugDataManager::DEBUG_TYPE_AT, 0, 2, {101}},
        {BattleDebugDataManager::DEBUG_TYPE_NONE, 0, 3, {101, 301}},
        {BattleDebugDataManager::DEBUG_TYPE_NONE, 1, 1, {101, 301}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "type " << row.type << ", wave " << row.wave << ", turns "
                                        << row.elapsedTurns);
        battle()->changeManagerToDebug();
        // Every row loads with type NONE and changes the type afterwards. An AT set-up cuts
        // command lists down to the first entry, which could hide whether the rule itself had
        // removed 301.
        setUp(BattleDebugDataManager::DEBUG_TYPE_NONE);
        debugData()->setDebugType(row.type);
        for (int i = 0; i < row.wave; ++i) {
            debugData()->getStageData()->addNextStageIndex();
        }
        // Fetched after the wave index has moved, so that the enemy belongs to the wave the row
        // asks for.
        auto* enemy = dynamic_cast<TestBattleEnemy*>(debugData()->getEnemiesOfStage()->getObjectAtIndex(0));
        ASSERT_NE(enemy, nullptr);
        enemy->resetElapsedTurn();
        // Counts up one time fewer than the row's turns: 1 stands for the state right after the
        // reset, and 3 takes two calls.
        for (int turn = 1; turn < row.elapsedTurns; ++turn) {
            enemy->countupElapsedTurn();
        }
        EXPECT_EQ(commandIds(enemy->getExecutableCommands()), row.offered);
    }
}

// When the rule leaves nothing to offer, the result is null and not an empty array, so callers
// have to check the pointer. The set-up supplies the first wave and a type under which the rule
// applies.
TEST_F(TestCharacterTest, AnEnemyWithOnlyStrongCommandsEarlyOffersNone)
{
    setUp(BattleDebugDataManager::DEBUG_TYPE_NONE);
    TestBattleEnemy* enemy = TestBattleEnemy::createWithCharacterNumber(11);
    ASSERT_NE(enemy, nullptr);
    engine::Array* strong = engine::Array::create();
    strong->addObject(command(301, 3));
    enemy->getCharacterData()->setCommands(strong);
    EXPECT_EQ(enemy->getExecutableCommands(), nullptr);
}

// The one number passed in lands in two fields, the card id and the attack type, both stored as
// text. The character's fields sit one level down, under "character_data".
TEST_F(TestCharacterTest, DummyRecords)
{
    engine::Dictionary* record = TestBattleUnit::createDummyData(42);
    auto* data = static_cast<engine::Dictionary*>(record->objectForKey("character_data"));
    EXPECT_EQ(data->valueForKey("m_card_id")->getString(), "42");
    EXPECT_EQ(data->valueForKey("atk_type")->getString(), "42");
    EXPECT_EQ(data->valueForKey("name")->getString(), "dummy");
}

// ---- special-boss list ------------------------------------------------------------------------

class SpecialBossListTest : public TestCharacterTest {
protected:
    // Writes the list where the lookup reads it, in the app's "boss_conf" folder. The folder is
    // created first; create_directories() accepts one that is already there.
    void writeList(const std::string& plist)
    {
        const std::string folder = KWFileUtils::writablePathForApp("boss_conf");
        fs::create_directories(folder);
        engine::FileUtils::getInstance()->writeStringToFile(plist, folder + "/sboss_type_list.plist");
    }
    // Wraps raw key and value elements in a property list whose root is a dictionary. An empty
    // argument gives a valid list without entries.
    static std::string listOf(const std::string& entries)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>" + entries +
               "</dict>\n</plist>\n";
    }
    // Runs the lookup on a record that holds nothing but a card id. The type is added as an extra
    // key when one is found, so "(none)" stands for a record left without it; no list here may use
    // that text as a type.
    static std::string typeOf(int cardId)
    {
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(engine::String::create(std::to_string(cardId)), "m_card_id");
        TestBattleUnit::setupSpecialBossConfig(data);
        return data->hasKey("sboss_type") ? data->valueForKey("sboss_type")->getString() : "(none)";
    }
};

// Of the four ids only 7 gets a type: 9 is not in the list, 8 has a dictionary where a text is
// needed, and 0 is refused as an id.
TEST_F(SpecialBossListTest, ThePresentListNamesTheTypeOfListedIdsOnly)
{
    writeList(listOf("<key>7</key><string>dragon</string><key>8</key><dict/>"));
    EXPECT_EQ(typeOf(7), "dragon");
    EXPECT_EQ(typeOf(9), "(none)") << "not listed";
    EXPECT_EQ(typeOf(8), "(none)") << "not a text";
    EXPECT_EQ(typeOf(0), "(none)") << "no positive id";
}

TEST_F(SpecialBossListTest, AnEmptyOrMissingListChangesNothing)
{
    // The missing list has to be tried first, because writeList() below creates the file.
    EXPECT_EQ(typeOf(7), "(none)") << "missing";
    writeList(listOf(""));
    EXPECT_EQ(typeOf(7), "(none)") << "empty";
}

// The master's "id" becomes "m_card_id" in the record, and the special-boss type is looked up with
// it: 31 is listed as "golem". The list is written first because the type is filled in while the
// record is being made.
TEST_F(SpecialBossListTest, TheMasterDummyCarriesTheMasterAndItsType)
{
    writeList(listOf("<key>31</key><string>golem</string>"));
    engine::Dictionary* master = engine::Dictionary::create();
    const std::pair<const char*, const char*> values[] = {{"name", "Golem"}, {"id", "31"},  {"atk_type", "2"},
                                                          {"rare", "4"},     {"size", "3"}, {"move", "1"},
                                                          {"attribute", "5"}};
    for (const auto& [key, value] : values) {
        master->setObject(engine::String::create(value), key);
    }
    auto* data = static_cast<engine::Dictionary*>(
        TestBattleUnit::createDummyDataWithMasterData(master)->objectForKey("character_data"));
    EXPECT_EQ(data->valueForKey("name")->getString(), "Golem");
    EXPECT_EQ(data->valueForKey("m_card_id")->getString(), "31");
    EXPECT_EQ(data->valueForKey("rare")->getString(), "4");
    EXPECT_EQ(data->valueForKey("attribute")->getString(), "5");
    EXPECT_EQ(data->valueForKey("sboss_type")->getString(), "golem");
}

} // namespace
