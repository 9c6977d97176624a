/*
 * Runs the data manager through whole battles made from plain texts: look-ups, turn order and
 * action queue, targeting, bench, continues, forced actions, drops and save files. Most tests
 * build their battle with setUpBattle, which loads stage, units, waves and drop settings in that
 * order, then change characters by number and call the manager. Units count from 1 and the enemies
 * of a wave from 11, and the expected values rest on that numbering. The manager comes from the
 * shared system, and the continue count is kept in the user defaults, so both singletons are
 * destroyed after each fixture test.
 */
#include "Battle/BattleDataManager.h"

#include "Battle/AT/ATManager.h"
#include "Battle/BattleActionData.h"
#include "Battle/BattleActionQueue.h"
#include "Battle/BattleData.h"
#include "Battle/BattleDropItem.h"
#include "Battle/BattleEnemy.h"
#include "Battle/BattleResultDropItemData.h"
#include "Battle/BattleStageData.h"
#include "Battle/BattleUnit.h"
#include "Battle/System.h"
#include "BattleRecordFixture.h"
#include "Core/Save/SaveData.h"

#include "engine/base/Array.h"
#include "engine/base/Data.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using Manager = BattleDataManager;

// A battle of `units` units and one wave of enemies per entry of `waves`, set up as the set-up
// process sets it up, in the battle's own data manager.
class BattleDataManagerRunTimeTest : public battletest::BattleRecordTest {
protected:
    // The manager is fetched anew for each test, because the tear-down of the test before
    // destroyed the system it came from.
    void SetUp() override
    {
        BattleRecordTest::SetUp();
        _manager = Battle::System::sharedSystem()->getDataManager();
        ASSERT_NE(_manager, nullptr);
    }

    // Both singletons outlive the fixture object. Left alone, a queue, a battle or a continue
    // count from one test would still be there in the next.
    void TearDown() override
    {
        Battle::System::Destroy();
        engine::UserDefault::destroyInstance();
        BattleRecordTest::TearDown();
    }

    // Makes records that differ in nothing, each with 100 HP of 100 and equal spd and re. They
    // carry no number; the characters are numbered when the manager sets them up.
    static engine::Array* characters(int count, const battletest::Texts& master = {})
    {
        engine::Array* list = engine::Array::create();
        for (int i = 0; i < count; ++i) {
            battletest::Texts record = {{"hp", "100"}, {"hp_max", "100"}, {"spd", "50"}, {"re", "50"}};
            record.insert(record.end(), master.begin(), master.end());
            list->addObject(battletest::characterData(record));
        }
        return list;
    }

    // For example, setUpBattle(7, {2, 3}) gives units 1 to 7, a first wave with enemies 11 and 12,
    // and a second with 11, 12 and 13. Entries in stage are added behind the key and the battle
    // count.
    void setUpBattle(int units, std::vector<int> waves, const battletest::Texts& stage = {})
    {
        // Kept in a named variable so that the pointer from c_str() stays valid while the stage
        // texts are in use.
        const std::string count = std::to_string(waves.size());
        battletest::Texts stageTexts = {{"key", "k"}, {"battle_count", count.c_str()}};
        stageTexts.insert(stageTexts.end(), stage.begin(), stage.end());
        engine::Dictionary* stageData = battletest::textDictionary(stageTexts);
        // The battle-start conversion gives the continue limit as a number.
        if (stageData->hasKey("continue_limit")) {
            // std::stoi throws when the text does not begin with a number, so a test has to pass
            // something like "-1" or "3".
            stageData->setObject(
                engine::Integer::create(std::stoi(stageData->valueForKey("continue_limit")->getString())),
                "continue_limit");
        }
        _manager->setupStageWithData(stageData);
        _manager->setupUnitsWithData(characters(units));
        engine::Array* list = engine::Array::create();
        // Each wave is a dictionary of its own with its enemies listed under "vss", and the order
        // of the list is the order in which the waves are fought.
        for (int enemies : waves) {
            engine::Dictionary* wave = engine::Dictionary::create();
            wave->setObject(characters(enemies), "vss");
            list->addObject(wave);
        }
        _manager->setupBattleAndEnemiesWithData(list);
        _manager->setupDropItemConfigs();
    }

    BattleCharacter* character(int number) { return _manager->getCharacterByNumber(number); }

    // Turns a list into plain numbers that can be compared at once. A null list gives an empty
    // result, so a missing list and an empty one look alike here; tests that care check for null
    // themselves. The cast is unchecked, so the list may hold only battle characters.
    static std::vector<unsigned int> numbersOf(engine::Array* list)
    {
        std::vector<unsigned int> numbers;
        if (list != nullptr) {
            for (engine::Ref* object : *list) {
                numbers.push_back(static_cast<BattleCharacter*>(object)->getCharacterNumber());
            }
        }
        return numbers;
    }

