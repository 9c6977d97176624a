/*
 * Checks a countdown that is given a limit and a starting value and loses time with each update.
 * It is finished once the value drops below zero, and unset before a start and after a cancel.
 */
#include "Core/Timer/TimeCounter.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

namespace {

class TimeCounterTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::getInstance().clear(); }

    // The reference keeps the counter alive when TearDown clears the pool.
    engine::RefPtr<TimeCounter> _counter = TimeCounter::create();
};

TEST_F(TimeCounterTest, StartsUnset)
{
    EXPECT_FALSE(_counter->isEnabled());
    EXPECT_FALSE(_counter->isFinished());
    EXPECT_EQ(_counter->getSecNow(), TimeCounter::TIME_INVALID);
    EXPECT_EQ(_counter->getSecLimit(), TimeCounter::TIME_INVALID);
    // An update on an unset counter must leave the marker value alone and not count down from it.
    _counter->update(1.0f);
    EXPECT_EQ(_counter->getSecNow(), TimeCounter::TIME_INVALID);
}

TEST_F(TimeCounterTest, FinishesAfterPassingZeroAndStaysFinished)
{
    _counter->start(60.0f, 60.0f);
    ASSERT_TRUE(_counter->isEnabled());
    // 120 updates of 0.5 bring 60 down to exactly 0, which the last pass still sees as unfinished;
    // its own update, the 121st, goes below zero.
    for (int i = 0; i < 121; ++i) {
        EXPECT_FALSE(_counter->isFinished()) << i;
        _counter->update(0.5f);
    }
    // 60.5 seconds have passed.
    EXPECT_TRUE(_counter->isFinished());
    // The value is set to -1 on finishing, not left at the -0.5 that the subtraction gives.
    EXPECT_EQ(_counter->getSecNow(), -1.0f);
    _counter->update(0.5f);
    EXPECT_TRUE(_counter->isFinished());
    EXPECT_EQ(_counter->getSecLimit(), 60.0f);
}

TEST_F(TimeCounterTest, ReachingZeroExactlyIsNotFinished)
{
    _counter->start(10.0f, 1.0f);
    _counter->update(1.0f);
    EXPECT_EQ(_counter->getSecNow(), 0.0f);
    EXPECT_FALSE(_counter->isFinished());
}

TEST_F(TimeCounterTest, IgnoresANonPositiveLimitOrAnUnsetStart)
{
    // The limit comes first and the starting value second; a start with either one unusable leaves
    // the counter unset.
    _counter->start(0.0f, 10.0f);
    EXPECT_FALSE(_counter->isEnabled());
    _counter->start(-5.0f, 10.0f);
    EXPECT_FALSE(_counter->isEnabled());
    _counter->start(10.0f, TimeCounter::TIME_INVALID);
    EXPECT_FALSE(_counter->isEnabled());
}

TEST_F(TimeCounterTest, CancelUnsetsBoth)
{
    _counter->start(30.0f, 20.0f);
    _counter->cancel();
    EXPECT_FALSE(_counter->isEnabled());
    EXPECT_EQ(_counter->getSecNow(), TimeCounter::TIME_INVALID);
    EXPECT_EQ(_counter->getSecLimit(), TimeCounter::TIME_INVALID);
}

} // namespace
