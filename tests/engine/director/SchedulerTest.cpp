/*
 * Checks the scheduler twice: alone, with hand-made time steps, and through nodes on a running
 * scene. The first group covers order, timer arithmetic, changes made from inside callbacks,
 * pausing and refused arguments. The second group steps the director with the frame driver and
 * checks that nodes, actions and touches see the same time. A timer is identified by its target's
 * address together with a key, which is why plain integers can serve as targets.
 */
#include "engine/director/Scheduler.h"
#include "engine/actions/MoveBy.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/FrameDriver.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Director;
using engine::kRepeatForever;
using engine::Scheduler;

namespace {

// The step used for most hand-driven updates; the frame numbers expected below assume 60 frames
// per second.
constexpr float kDt = 1.0f / 60.0f;

// A scheduler of its own, stepped by hand.
class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override { Director::resetForTests(); }
    void TearDown() override
    {
        // Gives up the reference that came from new; the director has no part in this scheduler.
        scheduler->release();
        Director::resetForTests();
    }

    // Runs frames and returns the 1-based frame numbers at which `count` grew.
    std::vector<int> framesWhen(const int& count, int frames)
    {
        std::vector<int> hits;
        for (int frame = 1; frame <= frames; ++frame) {
            int before = count;
            scheduler->update(kDt);
            // Adds the frame once for each firing, so a timer that fires three times in frame 1
            // yields 1, 1, 1. The callback must increment the very variable passed as count.
            for (int i = before; i < count; ++i) {
                hits.push_back(frame);
            }
        }
        return hits;
    }

    Scheduler* scheduler = new Scheduler();
    int target = 0; // any address serves as a target that is not a node
};

// Lower priorities run first, equal ones in the order they were scheduled, and timers after all
// the updates. The entries are added out of order so that insertion order alone can't pass.
TEST_F(SchedulerTest, UpdatesRunInPriorityOrderThenTimers)
{
    std::vector<std::string> order;
    int a = 0, b = 0, c = 0, d = 0;
    scheduler->scheduleUpdate([&](float) { order.push_back("p5"); }, &a, 5, false);
    scheduler->scheduleUpdate([&](float) { order.push_back("p-3"); }, &b, -3, false);
    scheduler->scheduleUpdate([&](float) { order.push_back("p0 first"); }, &c, 0, false);
    scheduler->scheduleUpdate([&](float) { order.push_back("p0 second"); }, &d, 0, false);
    scheduler->schedule([&](float) { order.push_back("timer"); }, &target, 0.0f, kRepeatForever, 0.0f, false, "t");
    scheduler->update(kDt);
    EXPECT_EQ(order, (std::vector<std::string>{"p-3", "p0 first", "p0 second", "p5", "timer"}));
}

// A timer's settings, with the frames at which it must fire. The repeat value counts the firings
// after the first, so 2 means three in all.
struct TimerCase {
    const char* label;
    float interval;
    unsigned int repeat;
    float delay;
    int frames;
    std::vector<int> expectedFrames;
};

class SchedulerTimerTest : public SchedulerTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(SchedulerTimerTest, FiresAtTheRightFrames)
{
    const TimerCase& c = GetParam();
    int count = 0;
    scheduler->schedule([&count](float) { ++count; }, &target, c.interval, c.repeat, c.delay, false, "timer");
    EXPECT_EQ(framesWhen(count, c.frames), c.expectedFrames);
}

