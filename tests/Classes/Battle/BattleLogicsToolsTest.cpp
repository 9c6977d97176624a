/*
 * Checks the static helpers of BattleLogics: sorting by HP rate, choosing an object or a weighted
 * key at random, and shuffling. Randomness is pinned down in two ways. Draws that take an accessor
 * read the prepared list, so that list has to be written before the accessor is used, while
 * shuffles depend on the clock, which the tests set by hand. Sorting and object shuffling run on
 * the units of a battle set up through the fixture, and their results are compared as character
 * numbers.
 */
#include "Battle/BattleLogics.h"

#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "BattleRulesFixture.h"
#include "Core/Save/PreparedRandomAccessor.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using battletest::numbersOf;
using Numbers = std::vector<unsigned int>;

class BattleLogicsToolsTest : public battletest::BattleRulesTest {
protected:
    // The manual time outlives a single test, so the system clock is put back here before the base
    // class tears down the rest.
    void TearDown() override
    {
        engine::Clock::useSystemTime();
        BattleRulesTest::TearDown();
    }
};

TEST_F(BattleLogicsToolsTest, SortByHPRateKeepsThePartyOrderOnTies)
{
    prepareRandomNumbers("0.5");
    // Units 2 and 5 tie at 15 % with 30 and 15 HP. Unit 2 coming first shows both that the rate
    // counts and not the HP, and that a tie leaves the party order alone.
    setUpBattle({{{"hp", "50"}, {"hp_max", "100"}},
                 {{"hp", "30"}, {"hp_max", "200"}},
                 {{"hp", "100"}, {"hp_max", "200"}},
                 {{"hp", "100"}, {"hp_max", "100"}},
                 {{"hp", "15"}, {"hp_max", "100"}}},
                {{}});
    // 50 %, 15 %, 50 %, 100 %, 15 %.
    EXPECT_EQ(numbersOf(BattleLogics::sortByHPRate(_manager->getUnits())), (Numbers{2, 5, 1, 3, 4}));
    // Unit 4 was last with 100 %, so its move to the front can only come from the HP it lost.
    character(4)->die();
    EXPECT_EQ(numbersOf(BattleLogics::sortByHPRate(_manager->getUnits())), (Numbers{4, 2, 5, 1, 3}))
        << "no HP counts as 0 %";
    EXPECT_EQ(BattleLogics::sortByHPRate(nullptr), nullptr);
    EXPECT_EQ(BattleLogics::sortByHPRate(engine::Array::create())->count(), 0u);
}

TEST_F(BattleLogicsToolsTest, SortByHPRateGivesACharacterWithoutMaximumZero)
{
    prepareRandomNumbers("0.5");
    setUpBattle({{{"hp", "50"}, {"hp_max", "100"}}, {{"hp", "30"}, {"hp_max", "100"}}}, {{}});
    // By their first values unit 2 (30 %) would come before unit 1 (50 %). A maximum of 0 allows
    // no division, so the rate is taken as 0 and the order turns round.
    character(1)->setHPMax(0);
    EXPECT_EQ(numbersOf(BattleLogics::sortByHPRate(_manager->getUnits())), (Numbers{1, 2}));
}

TEST_F(BattleLogicsToolsTest, ChooseRandomObjectTakesThePreparedNumbersInTurn)
{
    // With three objects the products are 0, 1.02, 1.5, 2.97 and 3. The last would index past the
    // end, which is why a drawn 1 has to count as 0.
    prepareRandomNumbers("0,0.34,0.5,0.99,1");
    engine::Array* list = engine::Array::create();
    for (const char* name : {"a", "b", "c"}) {
        list->addObject(battletest::textDictionary({{"name", name}}));
    }
    PreparedRandomAccessor accessor(0);
    std::vector<std::size_t> picked;
    for (int i = 0; i < 5; ++i) {
        picked.push_back(
            static_cast<std::size_t>(list->getIndexOfObject(BattleLogics::chooseRandomObject(list, &accessor))));
    }
    // int(3 r), 1 read as 0.
    EXPECT_EQ(picked, (std::vector<std::size_t>{0, 1, 1, 2, 0}));
    EXPECT_EQ(accessor.getIndex(), 0) << "wrapped round the five numbers";
    EXPECT_EQ(BattleLogics::chooseRandomObject(list, nullptr), nullptr);
    EXPECT_EQ(BattleLogics::chooseRandomObject(engine::Array::create(), &accessor), nullptr);
    EXPECT_EQ(accessor.getIndex(), 0) << "nothing drawn for an empty list";
    EXPECT_EQ(BattleLogics::chooseRandomObject(nullptr, &accessor), nullptr);
}

// One row of the weight table: `rates` maps a key to its weight, and `x` is the value held against
// the running sum of the weights.
struct RateCase {
    const char* name;
    std::map<int, int> rates;
    float x;
    int expected;
};

class RandomChoiceFromRateTest : public ::testing::TestWithParam<RateCase> {};

TEST_P(RandomChoiceFromRateTest, TheFirstKeyWhoseRunningSumReachesX)
{
    const RateCase& c = GetParam();
    EXPECT_EQ(BattleLogics::randomChoiceFromRate(c.rates, c.x), c.expected);
}

