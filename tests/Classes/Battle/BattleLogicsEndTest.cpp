/*
 * Checks the rules that close a battle: which side has lost, how a duel is scored, and how HP and
 * MP drops are counted and handed out. A typical test prepares a list of random numbers, builds a
 * battle from small text tables, calls the logics and compares the outcome with worked figures.
 * Units are numbered from 1 and enemies from 11, and those numbers are also the keys of the
 * expected collector counts. The random list has to be in place before the battle is built,
 * because building it reads the list again from the start. Drop tests look at the record in the
 * action result, and several also look at the battle's own drop table, since both must agree.
 */
#include "Battle/BattleLogics.h"

#include "Battle/BattleActionResultData.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleDropItem.h"
#include "Battle/BattleEnemy.h"
#include "Battle/BattleResultDropItemData.h"
#include "Battle/BattleUnit.h"
#include "Battle/Stage/BattleCombo.h"
#include "Battle/System.h"
#include "BattleLogicsFixture.h"
#include "BattleRecordFixture.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

using battletest::Member;
using battletest::Texts;

// GoogleTest accepts letters, digits and underscores in these names and needs them unique within
// an instantiation, so the name field of a case must follow the same rule.
template <typename Case> std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

using Counts = std::map<int, int>;

// The collectors and their counts of a drop record.
Counts countsOf(const BattleResultDropItemData* record)
{
    Counts counts;
    // No record gives an empty map, which differs from a record whose collectors all have 0.
    // Expected values therefore list the zero entries too.
    if (record == nullptr) {
        return counts;
    }
    // The two arrays run in parallel: the count at index i belongs to the collector at index i. If
    // a number came twice, the later count would replace the earlier one.
    for (std::size_t i = 0; i < record->getTargetNumber()->count(); ++i) {
        counts[static_cast<engine::Integer*>(record->getTargetNumber()->getObjectAtIndex(i))->getValue()] =
            static_cast<engine::Integer*>(record->getDropCount()->getObjectAtIndex(i))->getValue();
    }
    return counts;
}

class BattleLogicsEndTest : public battletest::BattleLogicsTest {
protected:
    void SetUp() override
    {
        BattleLogicsTest::SetUp();
        // Made once per test, before any setUpBattle call. The same object then serves each battle
        // the test builds, although the system and data manager behind it are replaced.
        _logics = BattleLogics::create();
    }

    // Reads the battle's drop table through the current manager, so it reflects the battle set up
    // last. Type 1 stands for HP drops and type 2 for MP drops, as the records below show.
    int collected(int collector, int type) const
    {
        return _manager->getDropItem()->getTotalCountWithTypeAndCollectorNumber(collector, type);
    }

    BattleLogics* _logics = nullptr;
};

// ---- end judgement -----------------------------------------------------------------------------

struct EndCase {
    const char* name;
    int units;
    int enemies;
    // The special boss's place in the wave (from 1), null for none.
    const char* specialBoss;
    // Numbers of the characters killed before the judgement, in this order.
    std::vector<int> deaths;
    bool unitsLost;
    bool enemiesLost;
    // Enemy 12 is checked because it must fall when the special boss falls, though nothing killed
    // it directly.
    bool enemy12AliveAfter;
};

class EndJudgementTest : public BattleLogicsEndTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndJudgementTest, ASideLosesWhenNoOneOfItCanBeTargeted)
{
    const EndCase& c = GetParam();
    setUpBattle(members(c.units), {members(c.enemies)}, {}, {}, c.specialBoss);
    for (int number : c.deaths) {
        character(number)->die();
    }
    // The order matters: the alive check on enemy 12 comes last, since the judgement itself brings
    // down the rest of the wave once the special boss is dead. Asked earlier, the enemy would
    // still be standing.
    EXPECT_EQ(_logics->isLoseOfUnits(), c.unitsLost);
    EXPECT_EQ(_logics->isLoseOfEnemies(), c.enemiesLost);
    EXPECT_EQ(_logics->judgeBattleEnd(), c.unitsLost || c.enemiesLost);
    EXPECT_EQ(character(12)->isAlive(), c.enemy12AliveAfter);
}