// At 60 frames per second, 0.5 s is 30 frames. A delay takes the place of the first interval:
// delay 1.0 with interval 0.5 fires at 60, then 90 and 120. A delay of 0.05 s is 3 frames, so that
// timer fires at 3, 4 and 5. With an interval of 5 ms, a frame of 16.67 ms holds three firings and
// carries 1.67 ms over; the next frame fires three more, which uses up 1 + 5 firings.
INSTANTIATE_TEST_SUITE_P(
    Timers, SchedulerTimerTest,
    ::testing::Values(TimerCase{"EveryFrame", 0.0f, kRepeatForever, 0.0f, 4, {1, 2, 3, 4}},
                      TimerCase{"HalfSecond", 0.5f, kRepeatForever, 0.0f, 120, {30, 60, 90, 120}},
                      TimerCase{"RepeatTwice", 0.25f, 2, 0.0f, 120, {15, 30, 45}},
                      TimerCase{"DelayThenInterval", 0.5f, kRepeatForever, 1.0f, 120, {60, 90, 120}},
                      TimerCase{"OnceAfterOneSecond", 0.0f, 0, 1.0f, 120, {60}},
                      TimerCase{"DelayThenEveryFrame", 0.0f, 2, 0.05f, 10, {3, 4, 5}},
                      TimerCase{"IntervalShorterThanAFrameCatchesUp", 0.005f, 5, 0.0f, 2, {1, 1, 1, 2, 2, 2}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SchedulerTest, CallbackGetsTheIntervalOrTheFrameTime)
{
    std::vector<float> seen;
    // With interval 0 the callback receives the frame's own time. Repeat 1 allows two calls, one
    // for each update below.
    scheduler->schedule([&seen](float dt) { seen.push_back(dt); }, &target, 0.0f, 1, 0.0f, false, "frame");
    scheduler->update(0.02f);
    scheduler->update(0.03f);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[0], 0.02f);
    EXPECT_FLOAT_EQ(seen[1], 0.03f);
}

TEST_F(SchedulerTest, UnscheduleFromInsideItsOwnCallback)
{
    int count = 0;
    scheduler->schedule(
        [&](float) {
            // Removes the timer while its own callback is running, so the entry must stay usable
            // until the call returns. The remaining seven frames must not call it again.
            if (++count == 3) {
                scheduler->unschedule("self", &target);
            }
        },
        &target, 0.0f, kRepeatForever, 0.0f, false, "self");
    framesWhen(count, 10);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(scheduler->isScheduled("self", &target));
}

TEST_F(SchedulerTest, UnscheduleALaterEntryOfTheSameFrame)
{
    int other = 0;
    int later = 0;
    // Scheduled first, so it runs first and removes the other target's timer before that one gets
    // its turn in the same frame.
    scheduler->schedule([&](float) { scheduler->unscheduleAllForTarget(&other); }, &target, 0.0f, kRepeatForever, 0.0f,
                        false, "killer");
    scheduler->schedule([&](float) { ++later; }, &other, 0.0f, kRepeatForever, 0.0f, false, "victim");
    scheduler->update(kDt);
    EXPECT_EQ(later, 0);
    // The removed timer no longer counts, although it was removed during the update.
    EXPECT_EQ(scheduler->getTimerCount(), 1u);
}

TEST_F(SchedulerTest, SomethingScheduledInsideAnUpdateStartsWithTheNextFrame)
{
    int inner = 0;
    scheduler->schedule(
        [&](float) {
            scheduler->schedule([&inner](float) { ++inner; }, &target, 0.0f, kRepeatForever, 0.0f, false, "inner");
            // Limits the outer callback to one run; otherwise the second frame would schedule
            // "inner" afresh before the check.
            scheduler->unschedule("outer", &target);
        },
        &target, 0.0f, kRepeatForever, 0.0f, false, "outer");
    scheduler->update(kDt);
    // The new timer was added during the pass and must wait for the next one, even though its
    // interval is 0.
    EXPECT_EQ(inner, 0);
    scheduler->update(kDt);
    EXPECT_EQ(inner, 1);
}

TEST_F(SchedulerTest, ReschedulingRestartsTheTimer)
{
    int count = 0;
    auto tick = [&count](float) { ++count; };
    scheduler->schedule(tick, &target, 1.0f, kRepeatForever, 0.0f, false, "t");
    for (int i = 0; i < 45; ++i) {
        scheduler->update(kDt);
    }
    // The same key and target restart the countdown. 45 frames are 0.75 s; without the restart,
    // the 90 frames in total would have fired once at frame 60.
    scheduler->schedule(tick, &target, 1.0f, kRepeatForever, 0.0f, false, "t");
    for (int i = 0; i < 45; ++i) {
        scheduler->update(kDt);
    }
    EXPECT_EQ(count, 0);
    for (int i = 0; i < 15; ++i) {
        scheduler->update(kDt);
    }
    // 45 + 15 frames since the restart make the full second.
    EXPECT_EQ(count, 1);
}

// Pausing covers both timers and the per-frame update of the target. Of four updates two fall in
// the pause and are not made up later, so each counter ends at 2.
TEST_F(SchedulerTest, PausedTargetsWaitAndResume)
{
    int ticks = 0;
    int updates = 0;
    scheduler->schedule([&](float) { ++ticks; }, &target, 0.0f, kRepeatForever, 0.0f, false, "t");
    scheduler->scheduleUpdate([&](float) { ++updates; }, &target, 0, false);
    scheduler->update(kDt);
    scheduler->pauseTarget(&target);
    EXPECT_TRUE(scheduler->isTargetPaused(&target));
    scheduler->update(kDt);
    scheduler->update(kDt);
    scheduler->resumeTarget(&target);
    scheduler->update(kDt);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(updates, 2);
}

TEST_F(SchedulerTest, UnscheduleAllKeepsTheSystemPriority)
{
    int system = 0;
    int user = 0;
    int other = 0;
    scheduler->scheduleUpdate([&](float) { ++system; }, &other, Scheduler::PRIORITY_SYSTEM, false);
    scheduler->scheduleUpdate([&](float) { ++user; }, &target, 0, false);
    scheduler->schedule([&](float) { ++user; }, &target, 0.0f, kRepeatForever, 0.0f, false, "t");
    // Entries at the system priority survive this call, while ordinary updates and timers go.
    scheduler->unscheduleAll();
    scheduler->update(kDt);
    EXPECT_EQ(system, 1);
    EXPECT_EQ(user, 0);
}

// Each call lacks one required thing: the callback, the target or the key. All are refused without
// leaving an entry behind.
TEST_F(SchedulerTest, BadArgumentsAreRefused)
{
    scheduler->schedule(engine::ScheduleCallback{}, &target, 0.0f, kRepeatForever, 0.0f, false, "t");
    scheduler->schedule([](float) {}, nullptr, 0.0f, kRepeatForever, 0.0f, false, "t");
    scheduler->schedule([](float) {}, &target, 0.0f, kRepeatForever, 0.0f, false, "");
    scheduler->scheduleUpdate(engine::ScheduleCallback{}, &target, 0, false);
    EXPECT_EQ(scheduler->getTimerCount(), 0u);
    EXPECT_FALSE(scheduler->isUpdateScheduled(&target));
}

TEST_F(SchedulerTest, TimeScaleScalesWhatCallbacksSee)
{
    std::vector<float> seen;
    scheduler->scheduleUpdate([&seen](float dt) { seen.push_back(dt); }, &target, 0, false);
    scheduler->setTimeScale(0.5f);
    scheduler->update(0.1f);
    // A negative scale acts as 0: callbacks still run, but with a time step of 0 instead of one
    // that runs backwards.
    scheduler->setTimeScale(-2.0f);
    scheduler->update(0.1f);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[0], 0.05f);
    EXPECT_FLOAT_EQ(seen[1], 0.0f);
}

