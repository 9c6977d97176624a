/*
 * Checks a clock that reads either the system time or a value set by hand, and gives it as
 * seconds, milliseconds or a timeval. The mode is static state shared by the whole process, so the
 * fixture puts the clock back on system time before and after each test. It also swaps the log
 * sink for one that collects messages, which lets a test assert that a call warned or stayed
 * quiet.
 */
#include "engine/platform/Clock.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Clock;
using engine::Log;
using engine::LogLevel;

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::useSystemTime();
        // The sink captures this, so it must not outlive the fixture; TearDown puts the previous
        // one back.
        _previousSink = Log::setSink(
            [this](LogLevel, std::string_view, std::string_view message) { _logLines.emplace_back(message); });
    }
    void TearDown() override
    {
        Log::setSink(_previousSink);
        Clock::useSystemTime();
    }

    static long long micros(const timeval& tv) { return tv.tv_sec * 1000000LL + tv.tv_usec; }
    static timeval systemNow()
    {
        timeval tv{};
        gettimeofday(&tv, nullptr);
        return tv;
    }

    std::vector<std::string> _logLines;
    engine::LogSink _previousSink;
};

struct ManualCase {
    double seconds;
    long long milliseconds;
    long long tvSec;
    long long tvUsec;
};

TEST_F(ClockTest, ManualTimeReadsTheSameInEveryForm)
{
    // Milliseconds drop the rest instead of rounding up: .999999 s reads as 999 ms, and 0.0005 s
    // as 0 ms but 500 us. Before zero the timeval keeps tv_usec non-negative, so -0.5 is -1 s plus
    // 500000 us.
    const std::vector<ManualCase> cases = {
        {1700000000.0, 1700000000000LL, 1700000000, 0},
        {1700000000.123456, 1700000000123LL, 1700000000, 123456},
        {1700000000.999999, 1700000000999LL, 1700000000, 999999},
        {0.0005, 0, 0, 500},
        {-0.5, -500, -1, 500000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        Clock::setManualTime(c.seconds);
        EXPECT_TRUE(Clock::isManual());
        EXPECT_EQ(Clock::nowSeconds(), c.seconds);
        EXPECT_EQ(Clock::nowMilliseconds(), c.milliseconds);
        timeval tv = Clock::nowTimeval();
        EXPECT_EQ(tv.tv_sec, c.tvSec);
        EXPECT_EQ(tv.tv_usec, c.tvUsec);
    }
}

TEST_F(ClockTest, ManualClockMovesOnlyWhenAdvanced)
{
    Clock::setManualTime(1000.0);
    EXPECT_EQ(Clock::nowSeconds(), 1000.0);
    EXPECT_EQ(Clock::nowSeconds(), 1000.0);
    for (int frame = 0; frame < 60; ++frame) {
        Clock::advance(1.0 / 60.0);
    }
    // Sixty additions of 1.0 / 60.0 gather rounding error, hence the tolerance; the millisecond
    // reading must still come out exact.
    EXPECT_NEAR(Clock::nowSeconds(), 1001.0, 1e-9);
    EXPECT_EQ(Clock::nowMilliseconds(), 1001000);
    Clock::advance(-259200.0);
    EXPECT_NEAR(Clock::nowSeconds(), 1001.0 - 259200.0, 1e-9);
    EXPECT_TRUE(_logLines.empty());
}

TEST_F(ClockTest, SystemTimeFollowsTheSystemClock)
{
    Clock::setManualTime(5.0);
    Clock::useSystemTime();
    EXPECT_FALSE(Clock::isManual());

    timeval before = systemNow();
    timeval mine = Clock::nowTimeval();
    double seconds = Clock::nowSeconds();
    long long ms = Clock::nowMilliseconds();
    timeval after = systemNow();

    EXPECT_LE(micros(before), micros(mine));
    EXPECT_LE(micros(mine), micros(after));
    // tv_sec lacks the fraction, so the upper bound needs a whole second more.
    EXPECT_GE(seconds, before.tv_sec);
    EXPECT_LE(seconds, after.tv_sec + 1.0);
    EXPECT_GE(ms, micros(before) / 1000);
    EXPECT_LE(ms, micros(after) / 1000);
}

TEST_F(ClockTest, AdvancingTheSystemClockIsIgnoredWithOneWarning)
{
    timeval before = systemNow();
    Clock::advance(3600.0);
    Clock::advance(3600.0);
    timeval mine = Clock::nowTimeval();
    timeval after = systemNow();
    EXPECT_LE(micros(before), micros(mine));
    EXPECT_LE(micros(mine), micros(after));
    EXPECT_EQ(_logLines.size(), 1u);
}

} // namespace