    Manager* _manager = nullptr;
};

using Numbers = std::vector<unsigned int>;

// ---- look-ups ---------------------------------------------------------------------------------

TEST_F(BattleDataManagerRunTimeTest, CharactersAreFoundByNumberInTheRunningWave)
{
    // Seven units are two more than can fight at once, so 6 and 7 start on the bench.
    setUpBattle(7, {2, 3});

    EXPECT_EQ(numbersOf(_manager->getUnits()), (Numbers{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(numbersOf(_manager->getEnemiesOfStage()), (Numbers{11, 12}));
    EXPECT_EQ(numbersOf(_manager->getUnitsInBattle()), (Numbers{1, 2, 3, 4, 5}));
    EXPECT_EQ(numbersOf(_manager->getBenchWarmers()), (Numbers{6, 7}));
    EXPECT_EQ(numbersOf(_manager->getCharactersInBattle()), (Numbers{1, 2, 3, 4, 5, 11, 12}));
    // Units sit at index number minus 1 and enemies at number minus 11, so unit 3 is at index 2
    // and enemy 12 at index 1.
    EXPECT_EQ(character(3), _manager->getUnits()->getObjectAtIndex(2));
    EXPECT_EQ(character(12), _manager->getEnemiesOfStage()->getObjectAtIndex(1));
    // Enemy 13 belongs to the second wave only, so it cannot be found while the first is running;
    // the same call succeeds after the change of wave.
    EXPECT_EQ(character(13), nullptr);
    EXPECT_EQ(character(99), nullptr);
    EXPECT_EQ(_manager->getUnitByNumber(11), nullptr);
    EXPECT_FALSE(_manager->isLastStage());

    _manager->setupNextBattle();

    // The second wave numbers its enemies from 11 again.
    EXPECT_EQ(_manager->getRunningBattleDataIndex(), 1);
    EXPECT_EQ(numbersOf(_manager->getEnemiesOfStage()), (Numbers{11, 12, 13}));
    EXPECT_EQ(character(13), _manager->getEnemiesOfStage()->getObjectAtIndex(2));
    EXPECT_TRUE(_manager->isLastStage());
    // On the last wave a further call has nowhere to go and leaves the index at 1.
    _manager->setupNextBattle();
    EXPECT_EQ(_manager->getRunningBattleDataIndex(), 1);
    // This list takes in the bench and the enemies of both waves, which is why 11 and 12 appear
    // twice. A number alone does not identify an enemy across waves.
    EXPECT_EQ(numbersOf(_manager->getAllCharactersInBattle()), (Numbers{1, 2, 3, 4, 5, 6, 7, 11, 12, 11, 12, 13}));
}

TEST_F(BattleDataManagerRunTimeTest, TheBenchIsEmptyWithFiveUnitsOrFewer)
{
    setUpBattle(5, {1});
    // The result is null rather than an empty list, so a caller has to check it before looping.
    EXPECT_EQ(_manager->getBenchWarmers(), nullptr);
}

TEST_F(BattleDataManagerRunTimeTest, WithoutUnitsOrWavesThereIsNoCharacterInBattle)
{
    // No battle is set up on purpose: the look-ups must cope with a manager that has neither units
    // nor waves and answer null or 0.
    EXPECT_EQ(_manager->getAllCharactersInBattle(), nullptr);
    EXPECT_EQ(_manager->getRunningBattleData(), nullptr);
    EXPECT_EQ(_manager->getEnemyByNumber(11), nullptr);
    EXPECT_EQ(_manager->getCharacterByNumber(1), nullptr);
    EXPECT_EQ(_manager->getSpecialBossByStageIndex(0), nullptr);
    EXPECT_EQ(_manager->getRemainingHPOfSpecialBoss(), 0);
}

TEST_F(BattleDataManagerRunTimeTest, CommandsOfACharacterHaveABlankWhereTheTableHasNone)
{
    engine::Array* commands = engine::Array::create();
    commands->addObject(battletest::textDictionary({{"id", "101"}, {"name", "Edge"}}));
    _manager->setupCommandsMasterWithData(commands);
    // Of the two commands the unit names, 101 is in the table loaded above and 7 is not.
    BattleUnit* unit = battletest::setUpCharacter<BattleUnit>(1, {{"m_command_id1", "101"}, {"m_command_id2", "7"}});

    engine::Array* found = _manager->getCommandsMasterDataByCharacter(unit);

    // The result has four places however many commands are known. Place 0 holds command 101, and
    // place 1 holds the blank for the unknown 7, so an index keeps its meaning. A direct look-up
    // of 7 gives null instead of a blank.
    ASSERT_EQ(found->count(), 4u);
    EXPECT_EQ(static_cast<CharacterCommand*>(found->getObjectAtIndex(0))->getID(), 101);
    EXPECT_EQ(static_cast<CharacterCommand*>(found->getObjectAtIndex(1))->getID(), CharacterCommand::kBlankID);
    EXPECT_EQ(_manager->getCommandMasterDataByID(7), nullptr);
}

TEST_F(BattleDataManagerRunTimeTest, DummiesAreMadeOncePerNumberAndKind)
{
    BattleUnit* unit = _manager->getDummyBattleUnit(3);
    ASSERT_NE(unit, nullptr);
    // The same pointer proves that the second call returned the cached dummy and did not build
    // another.
    EXPECT_EQ(_manager->getDummyBattleUnit(3), unit);
    EXPECT_EQ(unit->getCharacterData()->getName(), "dummy");
    // An enemy dummy of the same number replaces the unit in the cache.
    BattleEnemy* enemy = _manager->getDummyBattleEnemy(3);
    ASSERT_NE(enemy, nullptr);
    // Both pointers are cast to the common base so that they can be compared. Only the address of
    // the unit is used from here on, as the cache has let go of it.
    EXPECT_NE(static_cast<BattleCharacter*>(enemy), static_cast<BattleCharacter*>(unit));
    EXPECT_EQ(_manager->getDummyBattleEnemy(3), enemy);
}

// One number and its name in each of three enumerations, which share values but not meanings: 3 is
// a buff as a type, all as a target and a command as a kind.
struct NamedValue {
    int value;
    const char* type;
    const char* target;
    const char* kind;
};

TEST(BattleDataManagerNamesTest, EnumerationsHaveTheirNamesAndOtherValuesAreUnknown)
{
    // The rows probe the edges. The value 4 is past the last target but still names the count
    // entry of the kinds, and 7 falls in a gap of the types, which have a name again at 14.
    const NamedValue cases[] = {
        {0, "COMMAND_TYPE_INVALID", "COMMAND_TARGET_MINE", "COMMAND_KIND_INVALID"},
        {3, "COMMAND_TYPE_BUFF", "COMMAND_TARGET_ALL", "COMMAND_KIND_COMMAND"},
        {4, "COMMAND_TYPE_DEBUFF", "unknown", "COMMAND_KIND_COUNT"},
        {7, "unknown", "unknown", "unknown"},
        {14, "COMMAND_TYPE_TO_PARTY", "unknown", "unknown"},
        {-1, "unknown", "unknown", "unknown"},
    };
    for (const NamedValue& c : cases) {
        EXPECT_EQ(Manager::getCommandTypeString(c.value), c.type) << c.value;
        EXPECT_EQ(Manager::getCommandTargetTypeString(c.value), c.target) << c.value;
        EXPECT_EQ(Manager::getCommandKindString(c.value), c.kind) << c.value;
    }
}

TEST(BattleDataManagerNamesTest, NumberRangesAndRatesBySide)
{
    const std::vector<int> enemies = Manager::getCharacterNumbersForType(BattleCharacter::CHARACTER_TYPE_ENEMY);
    // Enemies run from 11 to 22, which makes 12 numbers, and units end at 10, so the two ranges do
    // not overlap.
    ASSERT_EQ(enemies.size(), 12u);
    EXPECT_EQ(enemies.front(), 11);
    EXPECT_EQ(enemies.back(), 22);
    const std::vector<int> units = Manager::getCharacterNumbersForType(BattleCharacter::CHARACTER_TYPE_UNIT);
    ASSERT_EQ(units.size(), 10u);
    EXPECT_EQ(units.back(), 10);
    // The enemy rates add up to 100 (three times 25, then 9, 8 and 8) and cover only 11 to 16,
    // half of the enemy number range.
    EXPECT_EQ(Manager::getRatesForCharacterNum(BattleCharacter::CHARACTER_TYPE_ENEMY),
              (std::map<int, int>{{11, 25}, {12, 25}, {13, 25}, {14, 9}, {15, 8}, {16, 8}}));
    EXPECT_EQ(Manager::getRatesForCharacterNum(BattleCharacter::CHARACTER_TYPE_UNIT).begin()->first, 1);
}

// ---- AT and the queue -------------------------------------------------------------------------

TEST_F(BattleDataManagerRunTimeTest, ATOrderFollowsWaitsWithEqualWaitsByNumber)
{
    setUpBattle(4, {1});
    // Units 2 and 3 tie at 120 and get places 1 and 2 by number, and unit 1 with 150 comes after
    // them at 3. Unit 4 has the smallest wait, but it is dead and gets -1.
    const float waits[] = {150.0f, 120.0f, 120.0f, 90.0f};
    for (int number = 1; number <= 4; ++number) {
        character(number)->setWait(waits[number - 1]);
    }
    character(4)->die();

    _manager->assignATOrder();

    EXPECT_EQ(character(1)->getATOrder(), 3);
    EXPECT_EQ(character(2)->getATOrder(), 1);
    EXPECT_EQ(character(3)->getATOrder(), 2);
    EXPECT_EQ(character(4)->getATOrder(), -1);
}

TEST_F(BattleDataManagerRunTimeTest, AFrameWithoutAReadyCharacterChangesNoStep)
{
    setUpBattle(2, {1});
    for (int number : {1, 2, 11}) {
        // A wait of 5000 is far too long to run out within one frame of a sixtieth of a second, so
        // nobody becomes ready.
        character(number)->setWait(5000.0f);
    }

    _manager->updateAT(1.0f / 60.0f);

    EXPECT_EQ(Battle::System::sharedSystem()->getReservedStep(), 0);
    EXPECT_FALSE(_manager->getActionQueue()->isKeepingData());
}

TEST_F(BattleDataManagerRunTimeTest, AReadyUnitIsQueuedAndTheBattleMovesToTheAction)
{
    setUpBattle(2, {1});
    character(1)->setWait(5000.0f);
    // Only unit 2 is close enough to its turn to be queued in this frame; the others wait at 5000.
    character(2)->setWait(50.0f);
    character(11)->setWait(5000.0f);
    // Both flags are raised beforehand so that the checks below can see the start of a new action
    // clear them.
    _manager->setDeadSomeoneInAction(true);
    _manager->setNeedChangeUnitPhase(true);

    _manager->updateAT(1.0f / 60.0f);

    EXPECT_EQ(character(2)->getATStatus(), BattleCharacter::AT_STATUS_QUEUED);
    ASSERT_NE(_manager->getActionQueue()->getCurrentQueue(), nullptr);
    EXPECT_EQ(_manager->getActionQueue()->getCurrentQueue()->getActionCharaNumber(), 2);
    EXPECT_EQ(Battle::System::sharedSystem()->getReservedStep(), 11);
    EXPECT_FALSE(_manager->getDeadSomeoneInAction());
    EXPECT_FALSE(_manager->getNeedChangeUnitPhase());

    // Resetting does more than empty the queue: the character that was queued goes back to RUNNING
    // and can come up again.
    _manager->resetActionQueue();
    EXPECT_EQ(character(2)->getATStatus(), BattleCharacter::AT_STATUS_RUNNING);
    EXPECT_FALSE(_manager->getActionQueue()->isKeepingData());
}

TEST_F(BattleDataManagerRunTimeTest, QueueingNeedsACharacter)
{
    setUpBattle(2, {1});
    // A null character, a null list and an empty list are all refused with false, in both
    // overloads.
    EXPECT_FALSE(_manager->registerCharacterToActionQueue(nullptr));
    EXPECT_FALSE(_manager->registerCharacterToActionQueue(nullptr, 1));
    EXPECT_FALSE(_manager->registerCharacterToActionQueue(engine::Array::create(), 1));
    // A count past the candidates queues every one of them.
    EXPECT_TRUE(_manager->registerCharacterToActionQueue(_manager->getUnits(), 5));
    // The two units are checked by the sum of their numbers, 1 + 2 = 3, because the order of the
    // two calls within one expression is not fixed by the language.
    EXPECT_EQ(_manager->getActionQueue()->dequeue()->getActionCharaNumber() +
                  _manager->getActionQueue()->dequeue()->getActionCharaNumber(),
              3);
}

TEST_F(BattleDataManagerRunTimeTest, AnActionThatCannotRunStillGoesThroughTheRulesAndLosesItsDrops)
{
    setUpBattle(2, {1});
    _manager->addDropItem(1, 2, 11, 1);
    character(2)->die();
    // A dead unit is accepted into the queue. That it cannot act comes out only when the action is
    // resolved.
    ASSERT_TRUE(_manager->registerCharacterToActionQueue(character(2)));

    _manager->resultingInCurrentAction();

    EXPECT_FALSE(_manager->getActionQueue()->getCurrentQueue()->isExecutable());
    // The items were meant for unit 1, which is alive, yet they are gone: drops hang on the action
    // that produced them, not on the state of their collector.
    EXPECT_EQ(_manager->getDropItem()->getTotalCountWithTypeAndCollectorNumber(1, 1), 0);
}

TEST_F(BattleDataManagerRunTimeTest, AnActionThatCanRunKeepsItsDrops)
{
    setUpBattle(2, {1});
    _manager->addDropItem(1, 2, 11, 1);
    // The set-up matches the test above except that the actor is alive, so the total of 2 that
    // remains is due to that alone.
    ASSERT_TRUE(_manager->registerCharacterToActionQueue(character(1)));

    _manager->resultingInCurrentAction();

    EXPECT_TRUE(_manager->getActionQueue()->getCurrentQueue()->isExecutable());
    EXPECT_EQ(_manager->getDropItem()->getTotalCountWithTypeAndCollectorNumber(1, 1), 2);
}

// ---- targeting --------------------------------------------------------------------------------

struct TapCase {
    // The taps are applied in order, and the two lists name whoever is still marked after the last
    // one.
    const char* name;
    std::vector<int> taps;
    Numbers targetedUnits;
    Numbers targetedEnemies;
};

class TargetingTest : public BattleDataManagerRunTimeTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TargetingTest, MarksFollowTheTaps)
{
    setUpBattle(3, {3});
    // Unit 3 is dead in every case, so a tap on it stands for a choice that must be turned down.
    character(3)->die();
    for (int number : GetParam().taps) {
        // The side is decided by the number alone, so one that is not a unit number, such as 99,
        // goes to the enemy call even though no such enemy exists.
        if (BattleCharacter::isUnitNumber(static_cast<unsigned int>(number))) {
            _manager->setTargetingUnit(number);
        } else {
            _manager->setTargetingEnemy(number);
        }
    }
    Numbers units;
    Numbers enemies;
    // Goes through the whole stage rather than asking for the marked character, so a second mark
    // left behind on either side would be noticed.
    for (engine::Ref* object : *_manager->getAllCharactersOfStage()) {
        auto* c = static_cast<BattleCharacter*>(object);
        if (c->isTargeting()) {
            (c->isUnit() ? units : enemies).push_back(c->getCharacterNumber());
        }
    }
    EXPECT_EQ(units, GetParam().targetedUnits);
    EXPECT_EQ(enemies, GetParam().targetedEnemies);
}

// A tap clears the old mark of its side before it looks at the new choice. With taps 1 and 3, unit
// 1 is marked, then loses the mark to dead unit 3, which does not take it. With 13 and 99, enemy
// 13 is marked and the unknown 99 clears it.
INSTANTIATE_TEST_SUITE_P(Taps, TargetingTest,
                         ::testing::Values(TapCase{"OneEnemy", {11}, {}, {11}},
                                           TapCase{"SecondTapRemovesTheMark", {11, 11}, {}, {}},
                                           TapCase{"AnotherEnemyMovesTheMark", {11, 12}, {}, {12}},
                                           TapCase{"SidesAreMarkedApart", {12, 2}, {2}, {12}},
                                           TapCase{"ADeadUnitIsNotMarked", {1, 3}, {}, {}},
                                           TapCase{"AnUnknownNumberOnlyClears", {13, 99}, {}, {}}),
                         [](const ::testing::TestParamInfo<TapCase>& info) { return info.param.name; });

TEST_F(BattleDataManagerRunTimeTest, TheTargetedCharacterIsFoundAndClearedBySide)
{
    setUpBattle(2, {2});
    _manager->setTargetingEnemy(12);
    _manager->setTargetingUnit(1);
    // The argument selects the side: 2 searches the enemies and 1 the units.
    EXPECT_EQ(_manager->searchTargetingCharacter(2), character(12));
    EXPECT_EQ(_manager->searchTargetingCharacter(1), character(1));
    _manager->clearTargetingCharacter(2);
    EXPECT_EQ(_manager->searchTargetingCharacter(2), nullptr);
    EXPECT_EQ(_manager->searchTargetingCharacter(1), character(1));
}

// ---- bench, continue, end ---------------------------------------------------------------------

TEST_F(BattleDataManagerRunTimeTest, FreePlacesAreFilledFromTheBenchInOrder)
{
    // Units 1 to 5 fight and 6 to 9 wait. Two deaths free two places, which go to 6 and 7, while 8
    // and 9 stay on the bench.
    setUpBattle(9, {1});
    character(1)->die();
    character(2)->die();

    _manager->changeBattleUnit();

    EXPECT_EQ(numbersOf(_manager->getUnitsInBattle()), (Numbers{3, 4, 5, 6, 7}));
    EXPECT_EQ(numbersOf(_manager->getBenchWarmers()), (Numbers{8, 9}));
}

TEST_F(BattleDataManagerRunTimeTest, AContinueBringsTheUnitsBackAndCountsOnce)
{
    // The amount starts at 250 and each continue takes 100, which leaves 150 and then 50. The
    // third takes what is left and stops at 0 instead of going to -50.
    setUpBattle(2, {2}, {{"amount", "250"}});
    character(1)->die();
    character(11)->setATStatus(BattleCharacter::AT_STATUS_QUEUED);
    // Starting from 2 shows that the stored count is raised by one rather than set to 1.
    engine::UserDefault::getInstance()->setIntegerForKey("battleContinueCount", 2);

    _manager->updateContinueSuccess();

    EXPECT_EQ(_manager->getStageData()->getAmount(), 150);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("battleContinueCount", 0), 3);
    EXPECT_TRUE(character(1)->isAlive());
    for (int number : {1, 2}) {
        // The waits are checked as ranges because they are not fixed values. Units get 170 to 200
        // and enemies 330 to 360, so after a continue even the slowest unit has a shorter wait
        // than the quickest enemy.
        EXPECT_GE(character(number)->getWait(), 170.0f);
        EXPECT_LE(character(number)->getWait(), 200.0f);
    }
    EXPECT_GE(character(11)->getWait(), 330.0f);
    EXPECT_LE(character(11)->getWait(), 360.0f);
    EXPECT_EQ(character(11)->getATStatus(), BattleCharacter::AT_STATUS_RUNNING);
    // The continue also writes the units to their save file, so the revived side is on disk as
    // well as in memory.
    EXPECT_TRUE(SaveData::create(Manager::fileNameOfDataID(Manager::SAVE_DATA_UNITS))->isExist());

    _manager->updateContinueSuccess();
    EXPECT_EQ(_manager->getStageData()->getAmount(), 50);
    _manager->updateContinueSuccess();
    EXPECT_EQ(_manager->getStageData()->getAmount(), 0);
}

TEST_F(BattleDataManagerRunTimeTest, TheBattleEndKeepsTheEndedStageAndDropsTheQuickFiles)
{
    ASSERT_TRUE(_manager->saveBattleDataWithString(R"({"error_cd": 0})"));
    setUpBattle(2, {1});
    // The quick files have to exist first, or their absence at the end would prove nothing.
    ASSERT_TRUE(_manager->saveAllFast(false));
    ASSERT_TRUE(SaveData::create(Manager::fileNameOfDataID(Manager::SAVE_DATA_UNITS_FAST))->isExist());

    _manager->setupBattleEnd();

    EXPECT_TRUE(_manager->getStageData()->isBattleEnded());
    // Reads the stage back from its file, so the check covers what was written and not only the
    // object in memory.
    BattleStageData* saved = _manager->loadSaveDataOfStage();
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->isBattleEnded());
    for (int id : {Manager::SAVE_DATA_STAGE_FAST, Manager::SAVE_DATA_UNITS_FAST, Manager::SAVE_DATA_BATTLES_FAST}) {
        EXPECT_FALSE(SaveData::create(Manager::fileNameOfDataID(id))->isExist()) << id;
    }
}

