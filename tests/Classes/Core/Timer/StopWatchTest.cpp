/*
 * Checks a stop watch that gathers time from the scheduler's frame updates, and the text forms of
 * a time. The tests drive frames by hand at a fixed step and compare the gathered time exactly.
 * Starting schedules the watch with the director's scheduler, while stopping or destroying it
 * takes it off again. The fixture resets the director around each test so that no scheduled watch
 * carries over.
 */
#include "Core/Timer/StopWatch.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/platform/Clock.h"
#include "support/FrameDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// 1/4 s frames add up exactly in a float.
constexpr float kStep = 0.25f;

class StopWatchTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Director::resetForTests(); }
    void TearDown() override
    {
        engine::Director::resetForTests();
        engine::AutoreleasePool::getInstance().clear();
        engine::Clock::useSystemTime();
    }

    testsupport::FrameDriver _driver{kStep};
};

TEST_F(StopWatchTest, CountsFramesOnlyWhileRunning)
{
    engine::RefPtr<StopWatch> watch = StopWatch::create(true);
    EXPECT_FALSE(watch->isRunning());
    _driver.stepFrames(4);
    EXPECT_EQ(watch->getTime(), 0.0f);

    watch->start();
    EXPECT_TRUE(watch->isRunning());
    _driver.stepFrames(4);
    EXPECT_EQ(watch->getTime(), 1.0f);

    // The ten paused frames, 2.5 seconds, are lost and not made up on resume: 4 + 2 counted frames
    // of 0.25 give 1.5.
    watch->pause();
    _driver.stepFrames(10);
    EXPECT_EQ(watch->getTime(), 1.0f);
    watch->resume();
    _driver.stepFrames(2);
    EXPECT_EQ(watch->getTime(), 1.5f);
    EXPECT_EQ(watch->getSecondByFloor(), 1);
}

TEST_F(StopWatchTest, StopUnschedulesAndResumeThenCountsNothing)
{
    engine::RefPtr<StopWatch> watch = StopWatch::create(true);
    watch->start();
    _driver.stepFrames(2);
    watch->stop();
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isUpdateScheduled(watch.get()));
    // Resume only lifts a pause and does not schedule again, so the time stays at the two frames
    // counted before the stop.
    watch->resume();
    _driver.stepFrames(4);
    EXPECT_EQ(watch->getTime(), 0.5f);
}

TEST_F(StopWatchTest, DestroyingARunningWatchUnschedulesIt)
{
    auto* watch = StopWatch::create(true);
    // After this retain the pool and the test each hold a reference. Clearing the pool leaves the
    // test's own, so the release below destroys the watch, provided that the scheduler holds no
    // reference to it.
    watch->retain();
    watch->start();
    engine::AutoreleasePool::getInstance().clear();
    // Only the address is kept, as a key to ask the scheduler with; the object behind it is gone
    // by then.
    void* target = watch;
    watch->release();
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isUpdateScheduled(target));
    // A stale entry would be called on freed memory in these frames.
    _driver.stepFrames(2);
}

TEST_F(StopWatchTest, ScaledWatchFollowsTheTimeScaleAndUnscaledDoesNot)
{
    engine::RefPtr<StopWatch> scaled = StopWatch::create(true);
    engine::RefPtr<StopWatch> unscaled = StopWatch::create(false);
    scaled->start();
    unscaled->start();
    // Four frames make one real second, which the scaled watch counts as two.
    engine::Director::getInstance()->getScheduler()->setTimeScale(2.0f);
    _driver.stepFrames(4);
    EXPECT_EQ(scaled->getTime(), 2.0f);
    EXPECT_EQ(unscaled->getTime(), 1.0f);
}

TEST_F(StopWatchTest, ResetAndSetTime)
{
    engine::RefPtr<StopWatch> watch = StopWatch::create(false);
    watch->setTimeBySec(125.75f);
    EXPECT_EQ(watch->getSecondByFloor(), 125);
    watch->reset();
    EXPECT_EQ(watch->getTime(), 0.0f);
}

struct TextCase {
    float seconds;
    std::string text;
    std::string milli;
};

TEST(StopWatchTextTest, FormatsMinutesSecondsAndHundredths)
{
    // A negative time shows as zero. Seconds are cut and not rounded, so 59.99 stays at 00:59, and
    // 3725 is 62 x 60 + 5, hence 62:05.
    const std::vector<TextCase> cases = {
        {0.0f, "00:00", "00:00.00"},
        {-3.0f, "00:00", "00:00.00"},
        {59.99f, "00:59", "00:59.99"},
        {60.0f, "01:00", "01:00.00"},
        {61.5f, "01:01", "01:01.50"},
        {0.25f, "00:00", "00:00.25"},
        {3599.0f, "59:59", "59:59.00"},
        // Minutes are not cut at an hour.
        {3725.0f, "62:05", "62:05.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StopWatch::getTimeString(c.seconds), c.text) << c.seconds;
        EXPECT_EQ(StopWatch::getTimeStringInMilli(c.seconds), c.milli) << c.seconds;
    }
}

} // namespace
