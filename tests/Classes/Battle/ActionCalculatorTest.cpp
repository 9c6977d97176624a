/*
 * Checks the plain arithmetic behind the battle's movements: the way between two points with an
 * optional offset, distance, angle and the duration of a dash or jump. The functions are static
 * and the geometric ones depend on their arguments alone. The durations also read the visible
 * width from the shared Director, so their tests reset it before and after.
 */
#include "Battle/ActionCalculator.h"

#include "engine/director/Director.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using engine::Vec2;

struct OffsetCase {
    const char* name;
    Vec2 from;
    Vec2 to;
    Vec2 offset;
    Vec2 expected;
};

// GoogleTest prints the parameter of a failing case through this operator, so the case shows by
// its name.
std::ostream& operator<<(std::ostream& out, const OffsetCase& c)
{
    return out << c.name;
}

class ActionCalculatorOffsetTest : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(ActionCalculatorOffsetTest, TheOffsetTurnsWithTheWayOfTheMove)
{
    const OffsetCase& c = GetParam();
    Vec2 moved = ActionCalculator::differenceTwoPoints(c.from, c.to, c.offset);
    EXPECT_FLOAT_EQ(moved.x, c.expected.x);
    EXPECT_FLOAT_EQ(moved.y, c.expected.y);
}

// Each axis of the offset takes the sign of the move along that axis, and an axis without movement
// leaves it as given. Leftwards and downwards gives -60 - 10 = -70 and -20 - 5 = -25, while level
// movement keeps y at +5. A negative offset shortens the way: -400 + 60 = -340.
INSTANTIATE_TEST_SUITE_P(
    Offsets, ActionCalculatorOffsetTest,
    ::testing::Values(OffsetCase{"LeftwardsKeepsY", {100, 0}, {40, 0}, {10, 5}, {-70, 5}},
                      OffsetCase{"RightwardsUpwards", {40, 10}, {100, 30}, {10, 5}, {70, 25}},
                      OffsetCase{"LeftwardsDownwards", {100, 30}, {40, 10}, {10, 5}, {-70, -25}},
                      OffsetCase{"SamePointKeepsTheOffset", {5, 5}, {5, 5}, {-8, 3}, {-8, 3}},
                      OffsetCase{"NegativeOffsetStopsShort", {500, 200}, {100, 200}, {-60, 0}, {-340, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ActionCalculatorTest, DifferenceDistanceAndAngle)
{
    EXPECT_EQ(ActionCalculator::differenceTwoPoints({100, 0}, {40, 30}), Vec2(-60, 30));
    EXPECT_FLOAT_EQ(ActionCalculator::distanceBetweenTwoPoints({1, 2}, {4, 6}), 5.0f);
    EXPECT_FLOAT_EQ(ActionCalculator::distanceBetweenTwoPoints({4, 6}, {1, 2}), 5.0f);
    // The points count as vectors from the origin. Turning from the x axis to the y axis is a
    // quarter turn, acos(0), and swapping the arguments flips the sign.
    EXPECT_FLOAT_EQ(ActionCalculator::angleBetweenTwoPoints({1, 0}, {0, 2}), std::acos(0.0f));
    EXPECT_FLOAT_EQ(ActionCalculator::angleBetweenTwoPoints({0, 2}, {1, 0}), -std::acos(0.0f));
}

class ActionCalculatorDurationTest : public ::testing::Test {
protected:
    // The Director is one shared object, so a frame size left by another test would change the
    // widths here, and the sizes set here would leak into later tests.
    void SetUp() override { engine::Director::resetForTests(); }
    void TearDown() override { engine::Director::resetForTests(); }
};

TEST_F(ActionCalculatorDurationTest, CrossingTheVisibleWidthTakesOneSecond)
{
    engine::Director::getInstance()->setFrameSize({960.0f, 640.0f});
    // The sign of the distance is dropped: 480 of 960 points take half a second in either
    // direction.
    EXPECT_FLOAT_EQ(ActionCalculator::durationOfCharacterDashByDistance(-480.0f), 0.5f);
    EXPECT_FLOAT_EQ(ActionCalculator::durationOfCharacterDashByDistance(960.0f), 1.0f);
    EXPECT_FLOAT_EQ(ActionCalculator::durationOfCharacterJumpByDistance(-240.0f), 0.25f);
    EXPECT_FLOAT_EQ(ActionCalculator::durationOfCharacterJumpByDistance(0.0f), 0.0f);

    // The visible width, not the frame's pixels, sets the pace.
    engine::Director::getInstance()->setFrameSize({1920.0f, 1280.0f});
    engine::Director::getInstance()->setDesignResolutionSize(640.0f, 960.0f, engine::ResolutionPolicy::FixedHeight);
    // Read back from the Director because frame, design size and policy together decide it. A
    // quarter of whatever comes out must take 0.25 s.
    float width = engine::Director::getInstance()->getVisibleSize().width;
    ASSERT_GT(width, 0.0f);
    EXPECT_FLOAT_EQ(ActionCalculator::durationOfCharacterDashByDistance(width / 4.0f), 0.25f);
}

} // namespace