TEST_F(BattleDataManagerRunTimeTest, EveryLivingEnemyOfTheWaveDies)
{
    setUpBattle(1, {3, 1});
    EXPECT_FALSE(_manager->isEnemyAllKillOfStage());
    _manager->killEnemyOfAll();
    EXPECT_TRUE(_manager->isEnemyAllKillOfStage());
    // Index 1 is the second wave. Its enemy stays alive because only the running wave is killed.
    EXPECT_TRUE(static_cast<BattleCharacter*>(_manager->getEnemiesOfBattle(1)->getObjectAtIndex(0))->isAlive());
}

TEST_F(BattleDataManagerRunTimeTest, TheGameIsOverWhenNoUnitCanFightAndTheBenchIsEmpty)
{
    setUpBattle(6, {1});
    for (int number = 1; number <= 5; ++number) {
        character(number)->die();
    }
    // All five fighters are dead, but unit 6 is alive on the bench, and that is enough to keep the
    // game going before it has even moved up.
    EXPECT_FALSE(_manager->isGameOver());
    character(6)->die();
    EXPECT_TRUE(_manager->isGameOver());
}

struct ContinueCase {
    const char* name;
    // Given as text, like the other stage entries; setUpBattle turns it into a number.
    const char* limit;
    int used;
    bool canContinue;
};