// In AscendingKeys the sums are 33 for key 11, 66 for 12 and 99 for 13, so 34 lands on 12. A value
// beyond the whole sum falls back to the last key, and an empty map gives 0.
INSTANTIATE_TEST_SUITE_P(Table, RandomChoiceFromRateTest,
                         ::testing::Values(RateCase{"UpToTheFirstWeight", {{1, 50}, {2, 50}}, 50.0f, 1},
                                           RateCase{"PastTheFirstWeight", {{1, 50}, {2, 50}}, 51.0f, 2},
                                           RateCase{"Bottom", {{1, 50}, {2, 50}}, 1.0f, 1},
                                           RateCase{"PastTheSum", {{1, 50}, {2, 50}}, 101.0f, 2},
                                           // Keys run in ascending order, not in the order they were added.
                                           RateCase{"AscendingKeys", {{12, 33}, {11, 33}, {13, 33}}, 34.0f, 12},
                                           RateCase{"ZeroWeightsAreSkipped", {{1, 0}, {2, 100}, {3, 0}}, 1.0f, 2},
                                           RateCase{"AllZeroGivesTheLastKey", {{4, 0}, {7, 0}}, 1.0f, 7},
                                           RateCase{"Empty", {}, 1.0f, 0}),
                         [](const ::testing::TestParamInfo<RateCase>& info) { return std::string(info.param.name); });

TEST(BattleLogicsRateTest, WithoutAValueTheDrawStaysWithinTheWeights)
{
    // Key 1 holds a tenth of the weight. With an even draw it stays away 200 times with a chance
    // of 0.9 to the 200th, below one in a billion, so the check on both keys does not flicker.
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int key = BattleLogics::randomChoiceFromRate({{1, 10}, {2, 0}, {3, 90}});
        EXPECT_TRUE(key == 1 || key == 3) << key;
        seen.insert(key);
    }
    EXPECT_EQ(seen.size(), 2u) << "both weighted keys come up";
    EXPECT_EQ(BattleLogics::randomChoiceFromRate({{5, 100}}), 5);
    EXPECT_EQ(BattleLogics::randomChoiceFromRate({}), 0);
}

TEST_F(BattleLogicsToolsTest, ShufflesAreSeededByTheSecond)
{
    const std::vector<int> sorted = {0, 1, 2, 3, 4, 5, 6, 7};
    std::set<std::vector<int>> orders;
    for (int second = 0; second < 40; ++second) {
        engine::Clock::setManualTime(1700000000.0 + second);
        std::vector<int> first = sorted;
        BattleLogics::shuffleVector(first);
        // The shuffle works in place, so the second run must start from the sorted list again;
        // shuffling `first` once more would compare different inputs.
        std::vector<int> again = sorted;
        BattleLogics::shuffleVector(again);
        EXPECT_EQ(first, again) << "the same second gives the same order";
        std::vector<int> check = first;
        std::sort(check.begin(), check.end());
        EXPECT_EQ(check, sorted) << "a permutation";
        orders.insert(first);
    }
    // Eight numbers have 40320 orders. The bound of 30 out of 40 leaves room for a few seconds
    // that happen to share one.
    EXPECT_GT(orders.size(), 30u) << "different seconds give different orders";

    engine::Clock::setManualTime(1700000000.0);
    std::vector<float> floats = {0.5f, 1.5f, 2.5f};
    BattleLogics::shuffleVector(floats);
    std::sort(floats.begin(), floats.end());
    EXPECT_EQ(floats, (std::vector<float>{0.5f, 1.5f, 2.5f}));
    std::vector<int> none;
    BattleLogics::shuffleVector(none);
    EXPECT_TRUE(none.empty());
}

TEST_F(BattleLogicsToolsTest, ShuffledObjectsAndSteps)
{
    // With the clock held still, the two shuffles compared below cannot fall on either side of a
    // change of second.
    engine::Clock::setManualTime(1700000123.0);
    prepareRandomNumbers("0.5");
    setUpBattle({{}, {}, {}, {}, {}}, {{}});
    engine::Array* shuffled = BattleLogics::shuffleObjects(_manager->getUnits());
    Numbers numbers = numbersOf(shuffled);
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (Numbers{1, 2, 3, 4, 5}));
    EXPECT_NE(shuffled, _manager->getUnits());
    EXPECT_EQ(numbersOf(BattleLogics::sortStandByCharacters(_manager->getUnits())), numbersOf(shuffled))
        << "the same second, the same order";
    EXPECT_EQ(BattleLogics::shuffleObjects(nullptr), nullptr);

    // The values are multiples of 100 / 4 = 25 starting at 0, with 100 itself left out. They are
    // sorted first because their order depends on the clock.
    std::vector<int> steps = BattleLogics::createShuffledVector(100, 4);
    std::sort(steps.begin(), steps.end());
    EXPECT_EQ(steps, (std::vector<int>{0, 25, 50, 75}));
    // A count of 0 or less cannot divide the range and gives the whole length as the single entry.
    EXPECT_EQ(BattleLogics::createShuffledVector(100, 0), (std::vector<int>{100}));
    EXPECT_EQ(BattleLogics::createShuffledVector(100, -3), (std::vector<int>{100}));
}

} // namespace
