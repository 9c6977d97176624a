/*
 * Checks the test helper that steps the director under a manual clock, so that game time depends
 * on the number of frames and not on the speed of the machine. Each test makes its own driver on
 * top of a scene started in SetUp, then compares clock, frame count and ticks. The last test
 * brings in a real thread, whose result arrives through a task posted to the main thread.
 */
#include "support/FrameDriver.h"
#include "engine/director/Director.h"
#include "engine/platform/Clock.h"
#include "engine/platform/MainThread.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using engine::Clock;
using engine::Director;

namespace {

class FrameDriverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Director::resetForTests();
        scene = engine::Scene::create();
        Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override { Director::resetForTests(); }

    // Whole microseconds, so that differences can be compared exactly.
    long long micros() const
    {
        timeval tv = Clock::nowTimeval();
        return static_cast<long long>(tv.tv_sec) * 1000000 + tv.tv_usec;
    }

    engine::Scene* scene = nullptr;
};

TEST_F(FrameDriverTest, FramesMoveTheClockByTheStep)
{
    testsupport::FrameDriver driver;
    EXPECT_TRUE(Clock::isManual());
    long long start = micros();
    driver.stepSeconds(1.0);
    EXPECT_EQ(driver.frameCount(), 60);
    EXPECT_EQ(micros() - start, 1000000);
    driver.stepFrames(6);
    // A frame lasts 16666.67 microseconds, yet 66 of them must add up to exactly 1100000: the
    // fraction may not be lost in each step.
    EXPECT_EQ(micros() - start, 1100000);
    EXPECT_NEAR(driver.elapsedSeconds(), 1.1, 1e-5);
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 66u);
}

TEST_F(FrameDriverTest, ATestMaySetTheClockAndTheDriverCountsOnFromThere)
{
    testsupport::FrameDriver driver(0.25f);
    driver.stepFrames(2);
    Clock::setManualTime(1428300000.0);
    driver.stepFrames(4);
    // Four frames of 0.25 s add 1000 ms to the time just set; the two earlier frames no longer
    // count.
    EXPECT_EQ(Clock::nowMilliseconds(), 1428300001000LL);
}

TEST_F(FrameDriverTest, StepUntilStopsWhenTheConditionHoldsOrABoundIsReached)
{
    testsupport::FrameDriver driver;
    int ticks = 0;
    scene->schedule([&ticks](float) { ++ticks; }, "tick");
    // The condition is looked at between frames, so stepping stops at exactly 10 ticks, well below
    // the bound of 100.
    EXPECT_TRUE(driver.stepUntil([&] { return ticks >= 10; }, 100, std::chrono::seconds(5), [] { return false; }));
    EXPECT_EQ(ticks, 10);
    EXPECT_FALSE(driver.stepUntil([] { return false; }, 20, std::chrono::seconds(5), [] { return false; }));
    // The bound of 20 frames was used up: 10 + 20 = 30.
    EXPECT_EQ(ticks, 30);
    // A condition that already holds runs no frame.
    EXPECT_TRUE(driver.stepUntil([] { return true; }));
    EXPECT_EQ(ticks, 30);
}

TEST_F(FrameDriverTest, StepUntilWaitsForAWorkerThroughPostedTasks)
{
    testsupport::FrameDriver driver;
    std::atomic<bool> replied{false};
    std::thread worker([&replied] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        // The flag is set by a task that runs inside a stepped frame, so waiting without stepping
        // would never see it.
        engine::MainThread::post([&replied] { replied = true; });
    });
    bool done = driver.stepUntil([&] { return replied.load(); }, 100000, std::chrono::seconds(10));
    // A std::thread that is still joinable when destroyed terminates the program.
    worker.join();
    EXPECT_TRUE(done);
    // The frames slept while the worker was busy, so far fewer than the frame bound ran.
    EXPECT_LT(driver.frameCount(), 10000);
}

} // namespace