class ContinueLimitTest : public BattleDataManagerRunTimeTest, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(ContinueLimitTest, AllowsAContinueWhileOneIsLeft)
{
    engine::UserDefault::getInstance()->setIntegerForKey("battleContinueCount", GetParam().used);
    setUpBattle(1, {1}, {{"continue_limit", GetParam().limit}});
    EXPECT_EQ(_manager->canContinue(), GetParam().canContinue);
}

// A continue is left while the used count is below the limit: 2 of 3 allows one and 3 of 3 does
// not. A limit of -1 lifts the restriction even after 50 uses, whereas 0 forbids continues from
// the start.
INSTANTIATE_TEST_SUITE_P(Limits, ContinueLimitTest,
                         ::testing::Values(ContinueCase{"NoLimit", "-1", 50, true},
                                           ContinueCase{"OneLeft", "3", 2, true},
                                           ContinueCase{"NoneLeft", "3", 3, false},
                                           ContinueCase{"ZeroLimit", "0", 0, false}),
                         [](const ::testing::TestParamInfo<ContinueCase>& info) { return info.param.name; });

// ---- forced actions ---------------------------------------------------------------------------

TEST_F(BattleDataManagerRunTimeTest, AForcedActionIsQueuedAloneOnceAndThenTheListEmpties)
{
    setUpBattle(2, {1});
    // Unit 1 is queued first so that the test can see the forced action push it out and return it
    // to RUNNING.
    ASSERT_TRUE(_manager->registerCharacterToActionQueue(character(1)));
    // The two settings differ only in the last field, which enables them. The first is off, so the
    // enabled index is 1 and not 0.
    _manager->addForceActionConfig({11, {205, 101}, false});
    _manager->addForceActionConfig({11, {205, 101}, true});
    EXPECT_EQ(_manager->getEnabledIndexOfForceActionConfig(), 1);

    EXPECT_TRUE(_manager->setupForceActionInit());

    BattleActionData* action = _manager->getActionQueue()->dequeue();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->getActionCharaNumber(), 11);
    EXPECT_TRUE(action->isForcing());
    EXPECT_EQ(action->getForceCommandIDs(), (std::vector<int>{205, 101}));
    EXPECT_EQ(character(11)->getWait(), 100.0f);
    EXPECT_EQ(character(1)->getATStatus(), BattleCharacter::AT_STATUS_RUNNING);
    EXPECT_FALSE(_manager->getActionQueue()->isKeepingData());
    // Using a setting also disables it, so it cannot fire twice. The next call finds nothing
    // enabled, returns false and clears the list.
    EXPECT_EQ(_manager->getEnabledIndexOfForceActionConfig(), -1);

    EXPECT_FALSE(_manager->setupForceActionInit());
    EXPECT_TRUE(_manager->getForceActionConfigs().empty());
}

