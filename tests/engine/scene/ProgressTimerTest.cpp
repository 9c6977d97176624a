/*
 * Checks a progress timer's starting state, the limits of its percentage and the rect it shows as
 * a bar. Timers come from timerOf, which cuts a sprite of a chosen size out of sheet.png, so the
 * expected rects follow from that size. The tests change a timer through its setters and read the
 * result back through its getters, without drawing.
 */
#include "engine/scene/ProgressTimer.h"

#include "KindsFixture.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::ProgressTimer;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::Vec2;

class ProgressTimerTest : public kinds::KindsTest {
protected:
    // Gives null when the sprite can't be made, so a test asserts on the timer before using it.
    static ProgressTimer* timerOf(const Size& size)
    {
        Sprite* sprite = Sprite::create("sheet.png", Rect(Vec2(0, 0), size));
        return sprite ? ProgressTimer::create(sprite) : nullptr;
    }
};

TEST_F(ProgressTimerTest, StartsRadialAtZeroWithTheSpritesSize)
{
    ProgressTimer* timer = timerOf(Size(40, 20));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->getType(), ProgressTimer::Type::RADIAL);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 0);
    EXPECT_EQ(timer->getContentSize(), Size(40, 20));
    EXPECT_EQ(timer->getMidpoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(timer->getBarChangeRate(), Vec2(1, 1));
    EXPECT_FALSE(timer->isReverseDirection());
    // The whole 40 x 20 although the percentage is 0: a radial timer's bar rect is not cut down.
    EXPECT_EQ(timer->getBarRect(), Rect(0, 0, 40, 20));
    EXPECT_EQ(timer->getDumpExtra(), " type=radial percentage=0");

    const std::size_t before = logCount();
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
    EXPECT_EQ(logCount(), before + 1);
}

TEST_F(ProgressTimerTest, PercentageStaysWithinZeroToAHundred)
{
    ProgressTimer* timer = timerOf(Size(10, 10));
    ASSERT_NE(timer, nullptr);
    const std::vector<std::pair<float, float>> cases = {{42.5f, 42.5f}, {-5, 0}, {150, 100}, {100, 100}, {0, 0}};
    for (const auto& [given, kept] : cases) {
        timer->setPercentage(given);
        EXPECT_FLOAT_EQ(timer->getPercentage(), kept) << given;
    }
}

// On an axis with rate 1 the shown length is the percentage of the size, and the midpoint splits
// what is left over: right to left at 25 gives width 10 and x = 1 * (40 - 10) = 30, from the
// middle at 50 gives width 20 and x = 0.5 * (40 - 20) = 10. An axis with rate 0 keeps its full
// length.
TEST_F(ProgressTimerTest, ABarGrowsFromItsMidpointAlongTheChangingAxes)
{
    struct Case {
        const char* what;
        Vec2 midpoint;
        Vec2 rate;
        float percentage;
        Rect shown;
    };
    const std::vector<Case> cases = {
        {"left to right", Vec2(0, 0.5f), Vec2(1, 0), 25, Rect(0, 0, 10, 20)},
        {"right to left", Vec2(1, 0.5f), Vec2(1, 0), 25, Rect(30, 0, 10, 20)},
        {"from the middle", Vec2(0.5f, 0.5f), Vec2(1, 0), 50, Rect(10, 0, 20, 20)},
        {"bottom to top", Vec2(0.5f, 0), Vec2(0, 1), 75, Rect(0, 0, 40, 15)},
        {"both axes", Vec2(0, 0), Vec2(1, 1), 50, Rect(0, 0, 20, 10)},
        {"empty", Vec2(0, 0), Vec2(1, 0), 0, Rect(0, 0, 0, 20)},
        {"full", Vec2(0, 0), Vec2(1, 0), 100, Rect(0, 0, 40, 20)},
    };
    ProgressTimer* timer = timerOf(Size(40, 20));
    ASSERT_NE(timer, nullptr);
    timer->setType(ProgressTimer::Type::BAR);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(c.percentage);
        const Rect shown = timer->getBarRect();
        EXPECT_FLOAT_EQ(shown.origin.x, c.shown.origin.x);
        EXPECT_FLOAT_EQ(shown.origin.y, c.shown.origin.y);
        EXPECT_FLOAT_EQ(shown.size.width, c.shown.size.width);
        EXPECT_FLOAT_EQ(shown.size.height, c.shown.size.height);
    }
    // Each component is clamped by itself: -1 becomes 0 and 2 becomes 1.
    timer->setMidpoint(Vec2(-1, 2));
    EXPECT_EQ(timer->getMidpoint(), Vec2(0, 1));
}

} // namespace
