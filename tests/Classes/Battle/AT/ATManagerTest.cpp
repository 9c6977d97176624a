/*
 * Checks how ATManager turns frame time into whole progress units, keeps the play mode across
 * actions and queues the characters waiting to act. With the agility 50 rate of 0.045 s a unit,
 * updateAT doubles the frame time, adds the carry of earlier frames, pays out whole units and
 * carries the rest on. The parameterized suites feed it one frame or thousands, while plain tests
 * drive the mode switches and the stand-by list. The arithmetic is also checked through static
 * functions that need no manager. The fixture gives each test its own manager, but the director's
 * animation interval is shared by the whole process.
 */
#include "Battle/AT/ATManager.h"

#include "Core/Timer/StopWatch.h"
#include "support/FrameDriver.h"

#include "engine/director/Director.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace {

class ATManagerTest : public ::testing::Test {
protected:
    // The interval matters to updateAT, which counts a frame of ten intervals or more as a single
    // interval. Setting it here keeps a value left by another test from moving that limit.
    void SetUp() override { engine::Director::getInstance()->setAnimationInterval(1.0 / 60.0); }

    // Created when the fixture is constructed, so before SetUp runs; the interval must therefore
    // be read when a frame is counted, not when the manager is made.
    engine::RefPtr<ATManager> _manager = ATManager::create();
};

TEST_F(ATManagerTest, StartsNormalWithNothingProgressedAndAnIdleWatch)
{
    ASSERT_NE(_manager.get(), nullptr);
    EXPECT_EQ(_manager->getProgressMode(), ATManager::AT_MODE_NORMAL);
    EXPECT_FALSE(_manager->isStop());
    EXPECT_EQ(_manager->getTotalProgressWait(), 0.0);
    EXPECT_EQ(_manager->getCarryOverAT(), 0.0f);
    // On an empty list the getter answers with the marker constant, so a caller has to compare
    // against it before using the number as a character.
    EXPECT_EQ(_manager->getStandByCharacterNumber(), ATManager::STANDBY_CHARACTER_NUMBER_EMPTY);
    ASSERT_NE(_manager->getStopWatch(), nullptr);
    EXPECT_EQ(_manager->getStopWatch()->getTime(), 0.0f);
}

// ---- one frame ---------------------------------------------------------------------------------

struct FrameCase {
    const char* name;
    float dt;
    float carryBefore; // AT seconds left from earlier frames, made by a first frame
    // Frame time after the speed factor of 2 and the stall rule, without the carry: 0.05 s gives
    // 0.1 s.
    float elapsedAT;
    float units;
    float carryAfter;
};

class ATManagerFrameTest : public ATManagerTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(ATManagerFrameTest, TurnsTheFrameIntoWholeUnitsAndCarriesTheRest)
{
    const FrameCase& c = GetParam();
    // The carry cannot be set from here, so a first frame of half its size produces it. This works
    // only for a carry below 0.045 s, since a larger one would be paid out as a unit at once.
    if (c.carryBefore > 0.0f) {
        // 0.02 s of frame time is 0.04 s of AT: no whole unit, all of it carried.
        _manager->updateAT(c.carryBefore / 2.0f);
        ASSERT_FLOAT_EQ(_manager->getCarryOverAT(), c.carryBefore);
    }
    // Taken after the preparing frame, so the difference below belongs to the tested frame alone.
    const double totalBefore = _manager->getTotalProgressWait();
    _manager->updateAT(c.dt);
    EXPECT_FLOAT_EQ(_manager->getProgressSpeed(), 2.0f);
    EXPECT_NEAR(_manager->getElapsedAT(), c.elapsedAT, 1e-6);
    // Exact comparison is possible because units are whole numbers; the times around it go through
    // float rounding and need a tolerance.
    EXPECT_EQ(_manager->getCurrentProgressWait(), c.units);
    EXPECT_EQ(_manager->getTotalProgressWait() - totalBefore, static_cast<double>(c.units));
    EXPECT_NEAR(_manager->getCarryOverAT(), c.carryAfter, 1e-6);
}