// With six units the sixth waits on the bench, so killing 1 to 5 does not lose the battle, while
// killing 6 as well does. With special boss "1" the death of enemy 11 is enough, but the death of
// enemy 12 alone leaves the battle running.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, EndJudgementTest,
    ::testing::Values(EndCase{"BothSidesStand", 2, 2, nullptr, {}, false, false, true},
                      EndCase{"OneEnemyStands", 2, 2, nullptr, {11}, false, false, true},
                      EndCase{"EveryEnemyDown", 2, 2, nullptr, {11, 12}, false, true, false},
                      EndCase{"EveryUnitDown", 2, 2, nullptr, {1, 2}, true, false, true},
                      EndCase{"TheFieldIsDownButTheBenchWaits", 6, 2, nullptr, {1, 2, 3, 4, 5}, false, false, true},
                      EndCase{"FieldAndBenchDown", 6, 2, nullptr, {1, 2, 3, 4, 5, 6}, true, false, true},
                      EndCase{"TheSpecialBossDownTakesTheWaveWithIt", 2, 2, "1", {11}, false, true, false},
                      EndCase{"TheSpecialBossStandsAlone", 2, 2, "1", {12}, false, false, false}),
    caseName<EndCase>);

TEST_F(BattleLogicsEndTest, TheSpecialBossEndsTheBattleAtItsTurn)
{
    // The limit is 3 and the boss is enemy 12. After one count-up the answer is still no and after
    // two it is yes, so the first turn counts before any count-up.
    setUpBattle(members(1), {members(2)}, {}, {{"battle_end_turn", "3"}}, "2");
    EXPECT_FALSE(_logics->isBattleEndTurnOfBoss());
    character(12)->countupElapsedTurn();
    EXPECT_FALSE(_logics->isBattleEndTurnOfBoss());
    character(12)->countupElapsedTurn();
    EXPECT_TRUE(_logics->isBattleEndTurnOfBoss());
    // A dead boss no longer ends the battle by turns, even with the limit already reached.
    character(12)->die();
    EXPECT_FALSE(_logics->isBattleEndTurnOfBoss());

    // The limit of 1 would be met at once, so the false answer comes from the absence of a special
    // boss.
    setUpBattle(members(1), {members(2)}, {}, {{"battle_end_turn", "1"}});
    EXPECT_FALSE(_logics->isBattleEndTurnOfBoss()) << "no special boss";
}

struct PvPCase {
    const char* name;
    std::vector<int> unitHp;
    std::vector<int> enemyHp;
    int damageToUnits;
    int damageToEnemies;
    // 1 is a win for the units and 9 a loss.
    int result;
};

class PvPResultTest : public BattleLogicsEndTest, public ::testing::WithParamInterface<PvPCase> {};

// Two against two, each of 100 HP at most.
TEST_P(PvPResultTest, ThePointsOfHPDamageAndSurvivorsDecide)
{
    const PvPCase& c = GetParam();
    setUpBattle(members(2), {members(2)}, {{"battle_type", "1"}});
    for (int i = 0; i < 2; ++i) {
        character(1 + i)->setHP(c.unitHp[static_cast<std::size_t>(i)]);
        character(11 + i)->setHP(c.enemyHp[static_cast<std::size_t>(i)]);
        // A member at 0 HP is also put through die(), so that its HP and its alive state agree
        // when survivors are counted.
        if (c.unitHp[static_cast<std::size_t>(i)] == 0) {
            character(1 + i)->die();
        }
        if (c.enemyHp[static_cast<std::size_t>(i)] == 0) {
            character(11 + i)->die();
        }
    }
    // The damage is booked on the one who took it: what unit 1 carries counts for the opponents,
    // and what enemy 11 carries counts for the units.
    character(1)->addTotalDamageOfStage(c.damageToUnits);
    character(11)->addTotalDamageOfStage(c.damageToEnemies);
    EXPECT_EQ(_logics->judgeResultOfPVP(), c.result);
}