TEST_F(BattleDataManagerRunTimeTest, AForcedActionNeedsACharacterAndCommands)
{
    setUpBattle(1, {1});
    EXPECT_FALSE(_manager->resetActionQueueByCharacterAndCommandOfForce(nullptr, {1}));
    EXPECT_FALSE(_manager->resetActionQueueByCharacterAndCommandOfForce(character(1), {}));
    // The setting is enabled and has a command, but the wave holds only enemy 11, so 15 cannot be
    // found. It is still used up, which the index of -1 shows, and is not tried again.
    _manager->addForceActionConfig({15, {3}, true});
    EXPECT_FALSE(_manager->setupForceActionInit());
    EXPECT_EQ(_manager->getEnabledIndexOfForceActionConfig(), -1);
}

// ---- drops ------------------------------------------------------------------------------------

struct DropCase {
    const char* name;
    const char* battleType;
    bool unitType;
    int itemType;
    bool drops;
};

class DropConfigTest : public BattleDataManagerRunTimeTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropConfigTest, SaysWhoMayDrop)
{
    setUpBattle(1, {1}, {{"battle_type", GetParam().battleType}});
    // Unit 1 and enemy 11 stand for their sides, as the battle has just one character on each.
    BattleCharacter* dropper = character(GetParam().unitType ? 1 : 11);
    EXPECT_EQ(_manager->isDropItemFromCharacter(dropper, GetParam().itemType), GetParam().drops);
}

