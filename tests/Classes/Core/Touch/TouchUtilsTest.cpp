/*
 * Checks the rules of TouchUtils for taps, long touches, flicks, finger counts and pinches without
 * a scene or dispatcher. Tests make touches by hand, hand them to the began and ended methods, and
 * advance a manual clock in between, so limits can be met exactly. The hold helper plays a whole
 * single touch in this way and returns it for the checks. The fixture owns utils and the touches
 * until TearDown.
 */
#include "Core/Touch/TouchUtils.h"

#include "Core/Timer/TimeMeasurer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/input/Touch.h"
#include "engine/platform/Clock.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Vec2;

namespace {

// The gesture rules on their own, with touches made by hand and the clock moved by hand.
class TouchUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come before TouchUtils is created, so that its start time and the later readings
        // are from the same clock.
        engine::Clock::setManualTime(5000.0);
        utils = TouchUtils::create();
        utils->retain();
    }
    void TearDown() override
    {
        // utils goes first because it still refers to the touches it detected; the touches are
        // released after it.
        utils->release();
        for (engine::Touch* touch : touches) {
            touch->release();
        }
        engine::AutoreleasePool::getInstance().clear();
        engine::Clock::useSystemTime();
    }

    engine::Touch* makeTouch(const Vec2& start, int id = 0)
    {
        // The reference from new belongs to the fixture, which gives it back in TearDown through
        // the touches list.
        auto* touch = new engine::Touch();
        touch->setTouchInfo(id, start);
        touches.push_back(touch);
        return touch;
    }

    // A single touch that starts at `start`, is down for `seconds` and is at `end` by then.
    engine::Touch* hold(const Vec2& start, const Vec2& end, double seconds)
    {
        engine::Touch* touch = makeTouch(start);
        utils->beganSingleTouch(touch, nullptr);
        // Time has to pass between began and ended, as the gesture checks use the time since the
        // touch began.
        engine::Clock::advance(seconds);
        // The new position is set on the touch itself and no moved call is made, so the checks
        // take the distance from the touch.
        touch->moveTo(end);
        utils->endedSingleTouch(touch, nullptr);
        return touch;
    }

    TouchUtils* utils = nullptr;
    std::vector<engine::Touch*> touches;
};

TEST_F(TouchUtilsTest, ResetRestoresTheTuningValues)
{
    // Each value is moved away from its default first, so that an equal value afterwards can only
    // come from reset.
    utils->setLongTouchSeconds(3.0);
    utils->setFlickSeconds(1.0);
    utils->setValidMoveDistanceAsFlick(Vec2(1.0f, 2.0f));
    utils->setValidMoveDistanceAsTap(5.0f);
    utils->countUpMultiTouch(3);
    utils->reset();
    EXPECT_EQ(utils->getLongTouchSeconds(), 1.0);
    // The default is a float widened to double, about 0.200000003, so comparing with the double
    // 0.2 would fail.
    EXPECT_EQ(utils->getFlickSeconds(), static_cast<double>(0.2f));
    EXPECT_EQ(utils->getValidMoveDistanceAsFlick(), Vec2(40.0f, 40.0f));
    EXPECT_EQ(utils->getValidMoveDistanceAsTap(), 20.0f);
    EXPECT_EQ(utils->getMultiTouchCount(), 0);
    EXPECT_EQ(utils->getSecondsIntervalFromSingleBegan(), 0.0);
}

struct TapCase {
    const char* label;
    double seconds;
    Vec2 end;
    bool tapped;
    bool longTouch;
};

// Gives each case its own fixture run, so the clock and utils start anew.
class TouchUtilsTapTest : public TouchUtilsTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TouchUtilsTapTest, TapAndLongTouchFollowTimeAndDistance)
{
    const TapCase& c = GetParam();
    engine::Touch* touch = hold(Vec2(100.0f, 100.0f), c.end, c.seconds);
    EXPECT_EQ(utils->isTapped(touch), c.tapped);
    EXPECT_EQ(utils->isLongTouch(), c.longTouch);
}