// An overall tie goes to the units. In the last case the units hold 100 of 200 HP, 50 % against 60
// %, and have one survivor against two; the equal damage does not make up for that.
INSTANTIATE_TEST_SUITE_P(Duels, PvPResultTest,
                         ::testing::Values(
                             // 40 % against 60 % is a point for the opponents, more damage dealt one for the units.
                             PvPCase{"OnePointEachIsAWin", {40, 40}, {60, 60}, 100, 120, 1},
                             PvPCase{"EverythingEvenIsAWin", {50, 50}, {50, 50}, 80, 80, 1},
                             PvPCase{"BehindInHPAndDamage", {40, 40}, {60, 60}, 120, 100, 9},
                             PvPCase{"MoreSurvivorsAndDamageWin", {10, 0}, {0, 0}, 100, 120, 1},
                             PvPCase{"FewerSurvivorsAndLessHPLose", {100, 0}, {60, 60}, 120, 120, 9}),
                         caseName<PvPCase>);

// ---- party figures -----------------------------------------------------------------------------

engine::Array* party(const std::vector<int>& hp, int hpMax = 100)
{
    // All members share number 11, so the figures below depend on the place in the array and not
    // on the character number.
    engine::Array* list = engine::Array::create();
    const std::string max = std::to_string(hpMax);
    for (int value : hp) {
        // Kept in a named string because c_str() is valid only while its string lives, and the
        // pointer is used in both tables of the call below.
        const std::string text = std::to_string(value);
        list->addObject(battletest::setUpCharacter<BattleEnemy>(11, {{"hp", text.c_str()}, {"hp_max", max.c_str()}},
                                                                {{"hp", text.c_str()}, {"hp_max", max.c_str()}}));
    }
    return list;
}

TEST_F(BattleLogicsEndTest, SurvivalBitsHaveADigitPerPosition)
{
    // The number and the text run in opposite directions. The first member is the ones digit of
    // the number but the leftmost digit of the text: {0, 100, 100} gives 0 + 10 + 100 = 110 and
    // "#011".
    const std::vector<std::tuple<std::vector<int>, long long, const char*>> cases = {
        {{100, 100, 100}, 111, "#111"},
        {{0, 100, 100}, 110, "#011"},
        {{100, 0, 100}, 101, "#101"},
        {{0, 0}, 0, "#00"},
        {std::vector<int>(12, 5), 111111111111LL, "#111111111111"},
    };
    for (const auto& [hp, bits, text] : cases) {
        EXPECT_EQ(BattleLogics::convertToIntOfCharactersViableStatus(party(hp)), bits) << text;
        EXPECT_EQ(BattleLogics::convertToStringOfCharactersViableStatus(party(hp)), text);
    }
    // A missing party gives 0 as a number and the bare "#" as text, the same prefix a filled party
    // gets.
    EXPECT_EQ(BattleLogics::convertToIntOfCharactersViableStatus(nullptr), 0);
    EXPECT_EQ(BattleLogics::convertToStringOfCharactersViableStatus(nullptr), "#");
}

TEST_F(BattleLogicsEndTest, HPAndDamageAreSummedOverTheParty)
{
    engine::Array* list = party({50, 0, 25});
    // An entry that is no character must be skipped by the sums. If the 7 were counted or cast
    // blindly, the totals below would not hold.
    list->addObject(engine::Integer::create(7));
    static_cast<BattleCharacter*>(list->getObjectAtIndex(0))->addTotalDamageOfStage(30);
    static_cast<BattleCharacter*>(list->getObjectAtIndex(2))->addTotalDamageOfStage(45);
    EXPECT_EQ(BattleLogics::calculateRemainingHPOfCharacters(list), 75);
    // The sum of current HP over the sum of maximum HP: (50 + 0 + 25) / 300 is 25 %. The fallen
    // member still adds its 100 to the divisor.
    EXPECT_FLOAT_EQ(BattleLogics::calculateHPPercentageOfCharacters(list), 25.0f);
    EXPECT_EQ(BattleLogics::calculateTotalDamageOfCharacters(list), 75);

    EXPECT_FLOAT_EQ(BattleLogics::calculateHPPercentageOfCharacters(party({0, 0})), 0.0f);
    // With a total maximum of 0 the result is 0, not a division by zero.
    EXPECT_FLOAT_EQ(BattleLogics::calculateHPPercentageOfCharacters(party({10}, 0)), 0.0f) << "no maximum";
    EXPECT_FLOAT_EQ(BattleLogics::calculateHPPercentageOfCharacters(nullptr), 0.0f);
    EXPECT_EQ(BattleLogics::calculateRemainingHPOfCharacters(nullptr), 0);
}