INSTANTIATE_TEST_SUITE_P(
    Types, DropConfigTest,
    ::testing::Values(DropCase{"PvPUnitHp", "1", true, 1, true}, DropCase{"UnitHp", "0", true, 1, false},
                      DropCase{"PvPUnitMp", "1", true, 2, false}, DropCase{"EnemyHp", "0", false, 1, true},
                      DropCase{"EnemyType3", "0", false, 3, true}, DropCase{"EnemyType5", "0", false, 5, true},
                      DropCase{"UnknownType", "0", false, 6, false}, DropCase{"TypeZero", "0", false, 0, false}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return info.param.name; });

TEST_F(BattleDataManagerRunTimeTest, DropsReachTheCollectorsInBattleAndHealThem)
{
    setUpBattle(6, {1});
    BattleResultDropItemData* result = BattleResultDropItemData::create();
    result->setType(1);
    result->setDropperNumber(11);
    engine::Array* targets = engine::Array::create();
    engine::Array* counts = engine::Array::create();
    // Targets and counts are parallel arrays, so both must be filled in the same order: entry 0
    // gives 2 items to unit 1, entry 1 gives none to unit 2, and entry 2 gives 3 to unit 6.
    for (auto [target, count] : {std::pair{1, 2}, std::pair{2, 0}, std::pair{6, 3}}) {
        targets->addObject(engine::Integer::create(target));
        counts->addObject(engine::Integer::create(count));
    }
    result->setTargetNumber(targets);
    result->setDropCount(counts);

    _manager->addDropItem(result);

    // Unit 6 waits on the bench and collects nothing.
    EXPECT_EQ(_manager->getDropItem()->getTotalCountWithTypeAndCollectorNumber(1, 1), 2);
    EXPECT_EQ(_manager->getDropItem()->getTotalCountWithTypeAndCollectorNumber(2, 1), 0);
    EXPECT_EQ(_manager->getDropItem()->getTotalCountWithTypeAndCollectorNumber(6, 1), 0);

    // Unit 1 is brought down from its 100 HP first, as a heal could not show on a full bar. The
    // check asks only for more than 50, so it does not depend on how much one item heals.
    character(1)->receiveDamage(50);
    _manager->healDropItems();
    EXPECT_GT(character(1)->getHP(), 50);
    EXPECT_EQ(character(2)->getHP(), 100);
}

} // namespace

