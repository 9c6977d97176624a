/*
 * Checks how a value is limited to a range and turned into a rate from 0 to 1 and a whole percent.
 * One table of ranges runs through three tests: setting everything at once, updating the value
 * afterwards, and reading the same numbers through a BarLayer, so the three ways cannot drift
 * apart. Single tests then cover the zero start, a value that is not a number and bounds changed
 * later. The last one uses a subclass to see that the gauge's set-up goes through the virtual
 * update.
 */
#include "Core/Widget/Percentage.h"

#include "Core/Widget/BarLayer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// The first three numbers go in and the last three are expected back. The rate is (current -
// minimum) / (maximum - minimum): in NegativeRange, (-25 + 100) / (0 + 100) = 0.75. The percent is
// that rate times 100 with the fraction dropped, so 0.999 gives 99.
struct RangeCase {
    const char* name;
    float maximum;
    float minimum;
    float value;
    float current;
    float rate;
    int percent;
};

class PercentageRangeTest : public ::testing::TestWithParam<RangeCase> {
protected:
    void SetUp() override { engine::Director::resetForTests(); }
    void TearDown() override
    {
        engine::AutoreleasePool::getInstance().clear();
        engine::Director::resetForTests();
    }
};

TEST_P(PercentageRangeTest, SetupGivesCurrentRateAndPercent)
{
    const RangeCase& c = GetParam();
    Percentage* percentage = Percentage::create();

    percentage->setupValues(c.maximum, c.minimum, c.value);

    EXPECT_FLOAT_EQ(percentage->getCurrentValue(), c.current);
    EXPECT_FLOAT_EQ(percentage->getRate(), c.rate);
    EXPECT_EQ(percentage->getPercentValue(), c.percent);
}

TEST_P(PercentageRangeTest, LaterUpdateGivesTheSame)
{
    const RangeCase& c = GetParam();
    Percentage* percentage = Percentage::create();
    // Starting at the maximum means that a row such as Half passes only if the later update really
    // brings 100 down to 50 and recomputes the rate.
    percentage->setupValues(c.maximum, c.minimum, c.maximum);

    percentage->updateCurrentValue(c.value);

    EXPECT_FLOAT_EQ(percentage->getCurrentValue(), c.current);
    EXPECT_FLOAT_EQ(percentage->getRate(), c.rate);
    EXPECT_EQ(percentage->getPercentValue(), c.percent);
}

// The gauge reads back what its percentage holds, the limited value itself.
TEST_P(PercentageRangeTest, BarLayerReadsTheSame)
{
    const RangeCase& c = GetParam();
    BarLayer* bar = BarLayer::create();
    ASSERT_NE(bar, nullptr);

    bar->setupValues(c.maximum, c.minimum, c.value);

    // With swapped bounds the maximum is raised to the minimum, so 10 and 50 read back as 50 and
    // 50.
    EXPECT_FLOAT_EQ(bar->getMaxValue(), std::max(c.maximum, c.minimum));
    EXPECT_FLOAT_EQ(bar->getMinValue(), c.minimum);
    EXPECT_FLOAT_EQ(bar->getCurrentValue(), c.current);
    EXPECT_FLOAT_EQ(bar->getPercentage()->getRate(), c.rate);
    EXPECT_EQ(bar->getPercentValue(), c.percent);
}