// ---- HP drops ----------------------------------------------------------------------------------

struct HpDropCase {
    const char* name;
    const char* hits;
    const char* targetKind;
    // Divides the count when the command hits all targets, which is target kind "3" here.
    int targetsInCommand;
    bool unitTarget;
    // The first two draws: the first decides whether anything drops, the second picks the count
    // between 1 and the most allowed.
    const char* random;
    int count;
};

class HpDropTest : public BattleLogicsEndTest, public ::testing::WithParamInterface<HpDropCase> {};

// Unit 1 hits; unit 2 is the weakest of three, and every collector draw after the count's
// (0 ≤ 20) sends the drop to it.
TEST_P(HpDropTest, TheChanceAndTheMostGrowWithTheHits)
{
    const HpDropCase& c = GetParam();
    // The zeros cover the collector draws, one per drop. Six are enough for the largest case,
    // which hands out 5.
    prepareRandomNumbers(std::string(c.random) + ",0,0,0,0,0,0");
    setUpBattle({Member{}, Member{{}, {{"hp", "50"}}}, Member{}}, {members(1)});
    CharacterCommand* command = BattleLogicsTest::command({{"type", "1"}, {"num", c.hits}, {"target", c.targetKind}});
    BattleActionResultData* result = BattleActionResultData::create();
    // Has to be set before the drops are added, because the count for an all-target command is
    // divided by it.
    result->setTargetCountInCommand(c.targetsInCommand);
    BattleCharacter* target = character(c.unitTarget ? 3 : 11);

    _logics->addDropItemDataForHPToResult(result, command, character(1), target, 10);
    BattleResultDropItemData* record = result->getDropItemForHp();
    // A record is made even when nothing drops. It then lists each collector with 0, which is why
    // the failing cases also expect a record.
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getType(), 1);
    EXPECT_EQ(record->getDropperNumber(), static_cast<int>(target->getCharacterNumber()));
    EXPECT_EQ(countsOf(record), (Counts{{1, 0}, {2, c.count}, {3, 0}}));
    EXPECT_EQ(collected(2, 1), c.count) << "in the battle's drop table";
}

// The chance is inclusive: with one hit 0.5 is 50 ≤ 50 and drops, 0.51 does not. With five hits
// the limit moves to 0.7. A second draw of 0.99 gives the most allowed and 0.0 gives 1.
INSTANTIATE_TEST_SUITE_P(Hits, HpDropTest,
                         ::testing::Values(
                             // One hit: chance 50, at most 2.
                             HpDropCase{"OneHitAtTheChance", "1", "1", 1, false, "0.5,0.99", 2},
                             HpDropCase{"OneHitPastTheChance", "1", "1", 1, false, "0.51,0.99", 0},
                             HpDropCase{"OneHitLowestCount", "1", "1", 1, false, "0.1,0.0", 1},
                             // Five hits: chance 70, at most 3; twenty hits: chance 100, at most 5.
                             HpDropCase{"FiveHits", "5", "1", 1, false, "0.7,0.99", 3},
                             HpDropCase{"FiveHitsPastTheChance", "5", "1", 1, false, "0.71,0.99", 0},
                             HpDropCase{"TwentyHits", "20", "1", 1, false, "0.999,0.99", 5},
                             // All targets: round(2 / 3) = 1, round(3 / 2) = 2.
                             HpDropCase{"AllOfThreeTargets", "1", "3", 3, false, "0.5,0.99", 1},
                             HpDropCase{"AllOfTwoTargets", "5", "3", 2, false, "0.5,0.99", 2},
                             HpDropCase{"AllWithoutATargetCount", "1", "3", 0, false, "0.5,0.99", 0},
                             // Outside PvP units drop no HP items.
                             HpDropCase{"AUnitTarget", "1", "1", 1, true, "0.5,0.99", 0}),
                         caseName<HpDropCase>);