namespace {

// The bytes of each save file of the ids (empty for a missing one).
std::vector<engine::Data> filesOf(std::initializer_list<int> ids)
{
    // The results keep the order of the ids, so two calls with the same ids can be compared as
    // whole vectors, file by file.
    std::vector<engine::Data> files;
    for (int id : ids) {
        const std::string path = SaveData::create(Manager::fileNameOfDataID(id))->getFullPath();
        files.push_back(engine::FileUtils::getInstance()->isFileExist(path)
                            ? engine::FileUtils::getInstance()->getDataFromFile(path)
                            : engine::Data());
    }
    return files;
}

// A transform saves the side's full and quick files together: a kill at any write of that save
// leaves (once the first read has completed the save point) both files from before it or both
// from after it, never one of each.
TEST_F(BattleDataManagerRunTimeTest, AKillDuringATransformsSaveLeavesBothFilesOfOneMoment)
{
    setUpBattle(2, {1});
    const std::initializer_list<int> ids = {Manager::SAVE_DATA_UNITS, Manager::SAVE_DATA_UNITS_FAST};
    ASSERT_TRUE(_manager->saveFromDataIDs(ids, false));
    const std::vector<engine::Data> before = filesOf(ids);
    // The damage makes the second save differ from the first. Without the assertion below, equal
    // bytes would let every later comparison pass whatever was on disk.
    character(1)->receiveDamage(30);
    ASSERT_TRUE(_manager->saveFromDataIDs(ids, false));
    const std::vector<engine::Data> after = filesOf(ids);
    ASSERT_NE(before, after);

    bool keptBefore = false;
    bool keptAfter = false;
    for (int write = 1; write <= 4; ++write) {
        // An initializer list has no index operator, so the ids are copied into a vector to pair
        // them with the stored bytes.
        const std::vector<int> order(ids);
        for (std::size_t i = 0; i < order.size(); ++i) {
            // Puts both files back to the earlier moment, since the pass before may have left the
            // later one. This has to happen before the write limit is set, because these writes go
            // through the same FileUtils.
            ASSERT_TRUE(engine::FileUtils::getInstance()->writeDataToFile(
                before[i], SaveData::create(Manager::fileNameOfDataID(order[i]))->getFullPath()));
        }
        engine::FileUtils::getInstance()->setWritesStopAfter(write);
        // The result is not checked, because a save cut off partway may well report failure; what
        // counts is the state of the files.
        _manager->saveFromDataIDs(ids, false);
        // Lifts the limit again, so that completing the save point and restoring the files in the
        // next pass can write.
        engine::FileUtils::getInstance()->setWritesStopAfter(0);

        // Stands in for the first read after a restart. It either finishes the interrupted save or
        // leaves the old files, and in both cases the record of the save point must be gone
        // afterwards.
        Manager::completeSavePoint();
        const std::vector<engine::Data> got = filesOf(ids);
        EXPECT_TRUE(got == before || got == after) << "killed at write " << write;
        EXPECT_FALSE(SaveData::create(Manager::kSavePointRecordFileName)->isExist()) << "killed at write " << write;
        keptBefore = keptBefore || got == before;
        keptAfter = keptAfter || got == after;
    }
    // Across the four passes both outcomes have to occur. If only one did, the kills would all
    // fall on the same side of the moment at which the save takes effect, and the switch between
    // the two would go untested.
    EXPECT_TRUE(keptBefore);
    EXPECT_TRUE(keptAfter);
}

} // namespace