// Values outside the range end on the nearer bound. A range without width has rate 0, whatever the
// value, instead of a division by zero: the swapped 10 and 50 become 50 to 50, the value 30 is
// lifted to 50, and the rate stays 0.
INSTANTIATE_TEST_SUITE_P(
    Ranges, PercentageRangeTest,
    ::testing::Values(RangeCase{"Half", 100.0f, 0.0f, 50.0f, 50.0f, 0.5f, 50},
                      RangeCase{"Full", 100.0f, 0.0f, 100.0f, 100.0f, 1.0f, 100},
                      RangeCase{"Empty", 100.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0},
                      RangeCase{"AboveTheMaximum", 100.0f, 0.0f, 150.0f, 100.0f, 1.0f, 100},
                      RangeCase{"BelowTheMinimum", 100.0f, 0.0f, -5.0f, 0.0f, 0.0f, 0},
                      RangeCase{"PercentIsCutNotRounded", 1000.0f, 0.0f, 999.0f, 999.0f, 0.999f, 99},
                      RangeCase{"OneThird", 3.0f, 0.0f, 1.0f, 1.0f, 1.0f / 3.0f, 33},
                      RangeCase{"MinimumAboveZeroHalfway", 200.0f, 100.0f, 150.0f, 150.0f, 0.5f, 50},
                      RangeCase{"MinimumAboveZeroAtTheMinimum", 200.0f, 100.0f, 100.0f, 100.0f, 0.0f, 0},
                      RangeCase{"MinimumAboveZeroBelowIt", 200.0f, 100.0f, 50.0f, 100.0f, 0.0f, 0},
                      RangeCase{"MinimumAboveZeroAboveTheMaximum", 200.0f, 100.0f, 250.0f, 200.0f, 1.0f, 100},
                      RangeCase{"NegativeRange", 0.0f, -100.0f, -25.0f, -25.0f, 0.75f, 75},
                      RangeCase{"BoundsSwappedLeaveAnEmptyRange", 10.0f, 50.0f, 30.0f, 50.0f, 0.0f, 0},
                      RangeCase{"EmptyRange", 50.0f, 50.0f, 50.0f, 50.0f, 0.0f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PercentageTest, StartsAtZero)
{
    Percentage* percentage = Percentage::create();

    EXPECT_EQ(percentage->getMaxValue(), 0.0f);
    EXPECT_EQ(percentage->getMinValue(), 0.0f);
    EXPECT_EQ(percentage->getCurrentValue(), 0.0f);
    EXPECT_EQ(percentage->getRate(), 0.0f);
    EXPECT_EQ(percentage->getPercentValue(), 0);
    engine::AutoreleasePool::getInstance().clear();
}

TEST(PercentageTest, ValueThatIsNotANumberCountsAsTheMinimum)
{
    Percentage* percentage = Percentage::create();
    percentage->setupValues(200.0f, 100.0f, 150.0f);

    // Ordinary comparisons with NaN are false, so it could slip through a plain limit check. The
    // range starts at 100 to tell the minimum from a bare zero.
    percentage->updateCurrentValue(std::numeric_limits<float>::quiet_NaN());

    EXPECT_EQ(percentage->getCurrentValue(), 100.0f);
    EXPECT_EQ(percentage->getRate(), 0.0f);
    EXPECT_EQ(percentage->getPercentValue(), 0);
    engine::AutoreleasePool::getInstance().clear();
}

TEST(PercentageTest, BoundSettersTakeEffectAtTheNextUpdate)
{
    Percentage* percentage = Percentage::create();
    percentage->setupValues(100.0f, 0.0f, 80.0f);

    // Setting a bound alone leaves the old rate of 80 / 100 standing. Only updateRate() brings it
    // to 80 / 200 = 0.4.
    percentage->setMaxValue(200.0f);
    EXPECT_FLOAT_EQ(percentage->getRate(), 0.8f);
    percentage->updateRate();
    EXPECT_FLOAT_EQ(percentage->getRate(), 0.4f);
    percentage->setMinValue(40.0f);
    // The new minimum of 40 now counts: 20 is lifted to 40, which lies at the bottom of 40 to 200.
    percentage->updateCurrentValue(20.0f);
    EXPECT_FLOAT_EQ(percentage->getCurrentValue(), 40.0f);
    EXPECT_FLOAT_EQ(percentage->getRate(), 0.0f);
    engine::AutoreleasePool::getInstance().clear();
}

// A gauge that counts the redraws its base asks for.
class CountingBar : public BarLayer {
public:
    ENGINE_CREATE_FUNC(CountingBar)

    void updateCurrentValue(float value) override
    {
        // The base runs first, so what is recorded is the value after limiting, not the argument.
        BarLayer::updateCurrentValue(value);
        drawn.push_back(getCurrentValue());
    }

    std::vector<float> drawn;
};

TEST(BarLayerTest, SetupRedrawsThroughTheSubclass)
{
    engine::Director::resetForTests();
    CountingBar* bar = CountingBar::create();

    // Set-up must reach the override, otherwise the list would hold only the 30 of the second
    // call. The 120 is recorded as 100.
    bar->setupValues(100.0f, 0.0f, 120.0f);
    bar->updateCurrentValue(30.0f);

    EXPECT_EQ(bar->drawn, (std::vector<float>{100.0f, 30.0f}));
    EXPECT_EQ(bar->getMaxPreferredSize().width, 0.0f);
    bar->setBarSize(engine::Size(50.0f, 5.0f));
    EXPECT_EQ(bar->getMaxPreferredSize().width, 0.0f);
    engine::AutoreleasePool::getInstance().clear();
    engine::Director::resetForTests();
}

} // namespace