// The limits belong to the "no tap" side. Moving (12, 16) is a distance of exactly 20, since 144 +
// 256 = 400, and is no tap, while 19.9 still is one. In time, 0.999 seconds is a tap, and exactly
// 1.0 is a long touch instead.
INSTANTIATE_TEST_SUITE_P(
    Gestures, TouchUtilsTapTest,
    ::testing::Values(TapCase{"QuickAndStill", 0.1, Vec2(100.0f, 100.0f), true, false},
                      TapCase{"MovedJustUnderTheTapDistance", 0.1, Vec2(119.9f, 100.0f), true, false},
                      TapCase{"MovedExactlyTheTapDistance", 0.1, Vec2(112.0f, 116.0f), false, false},
                      TapCase{"JustUnderOneSecond", 0.999, Vec2(100.0f, 100.0f), true, false},
                      TapCase{"ExactlyOneSecond", 1.0, Vec2(100.0f, 100.0f), false, true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(TouchUtilsTest, IsMovedDistanceMeasuresFromTheTouchesOwnStart)
{
    engine::Touch* touch = makeTouch(Vec2(0.0f, 0.0f));
    // The distance is sqrt(9 + 16) = 5, so a limit of 5 is reached and 5.1 is not.
    touch->moveTo(Vec2(3.0f, 4.0f));
    EXPECT_TRUE(utils->isMovedDistance(touch, 5.0f));
    EXPECT_FALSE(utils->isMovedDistance(touch, 5.1f));
    // A null touch counts as not moved, even for distance 0, which an existing touch would meet.
    EXPECT_FALSE(utils->isMovedDistance(nullptr, 0.0f));
}

// A move and its duration, with the flags expected from checkFlick and from
// checkFlickOnlyOneDirection. For (50, 45) both axes pass the limit of 40, so the first sets up
// and right, while the second keeps only right because 50 is more than 45. With (45, 45) neither
// axis wins and both flags stay.
struct FlickCase {
    const char* label;
    Vec2 move;
    double seconds;
    TouchUtils::FlickStatus both;
    TouchUtils::FlickStatus oneDirection;
};

class TouchUtilsFlickTest : public TouchUtilsTest, public ::testing::WithParamInterface<FlickCase> {};

// Compares field by field, so a failure names the direction that differs.
void expectFlags(const TouchUtils::FlickStatus& actual, const TouchUtils::FlickStatus& expected)
{
    EXPECT_EQ(actual.up, expected.up);
    EXPECT_EQ(actual.down, expected.down);
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.right, expected.right);
}

TEST_P(TouchUtilsFlickTest, FlagsFollowAxesLimitsAndTime)
{
    // Limits are inclusive here: exactly 40 points is a flick, and so is a hold of 0.2 seconds. At
    // 0.25 seconds no flag is set, however far the finger went.
    const FlickCase& c = GetParam();
    Vec2 start(300.0f, 300.0f);
    engine::Touch* touch = hold(start, start + c.move, c.seconds);

    TouchUtils::FlickStatus both;
    utils->checkFlick(touch, both);
    expectFlags(both, c.both);

    // A second, empty status, since flags left from the first check would stay set and hide the
    // difference.
    TouchUtils::FlickStatus one;
    utils->checkFlickOnlyOneDirection(touch, one);
    expectFlags(one, c.oneDirection);
}

// FlickStatus fields: up, down, left, right (y points up the screen).
INSTANTIATE_TEST_SUITE_P(
    Flicks, TouchUtilsFlickTest,
    ::testing::Values(
        FlickCase{
            "RightAndUpMoreSideways", Vec2(50.0f, 45.0f), 0.1, {true, false, false, true}, {false, false, false, true}},
        FlickCase{
            "RightAndUpMoreUpwards", Vec2(45.0f, 50.0f), 0.1, {true, false, false, true}, {true, false, false, false}},
        FlickCase{"EqualKeepsBoth", Vec2(45.0f, 45.0f), 0.1, {true, false, false, true}, {true, false, false, true}},
        FlickCase{"LeftAndDown", Vec2(-60.0f, -41.0f), 0.1, {false, true, true, false}, {false, false, true, false}},
        FlickCase{"ExactlyTheLimit", Vec2(0.0f, -40.0f), 0.1, {false, true, false, false}, {false, true, false, false}},
        FlickCase{"TooShort", Vec2(39.0f, 0.0f), 0.1, {}, {}},
        FlickCase{"AtTheFlickTime", Vec2(80.0f, 0.0f), 0.2, {false, false, false, true}, {false, false, false, true}},
        FlickCase{"TooSlow", Vec2(80.0f, 80.0f), 0.25, {}, {}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(TouchUtilsTest, FlickChecksOnlySetFlags)
{
    engine::Touch* touch = hold(Vec2(0.0f, 0.0f), Vec2(100.0f, 0.0f), 0.1);
    TouchUtils::FlickStatus status;
    // Set beforehand although the finger moves right. The flag must survive, so callers have to
    // start from a cleared status.
    status.down = true;
    utils->checkFlick(touch, status);
    EXPECT_TRUE(status.down);
    EXPECT_TRUE(status.right);
    // A null touch must simply return; there is nothing to compare afterwards.
    utils->checkFlick(nullptr, status);
}

TEST_F(TouchUtilsTest, MultiTouchCountIsCappedAndFloored)
{
    std::vector<engine::Touch*> six;
    for (int i = 0; i < 6; ++i) {
        six.push_back(makeTouch(Vec2(10.0f * i, 0.0f), i));
    }
    utils->beganMultiTouch(six, nullptr);
    // The count stops at 5, but the list of detected touches keeps all six.
    EXPECT_EQ(utils->getMultiTouchCount(), 5);
    EXPECT_EQ(utils->getDetectedTouches().size(), 6u);

    utils->endedMultiTouch({six[0], six[1]}, nullptr);
    // Counts down from the capped 5, giving 3, not from the six fingers that began.
    EXPECT_EQ(utils->getMultiTouchCount(), 3);
    // Taking six from 3 would go below zero, so the count stays at 0; an empty list then changes
    // nothing.
    utils->canceledMultiTouch(six, nullptr);
    EXPECT_EQ(utils->getMultiTouchCount(), 0);
    utils->endedMultiTouch({}, nullptr);
    EXPECT_EQ(utils->getMultiTouchCount(), 0);
}

TEST_F(TouchUtilsTest, TheFirstFingerOfAMultiTouchRestartsTheClock)
{
    // Without a restart by the first finger, the interval below would read 2.0.
    engine::Clock::advance(2.0);
    utils->beganMultiTouch({makeTouch(Vec2(0.0f, 0.0f), 1)}, nullptr);
    EXPECT_EQ(utils->getSecondsIntervalFromSingleBegan(), 0.0);

    engine::Clock::advance(0.5);
    // A finger is already down, so this one leaves the start time alone and the half second
    // remains.
    utils->beganMultiTouch({makeTouch(Vec2(5.0f, 0.0f), 2)}, nullptr);
    EXPECT_DOUBLE_EQ(utils->getSecondsIntervalFromSingleBegan(), 0.5);
}

TEST_F(TouchUtilsTest, IntervalIsZeroWithoutMeasurerOrWhenTheClockWentBack)
{
    // The clock now stands three seconds before the start time, and the negative interval is
    // reported as 0.
    engine::Clock::advance(-3.0);
    EXPECT_EQ(utils->getSecondsIntervalFromSingleBegan(), 0.0);
    utils->setSingleTouchTimeMeasurer(nullptr);
    // The clock is now seven seconds past the start time, well beyond the long touch limit, so the
    // 0 and the false come from the absent measurer alone.
    engine::Clock::advance(10.0);
    EXPECT_EQ(utils->getSecondsIntervalFromSingleBegan(), 0.0);
    EXPECT_FALSE(utils->isLongTouch());
}

TEST_F(TouchUtilsTest, PinchDeltaIsTheChangeOfTheFingersDistance)
{
    engine::Touch* a = makeTouch(Vec2(100.0f, 100.0f), 1);
    engine::Touch* b = makeTouch(Vec2(200.0f, 100.0f), 2);
    a->moveTo(Vec2(90.0f, 100.0f));
    b->moveTo(Vec2(230.0f, 100.0f));
    // The fingers started 100 apart and are now 140 apart, which gives +40.
    EXPECT_FLOAT_EQ(utils->getDeltaOfTwoTouchesDistance({a, b}), 40.0f);
    a->moveTo(Vec2(100.0f, 100.0f));
    b->moveTo(Vec2(150.0f, 100.0f));
    // 50 apart after 140 gives -90. Measured from the starting points it would be -50, so the
    // previous positions are what counts.
    EXPECT_FLOAT_EQ(utils->getDeltaOfTwoTouchesDistance({a, b}), -90.0f);
    // With fewer than two touches, or a null among them, there is no distance and the result is 0.
    EXPECT_EQ(utils->getDeltaOfTwoTouchesDistance({a}), 0.0f);
    EXPECT_EQ(utils->getDeltaOfTwoTouchesDistance({a, nullptr}), 0.0f);
}

} // namespace