TEST_F(BattleLogicsEndTest, HpDropsGoMostlyToTheWeakestOfTheExecutorsSide)
{
    // 10 ≤ 20: the weakest; 50: candidate int(3 × 0.9) = 2; 30: candidate 0.
    prepareRandomNumbers("0.1,0.5,0.9,0.3,0.0");
    // A drop uses one draw when it goes to the weakest and two otherwise, so the three drops here
    // use up exactly the five numbers.
    setUpBattle({Member{}, Member{{}, {{"hp", "50"}}}, Member{}}, {members(1)});
    EXPECT_EQ(_logics->setupDropTargetAndCountForHp(3, character(1)), (Counts{{1, 1}, {2, 1}, {3, 1}}));

    // The bench and the dead collect nothing; equal rates go to the first number.
    prepareRandomNumbers("0.5,0.99,0.2");
    // Unit 3 is dead and unit 6 is on the bench, so the candidates are 1, 2, 4 and 5. The first
    // drop draws 50 and then int(4 × 0.99) = 3, which is unit 5. The second draws 20 ≤ 20 and goes
    // to the weakest, unit 1 by order.
    setUpBattle(members(6), {members(1)});
    character(3)->die();
    EXPECT_EQ(_logics->setupDropTargetAndCountForHp(2, character(1)), (Counts{{1, 1}, {2, 0}, {4, 0}, {5, 1}}));

    // An enemy's drops go to the running wave's living enemies.
    prepareRandomNumbers("0.0");
    // Enemy 12 has 10 of 100 HP and is the weakest, so both drops go to it; enemy 11 still gets an
    // entry of 0.
    setUpBattle(members(1), {{Member{}, Member{{}, {{"hp", "10"}}}}});
    EXPECT_EQ(_logics->setupDropTargetAndCountForHp(2, character(11)), (Counts{{11, 0}, {12, 2}}));
}

// ---- MP drops ----------------------------------------------------------------------------------

struct MpDropCase {
    const char* name;
    const char* hits;
    int combo;
    const char* targetKind;
    const char* random;
    int count;
};

class MpDropTest : public BattleLogicsEndTest, public ::testing::WithParamInterface<MpDropCase> {};

// Every unit is below 400 MP, so the whole count is handed out.
TEST_P(MpDropTest, TheCountGrowsWithHitsAndComboWithinFiveToForty)
{
    const MpDropCase& c = GetParam();
    prepareRandomNumbers(std::string(c.random) + ",0,0,0");
    setUpBattle(members(3), {members(1)});
    // Comes after setUpBattle, which replaces the manager and with it the combo data.
    _manager->getComboData()->setCount(c.combo);
    CharacterCommand* command = BattleLogicsTest::command({{"type", "1"}, {"num", c.hits}, {"target", c.targetKind}});
    BattleActionResultData* result = BattleActionResultData::create();
    // Set to 3 in all cases, yet it divides the count just for target kind "3". With kind "1" one
    // hit still gives 5.
    result->setTargetCountInCommand(3);

    _logics->addDropItemDataForMPToResult(result, command, character(1), character(11), 10);
    ASSERT_NE(result->getDropItemForMp(), nullptr);
    EXPECT_EQ(result->getDropItemForMp()->getType(), 2);
    EXPECT_EQ(result->getDropItemForMp()->getAllDropCount(), c.count);
}