// ---- through the director and nodes --------------------------------------------------------

class NodeSchedulingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Director::resetForTests();
        scene = engine::Scene::create();
        Director::getInstance()->runWithScene(scene);
        // Makes the scene the running one, so children added by the tests are on stage at once.
        driver.stepFrames(1);
    }
    void TearDown() override { Director::resetForTests(); }

    testsupport::FrameDriver driver;
    engine::Scene* scene = nullptr;
};

// Records both kinds of scheduling: ticks counts calls of the selector, and total sums the time
// given to update.
class Ticker : public engine::Node {
public:
    static Ticker* create() { return engine::createWithInit<Ticker>(); }
    void tick(float) { ++ticks; }
    void update(float dt) override { total += dt; }
    int ticks = 0;
    float total = 0.0f;
};

// Two seconds at an interval of 0.5 s give 4 ticks, and the second after unschedule adds none.
// scheduleOnce adds the fifth and then removes itself.
TEST_F(NodeSchedulingTest, MemberSelectorsOnANode)
{
    Ticker* ticker = Ticker::create();
    scene->addChild(ticker);
    ticker->schedule(ENGINE_SCHEDULE_SELECTOR(Ticker::tick), 0.5f);
    EXPECT_TRUE(ticker->isScheduled(ENGINE_SCHEDULE_SELECTOR(Ticker::tick)));
    driver.stepSeconds(2.0);
    EXPECT_EQ(ticker->ticks, 4);
    ticker->unschedule(ENGINE_SCHEDULE_SELECTOR(Ticker::tick));
    driver.stepSeconds(1.0);
    EXPECT_EQ(ticker->ticks, 4);

    ticker->scheduleOnce(ENGINE_SCHEDULE_SELECTOR(Ticker::tick), 0.25f);
    driver.stepSeconds(1.0);
    EXPECT_EQ(ticker->ticks, 5);
    EXPECT_FALSE(ticker->isScheduled(ENGINE_SCHEDULE_SELECTOR(Ticker::tick)));
}

