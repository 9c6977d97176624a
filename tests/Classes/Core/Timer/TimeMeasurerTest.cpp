/*
 * Checks a measurer that notes the clock at its start and gives the time passed since then in a
 * chosen unit. The clock is set by hand, so the expected values do not depend on how fast the test
 * runs. With the debug tools built in, a node that measures in rounds is also driven on a running
 * scene.
 */
#include "Core/Timer/TimeMeasurer.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Scene.h"
#include "support/FrameDriver.h"

#include <gtest/gtest.h>

#if DH_DEBUG_TOOLS
#include "Core/Timer/TimeMeasurerTestNode.h"
#endif

namespace {

class TimeMeasurerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Clock::setManualTime(1700000000.25); }
    void TearDown() override
    {
        engine::Director::resetForTests();
        engine::AutoreleasePool::getInstance().clear();
        // The clock is shared by the whole process, so a manual time left behind would stand still
        // for later tests.
        engine::Clock::useSystemTime();
    }
};

TEST_F(TimeMeasurerTest, MeasuresFromTheStartInEachUnit)
{
    engine::RefPtr<TimeMeasurer> measurer = TimeMeasurer::create();
    measurer->startByCurrent();
    engine::Clock::advance(1.5);
    // Milliseconds are the default unit. The tolerance grows with the unit's numbers, since a
    // double near 1.7 billion seconds is only exact to about a quarter of a microsecond.
    EXPECT_NEAR(measurer->measureElapsed(), 1500.0, 1e-3);
    EXPECT_NEAR(measurer->measureElapsed(TimeMeasurer::Unit::Milliseconds), 1500.0, 1e-3);
    EXPECT_NEAR(measurer->measureElapsed(TimeMeasurer::Unit::Microseconds), 1500000.0, 1.0);
    EXPECT_NEAR(measurer->measureElapsed(TimeMeasurer::Unit::Seconds), 1.5, 1e-6);

    // Starting again moves the start to the present, and with the clock standing still the result
    // is exactly zero.
    measurer->startByCurrent();
    EXPECT_EQ(measurer->measureElapsed(TimeMeasurer::Unit::Seconds), 0.0);
}

TEST_F(TimeMeasurerTest, BeforeAnyStartMeasuresFromTheEpoch)
{
    engine::RefPtr<TimeMeasurer> measurer = TimeMeasurer::create();
    // With no start noted the start counts as zero, so the result is the clock's full reading.
    EXPECT_NEAR(measurer->measureElapsed(TimeMeasurer::Unit::Seconds), 1700000000.25, 1e-3);
}

// The measuring node is a debugging aid, built only with the debug tools.
#if DH_DEBUG_TOOLS
TEST_F(TimeMeasurerTest, TestNodeMeasuresEveryThreeSecondsOnStage)
{
    engine::Scene* scene = engine::Scene::create();
    TimeMeasurerTestNode* node = TimeMeasurerTestNode::create();
    scene->addChild(node);
    engine::Director::getInstance()->runWithScene(scene);
    testsupport::FrameDriver driver;
    // 2.9 seconds stop short of the first round, 3.1 pass it, and 9.1 in total pass the rounds at
    // 6 and 9 as well.
    driver.stepSeconds(2.9);
    EXPECT_EQ(node->getRoundCount(), 0);
    driver.stepSeconds(0.2);
    EXPECT_EQ(node->getRoundCount(), 1);
    // The measurer was restarted at that round.
    EXPECT_LT(node->getTimeMeasurer()->measureElapsed(TimeMeasurer::Unit::Seconds), 0.2);
    driver.stepSeconds(6.0);
    EXPECT_EQ(node->getRoundCount(), 3);
}
#endif

} // namespace