// A draw of 0.5 adds (2 × 0.5 - 1) × 2 = 0. The low draw would give 5 - 1 = 4 and is lifted to the
// minimum of 5. The division for all targets comes after that limit: round(5 / 3) = 2, which may
// lie below 5.
INSTANTIATE_TEST_SUITE_P(Counts, MpDropTest,
                         ::testing::Values(MpDropCase{"OneHitEven", "1", 0, "1", "0.5", 5},
                                           // (2 × 0.9 - 1) × 2 = 1.6 counts 1; (2 × 0.1 - 1) × 2 = -1.6 counts -1.
                                           MpDropCase{"OneHitHigh", "1", 0, "1", "0.9", 6},
                                           MpDropCase{"OneHitLowStaysAtFive", "1", 0, "1", "0.1", 5},
                                           MpDropCase{"HitsAndCombo", "30", 45, "1", "1", 12},
                                           MpDropCase{"AtMostForty", "400", 600, "1", "1", 40},
                                           MpDropCase{"AllOfThreeTargets", "1", 0, "3", "0.5", 2}),
                         caseName<MpDropCase>);

TEST_F(BattleLogicsEndTest, MpDropsGoToTheExecutorTheLowestAndOneInNeed)
{
    // Count 5: the executor 2, the lowest (unit 2) int(3 × 0.2) = 0, and the one drawn among
    // those below 400 MP (int(3 × 0.5) = 1, unit 2) the other 3.
    prepareRandomNumbers("0.5");
    setUpBattle({Member{{}, {{"mp", "300"}, {"mp_max", "400"}}}, Member{{}, {{"mp", "100"}, {"mp_max", "400"}}},
                 Member{{}, {{"mp", "200"}, {"mp_max", "400"}}}},
                {members(1)});
    EXPECT_EQ(_logics->setupDropTargetAndCountForMp(5, character(1)), (Counts{{1, 2}, {2, 3}, {3, 0}}));

    // Count 10 with everyone full: the executor 4, the first of the equally full int(6 × 0.2) = 1,
    // and the 5 left shared by three, 1 each, 2 lost.
    setUpBattle(members(3, {{"mp", "400"}, {"mp_max", "400"}}), {members(1)});
    // Unit 1 is both the executor and the first of the equally full, so it gets 4 + 1 + 1 = 6. The
    // counts add up to 8, not 10: the sum may be smaller than the count passed in.
    EXPECT_EQ(_logics->setupDropTargetAndCountForMp(10, character(1)), (Counts{{1, 6}, {2, 1}, {3, 1}}));

    // Nothing to hand out still gives an entry per collector, so callers find the living units in
    // the map either way.
    EXPECT_EQ(_logics->setupDropTargetAndCountForMp(0, character(1)), (Counts{{1, 0}, {2, 0}, {3, 0}}));
}

// ---- drops of a several-target attack ----------------------------------------------------------

struct SpreadCase {
    const char* name;
    const char* hits;
    const char* random;
    std::vector<Counts> before;
    std::vector<Counts> after;
};

class DropSpreadTest : public BattleLogicsEndTest, public ::testing::WithParamInterface<SpreadCase> {};

// Unit 1 hit enemies 11 and 12; the HP drops of each result are spread over the hits again on
// the stage's random position.
TEST_P(DropSpreadTest, HandsEachHitItsShareOfTheDrops)
{
    const SpreadCase& c = GetParam();
    prepareRandomNumbers(c.random);
    setUpBattle(members(3), {members(2)});
    engine::Array* results = engine::Array::create();
    for (std::size_t i = 0; i < c.before.size(); ++i) {
        BattleResultDropItemData* record = BattleResultDropItemData::create();
        record->setType(1);
        record->setDropperNumber(11 + static_cast<int>(i));
        engine::Array* numbers = engine::Array::create();
        engine::Array* counts = engine::Array::create();
        for (auto [number, count] : c.before[i]) {
            numbers->addObject(engine::Integer::create(number));
            counts->addObject(engine::Integer::create(count));
        }
        // The record keeps numbers and counts in separate arrays, filled in step above, as
        // countsOf expects.
        record->setTargetNumber(numbers);
        record->setDropCount(counts);
        BattleActionResultData* result = BattleActionResultData::create();
        result->setDropItemForHp(record);
        results->addObject(result);
        // The same record goes into the result and into the drop table. Spreading the drops again
        // must therefore correct the table as well, or the old counts would remain in it.
        _manager->addDropItem(record);
    }
    _logics->remakeDropDataForMultiAttackResults(results, BattleLogicsTest::command({{"type", "1"}, {"num", c.hits}}));

    Counts total;
    for (std::size_t i = 0; i < c.after.size(); ++i) {
        auto* result = static_cast<BattleActionResultData*>(results->getObjectAtIndex(i));
        EXPECT_EQ(countsOf(result->getDropItemForHp()), c.after[i]) << "result " << i;
        for (auto [number, count] : c.after[i]) {
            total[number] += count;
        }
    }
    // In the first spread collectors 1 and 3 begin with 2 each in the table. Afterwards collector
    // 1 has 2 and collector 3 has 0, so the old entries must be taken out and not just added to.
    for (auto [number, count] : total) {
        EXPECT_EQ(collected(number, 1), count) << "collector " << number << " in the drop table";
    }
}