// Kept in float like the frame time itself, so that 10 × kInterval lands on the stall limit and
// the next smaller float falls just under it.
const float kInterval = 1.0f / 60.0f;

// With a carry of 0.04 s, one interval adds 0.0333 s; the sum of 0.0733 s pays one unit and leaves
// 0.0283 s. Just under ten intervals the frame still counts in full: 0.3333 s holds 7 units of
// 0.045 s and leaves about 0.0183 s. At ten intervals it shrinks to 0.0333 s, which pays nothing.
INSTANTIATE_TEST_SUITE_P(
    Frames, ATManagerFrameTest,
    ::testing::Values(
        FrameCase{"ExactlyTwoUnits", 0.045f, 0.0f, 0.09f, 2.0f, 0.0f},
        FrameCase{"TwoUnitsAndAHundredth", 0.05f, 0.0f, 0.1f, 2.0f, 0.01f},
        FrameCase{"BinaryExactSixteenth", 0.0625f, 0.0f, 0.125f, 2.0f, 0.035f},
        FrameCase{"OneSixtiethIsNoWholeUnit", kInterval, 0.0f, 2.0f * kInterval, 0.0f, 2.0f * kInterval},
        FrameCase{"CarryCompletesAUnit", kInterval, 0.04f, 2.0f * kInterval, 1.0f, 0.04f + 2.0f * kInterval - 0.045f},
        FrameCase{"ZeroFrameKeepsTheCarry", 0.0f, 0.04f, 0.0f, 0.0f, 0.04f},
        FrameCase{"NegativeFrameLowersTheCarry", -0.01f, 0.04f, -0.02f, 0.0f, 0.02f},
        FrameCase{"TenIntervalsCountAsOne", 10.0f * kInterval, 0.0f, 2.0f * kInterval, 0.0f, 2.0f * kInterval},
        FrameCase{"JustBelowTenIntervalsIsUsed", std::nextafter(10.0f * kInterval, 0.0f), 0.0f,
                  2.0f * std::nextafter(10.0f * kInterval, 0.0f), 7.0f,
                  2.0f * std::nextafter(10.0f * kInterval, 0.0f) - 7.0f * 0.045f},
        FrameCase{"AnInfiniteStallIsOneInterval", std::numeric_limits<float>::infinity(), 0.0f, 2.0f * kInterval, 0.0f,
                  2.0f * kInterval}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

// ---- many frames ---------------------------------------------------------------------------------

struct RunCase {
    const char* name;
    float step;
    int frames;
    double units; // floor(2 × step × frames / 0.045)
};

class ATManagerRunTest : public ATManagerTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(ATManagerRunTest, FramesAddUpToTheWholeUnitsOfTheirTotalTime)
{
    const RunCase& c = GetParam();
    // Equal steps seldom end on a unit, so the sum is right only if each frame hands its rest to
    // the next. One second at 1/60 s is 2 s of AT, or 44.44 units: 44 are paid and 0.02 s stays.
    // Dropping the rest would pay nothing at all, as a single step is worth just 0.0333 s.
    for (int i = 0; i < c.frames; ++i) {
        _manager->updateAT(c.step);
    }
    EXPECT_EQ(_manager->getTotalProgressWait(), c.units);
    // The tolerance is wider than in the single-frame suite because rounding adds up over as many
    // as 3600 frames.
    const double left = 2.0 * c.step * c.frames - c.units * 0.045;
    EXPECT_NEAR(_manager->getCarryOverAT(), left, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ATManagerRunTest,
    ::testing::Values(RunCase{"OneSecondAtOneSixtieth", testsupport::FrameDriver::kDefaultStep, 60, 44.0},
                      RunCase{"TenSecondsAtOneSixtieth", testsupport::FrameDriver::kDefaultStep, 600, 444.0},
                      RunCase{"OneSecondAtBinaryExactSteps", 1.0f / 64.0f, 64, 44.0},
                      RunCase{"OneMinuteAtOneSixtieth", testsupport::FrameDriver::kDefaultStep, 3600, 2666.0}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

// ---- the total -----------------------------------------------------------------------------------

TEST_F(ATManagerTest, TheTotalIsKeptAboveZeroAndAnInfiniteOneIsMarked)
{
    // Negative totals are raised to 0, while infinity is stored as the marker -999. That marker is
    // the one negative value in the kept column, so it cannot be mistaken for a real total.
    const struct {
        double set;
        double kept;
    } cases[] = {{1234.5, 1234.5}, {0.0, 0.0}, {-3.0, 0.0}, {std::numeric_limits<double>::infinity(), -999.0}};
    for (const auto& c : cases) {
        _manager->setTotalProgressWait(c.set);
        EXPECT_EQ(_manager->getTotalProgressWait(), c.kept) << c.set;
    }
}

TEST_F(ATManagerTest, SetupForStartClearsTheCountersAndTheKeptMode)
{
    // inAction stores the fast mode for later and stops the progress. After setupForStart that
    // stored mode must be gone too, which only shows through a later stop and finishAction: they
    // have to end in normal, not in fast.
    _manager->playOnFast();
    _manager->inAction();
    _manager->updateAT(0.05f);
    _manager->setupForStart();
    EXPECT_EQ(_manager->getProgressMode(), ATManager::AT_MODE_NORMAL);
    EXPECT_EQ(_manager->getTotalProgressWait(), 0.0);
    EXPECT_EQ(_manager->getCarryOverAT(), 0.0f);
    EXPECT_EQ(_manager->getCurrentProgressWait(), 0.0f);
    _manager->stop();
    _manager->finishAction();
    EXPECT_EQ(_manager->getProgressMode(), ATManager::AT_MODE_NORMAL);
}

// ---- arithmetic ----------------------------------------------------------------------------------

TEST(ATManagerArithmeticTest, SecondsPerUnitByAgility)
{
    // The rows fit |140 - agility| × 0.0005 s: 50 gives 90 × 0.0005 = 0.045, and 190 gives 0.025
    // on the far side. At 140 the product would be zero, which cannot serve as a divisor, so the
    // result there is 0.0005.
    const struct {
        float agility;
        float seconds;
    } cases[] = {{140.0f, 0.0005f}, {50.0f, 0.045f}, {190.0f, 0.025f}, {0.0f, 0.07f}, {139.0f, 0.0005f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(ATManager::calculateATProgressSpeed(c.agility), c.seconds) << c.agility;
    }
}

TEST(ATManagerArithmeticTest, WholeUnitsInATime)
{
    // The quotient is cut down to a whole number, so 0.0449 / 0.045 gives 0. Negative times and a
    // zero speed also give 0, and a quotient too large for int stops at INT_MAX.
    const struct {
        float at;
        float speed;
        int units;
    } cases[] = {{0.09f, 0.045f, 2}, {0.1f, 0.045f, 2}, {0.0449f, 0.045f, 0},    {0.0f, 0.045f, 0},
                 {-1.0f, 0.045f, 0}, {1.0f, 0.0f, 0},   {1e30f, 1e-30f, INT_MAX}};
    for (const auto& c : cases) {
        EXPECT_EQ(ATManager::calculateProgressWait(c.at, c.speed), c.units) << c.at << " / " << c.speed;
    }
}

TEST(ATManagerArithmeticTest, PositionOnTheGaugeByWait)
{
    // Two straight pieces meet at wait 200. From 100 to 200 the figure covers 470 points, 4.7 per
    // wait, so 150 stands at 590 - 235 = 355. Beyond 200 the remaining 120 points are spread over
    // 9800 waits, so 5100 stands at 60. Below 100 the position stays at 590, but above 10000 it
    // runs on into negative values.
    const struct {
        float wait;
        float x;
    } cases[] = {{50.0f, 590.0f},      {100.0f, 590.0f}, {100.5f, 587.65f}, {150.0f, 355.0f},      {200.0f, 120.0f},
                 {200.5f, 119.99388f}, {5100.0f, 60.0f}, {10000.0f, 0.0f},  {10500.0f, -6.122449f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(ATManager::convertToPositionOnATBar(c.wait), c.x, 1e-3) << c.wait;
    }
}

// ---- modes ---------------------------------------------------------------------------------------

TEST_F(ATManagerTest, PlaySpeedOperationsSetTheirModes)
{
    // The rows share one manager, so each operation also has to replace the mode set by the row
    // before; play comes last and leads out of stop.
    const struct {
        void (ATManager::*operation)();
        ATManager::ATMode mode;
    } cases[] = {{&ATManager::playOnFast, ATManager::AT_MODE_FAST},
                 {&ATManager::playOnMegaFast, ATManager::AT_MODE_MEGA_FAST},
                 {&ATManager::playOnSlow, ATManager::AT_MODE_SLOW},
                 {&ATManager::stop, ATManager::AT_MODE_STOP},
                 {&ATManager::play, ATManager::AT_MODE_NORMAL}};
    for (const auto& c : cases) {
        (_manager.get()->*c.operation)();
        EXPECT_EQ(_manager->getProgressMode(), c.mode);
        EXPECT_EQ(_manager->isStop(), c.mode == ATManager::AT_MODE_STOP);
    }
}

TEST_F(ATManagerTest, ASecondInActionKeepsTheFirstKeptMode)
{
    _manager->playOnMegaFast();
    _manager->inAction();
    EXPECT_TRUE(_manager->isStop());
    // The mode is already stop here. If this call stored it again, finishAction would restore stop
    // and the gauge would never run on.
    _manager->inAction();
    _manager->finishAction();
    EXPECT_EQ(_manager->getProgressMode(), ATManager::AT_MODE_MEGA_FAST);
}

TEST_F(ATManagerTest, APauseDuringAnActionReturnsToTheModeBeforeTheAction)
{
    _manager->playOnSlow();
    _manager->inAction();
    // The explicit stop falls between two inAction calls and must not replace the stored slow mode
    // either.
    _manager->stop();
    _manager->inAction();
    _manager->finishAction();
    EXPECT_EQ(_manager->getProgressMode(), ATManager::AT_MODE_SLOW);
}

TEST_F(ATManagerTest, TheModeDoesNotChangeTheArithmetic)
{
    // Even when stopped, 0.05 s still yields 0.1 s of AT and so 2 units. The mode alone does not
    // hold the count back.
    _manager->stop();
    _manager->updateAT(0.05f);
    EXPECT_EQ(_manager->getCurrentProgressWait(), 2.0f);
}

// ---- stand-by list -------------------------------------------------------------------------------

TEST_F(ATManagerTest, StandByListIsFirstInFirstOutWithoutDuplicatesOrInvalidNumbers)
{
    // The second 3 is refused as a duplicate, and 0 and -2 as invalid numbers, which leaves 3 and
    // then 5.
    for (int number : {3, 3, 0, 5, -2}) {
        _manager->addStandByCharacterNumber(number);
    }
    // Reading takes the number off the list, so these calls depend on their order and cannot be
    // repeated to look at the same entry.
    EXPECT_EQ(_manager->getStandByCharacterNumber(), 3);
    EXPECT_EQ(_manager->getStandByCharacterNumber(), 5);
    EXPECT_EQ(_manager->getStandByCharacterNumber(), ATManager::STANDBY_CHARACTER_NUMBER_EMPTY);
    // A number taken may come back.
    _manager->addStandByCharacterNumber(3);
    EXPECT_EQ(_manager->getStandByCharacterNumber(), 3);
}

TEST_F(ATManagerTest, ANewWaveAndAResetEmptyTheStandByList)
{
    // Both operations are run against a list of two numbers, so removing just the front entry
    // would not pass.
    const struct {
        void (ATManager::*empty)();
    } cases[] = {{&ATManager::setupStageStart}, {&ATManager::resetStandByCharacterNumber}};
    for (const auto& c : cases) {
        _manager->addStandByCharacterNumber(11);
        _manager->addStandByCharacterNumber(2);
        (_manager.get()->*c.empty)();
        EXPECT_EQ(_manager->getStandByCharacterNumber(), ATManager::STANDBY_CHARACTER_NUMBER_EMPTY);
    }
}

} // namespace