TEST_F(NodeSchedulingTest, TimeScaleSlowsSchedulesAndActionsButNotTheDirectorsDelta)
{
    Ticker* ticker = Ticker::create();
    scene->addChild(ticker);
    ticker->scheduleUpdate();
    ticker->runAction(engine::MoveBy::create(1.0f, engine::Vec2(100.0f, 0.0f)));
    int fired = 0;
    ticker->scheduleOnce([&fired](float) { ++fired; }, 1.0f, "once");
    // Set after the action and the timers were started, so it must also apply to those already
    // running.
    Director::getInstance()->getScheduler()->setTimeScale(0.5f);

    driver.stepSeconds(1.0);
    // One second of frames is half a second of scaled time: the move has covered 50 of its 100
    // units and the one-second timer is not yet due.
    EXPECT_NEAR(ticker->total, 0.5f, 1e-4f);
    EXPECT_NEAR(ticker->getPositionX(), 50.0f, 1e-3f);
    EXPECT_EQ(fired, 0);
    EXPECT_FLOAT_EQ(Director::getInstance()->getDeltaTime(), kDt);

    driver.stepSeconds(1.0);
    EXPECT_NEAR(ticker->getPositionX(), 100.0f, 1e-3f);
    EXPECT_EQ(fired, 1);
}

TEST_F(NodeSchedulingTest, UpdateOfASceneNodeRunsEachFrame)
{
    Ticker* ticker = Ticker::create();
    scene->addChild(ticker);
    // Negative priorities are ordinary updates that run ahead of priority 0; 30 frames still sum
    // to 0.5 s.
    ticker->scheduleUpdateWithPriority(-1);
    driver.stepFrames(30);
    EXPECT_NEAR(ticker->total, 0.5f, 1e-4f);
    ticker->unscheduleUpdate();
    driver.stepFrames(30);
    EXPECT_NEAR(ticker->total, 0.5f, 1e-4f);
}

TEST_F(NodeSchedulingTest, NodeNotOnStageWaitsUntilItEnters)
{
    Ticker* ticker = Ticker::create();
    // Without a parent nothing else is sure to keep the node alive through the frames below. Once
    // the scene holds it, this reference can go.
    ticker->retain();
    ticker->schedule(ENGINE_SCHEDULE_SELECTOR(Ticker::tick));
    driver.stepFrames(5);
    EXPECT_EQ(ticker->ticks, 0);
    scene->addChild(ticker);
    ticker->release();
    driver.stepFrames(5);
    // Only the frames on stage count; the five spent waiting are not made up.
    EXPECT_EQ(ticker->ticks, 5);
}

TEST_F(NodeSchedulingTest, TimerStartedByATouchAgreesWithTheClock)
{
    // A long-press check as the game writes it: on touch down remember the time and check after
    // one second of schedule time that one second of wall-clock time has passed.
    engine::Layer* layer = engine::Layer::create();
    scene->addChild(layer);
    long long downAt = 0;
    long long firedAt = 0;
    auto micros = [] {
        timeval tv = engine::Clock::nowTimeval();
        return static_cast<long long>(tv.tv_sec) * 1000000 + tv.tv_usec;
    };
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        downAt = micros();
        // The callback runs long after the touch handler has returned, so it writes to a variable
        // of the test, which outlives both.
        layer->scheduleOnce([&firedAt, micros](float) { firedAt = micros(); }, 1.0f, "longTap");
        // Claims the touch, so that the listener goes on receiving it.
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    testsupport::TouchInjector touches(driver);
    // Holds for 1.5 s, longer than the one-second timer, so the timer fires while the finger is
    // still down.
    touches.longPress(engine::Vec2(10.0f, 10.0f), 1.5);
    // Stops here if the timer never fired, as the differences below would then mean nothing.
    ASSERT_GT(firedAt, 0);
    EXPECT_GE(firedAt - downAt, 1000000);
    // Allows one microsecond for rounding to whole microseconds; firing a frame late would add
    // more than 16000.
    EXPECT_LE(firedAt - downAt, 1000001);
}

} // namespace