// Collector 2 is listed with 0 on purpose: a hit's share goes to the collectors that had a drop,
// and 2 must stay at 0.
const Counts kTwoOfThree = {{1, 1}, {2, 0}, {3, 1}};

// The number of drops handed out is the number drawn per hit, not the total before: four drops
// become two in the first two cases. With 0 hits the counts go to 0 while the collectors remain
// listed.
INSTANTIATE_TEST_SUITE_P(
    Spreads, DropSpreadTest,
    ::testing::Values(
        // Four drops over two hits: two per hit, drawn to hits int(2 × 0.2) = 0 and int(2 × 0.7) = 1.
        SpreadCase{"OneDropPerHit",
                   "2",
                   "0.2,0.7",
                   {kTwoOfThree, kTwoOfThree},
                   {{{1, 1}, {2, 0}, {3, 0}}, {{1, 1}, {2, 0}, {3, 0}}}},
        // Both to hit 0: its two collectors get 1 each, hit 1 none.
        SpreadCase{"BothDropsOnTheFirstHit",
                   "2",
                   "0.2,0.3",
                   {kTwoOfThree, kTwoOfThree},
                   {kTwoOfThree, {{1, 0}, {2, 0}, {3, 0}}}},
        // Three drops over two hits: ceil(3 / 2) = 2 drawn, both to hit 1.
        SpreadCase{"PerHitRoundsUp",
                   "2",
                   "0.9,0.9",
                   {{{1, 2}, {2, 0}, {3, 0}}, {{1, 0}, {2, 1}, {3, 0}}},
                   {{{1, 0}, {2, 0}, {3, 0}}, {{1, 0}, {2, 2}, {3, 0}}}},
        SpreadCase{"NoDropsStayAsTheyAre",
                   "2",
                   "0.2,0.7",
                   {{{1, 0}, {2, 0}}, {{1, 0}, {2, 0}}},
                   {{{1, 0}, {2, 0}}, {{1, 0}, {2, 0}}}},
        SpreadCase{"NoHitsHandOutNothing",
                   "0",
                   "0.2,0.7",
                   {kTwoOfThree, kTwoOfThree},
                   {{{1, 0}, {2, 0}, {3, 0}}, {{1, 0}, {2, 0}, {3, 0}}}}),
    caseName<SpreadCase>);

TEST_F(BattleLogicsEndTest, DropsWithoutACharacterCountNothing)
{
    setUpBattle(members(1), {members(1)});
    EXPECT_EQ(BattleLogics::calculateHPRecoveryByDropItem(2, nullptr), 0);
    EXPECT_EQ(BattleLogics::calculateHPRecoveryByDropItem(0, character(1)), 0);
    EXPECT_EQ(BattleLogics::calculateMPChargeByDropItem(0, character(1)), 0);
    BattleActionResultData* result = BattleActionResultData::create();
    // A missing command or a missing target leaves the result untouched: no record is made, not
    // even one with zero counts.
    _logics->addDropItemDataForHPToResult(result, nullptr, character(1), character(11), 10);
    _logics->addDropItemDataForMPToResult(result, BattleLogicsTest::command({}), character(1), nullptr, 10);
    EXPECT_FALSE(result->isDropData());
}

} // namespace
