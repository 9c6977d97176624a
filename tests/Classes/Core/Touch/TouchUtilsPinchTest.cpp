/*
 * Feeds two fingers through the dispatcher into TouchUtils and checks the pinch change and the
 * count of fingers down. The listener passes each phase on to the matching TouchUtils method, and
 * each move also stores the change of distance in deltas. Touches are queued and delivered by the
 * next frame, so send steps one frame before a test looks at the results.
 */
#include "Core/Touch/TouchUtils.h"

#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventTouch.h"
#include "engine/scene/Scene.h"
#include "support/FrameDriver.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using engine::Director;
using engine::EventTouch;
using engine::Vec2;

namespace {

// Two fingers through the real dispatcher into a screen that zooms by the pinch delta, the way
// the garden and the motion viewer feed their multi-touch listener.
class TouchUtilsPinchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Director::resetForTests();
        utils = TouchUtils::create();
        // The fixture keeps its own reference across the frames it steps; TearDown gives it back.
        utils->retain();
        auto* scene = engine::Scene::create();
        Director::getInstance()->runWithScene(scene);

        auto* listener = engine::EventListenerTouchAllAtOnce::create();
        listener->onTouchesBegan = [this](const std::vector<engine::Touch*>& touches, engine::Event* event) {
            utils->beganMultiTouch(touches, event);
        };
        listener->onTouchesMoved = [this](const std::vector<engine::Touch*>& touches, engine::Event* event) {
            utils->movedMultiTouch(touches, event);
            // Read inside the move callback, while the touches still carry the previous and the
            // current position of this step.
            deltas.push_back(utils->getDeltaOfTwoTouchesDistance(touches));
        };
        listener->onTouchesEnded = [this](const std::vector<engine::Touch*>& touches, engine::Event* event) {
            utils->endedMultiTouch(touches, event);
        };
        listener->onTouchesCancelled = [this](const std::vector<engine::Touch*>& touches, engine::Event* event) {
            utils->canceledMultiTouch(touches, event);
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
        driver.stepFrames(1);
    }
    void TearDown() override
    {
        // The listener's callbacks use utils through this, so the scene is taken down before utils
        // is released.
        Director::resetForTests();
        utils->release();
    }

    void send(EventTouch::EventCode phase, const std::vector<std::pair<int, Vec2>>& touches)
    {
        // Fingers are told apart by the int in each pair, so a finger must keep its number from
        // Began to Ended or Cancelled.
        Director::getInstance()->getEventDispatcher()->queueTouches(phase, touches);
        driver.stepFrames(1);
    }

    testsupport::FrameDriver driver;
    TouchUtils* utils = nullptr;
    std::vector<float> deltas;
};

TEST_F(TouchUtilsPinchTest, SpreadingAndClosingFingersGiveTheChangeOfTheirDistance)
{
    send(EventTouch::EventCode::Began, {{0, Vec2(400.0f, 300.0f)}, {1, Vec2(500.0f, 300.0f)}});
    EXPECT_EQ(utils->getMultiTouchCount(), 2);

    // The fingers go from 100 apart to 140, a change of +40.
    send(EventTouch::EventCode::Moved, {{0, Vec2(380.0f, 300.0f)}, {1, Vec2(520.0f, 300.0f)}});
    // From 140 apart to 110, a change of -30: measured against the last step, not against the
    // start of the pinch.
    send(EventTouch::EventCode::Moved, {{0, Vec2(390.0f, 300.0f)}, {1, Vec2(500.0f, 300.0f)}});
    // One finger moving alone is no pinch.
    send(EventTouch::EventCode::Moved, {{1, Vec2(510.0f, 300.0f)}});
    // One entry per Moved call, also for the finger moving alone, whose entry is 0 although it
    // moved 10.
    ASSERT_EQ(deltas.size(), 3u);
    EXPECT_FLOAT_EQ(deltas[0], 40.0f);
    EXPECT_FLOAT_EQ(deltas[1], -30.0f);
    EXPECT_EQ(deltas[2], 0.0f);

    // Only finger 1 is lifted, so the count goes from 2 to 1. A cancel lowers it in the same way
    // as an end.
    send(EventTouch::EventCode::Ended, {{1, Vec2(510.0f, 300.0f)}});
    EXPECT_EQ(utils->getMultiTouchCount(), 1);
    send(EventTouch::EventCode::Cancelled, {{0, Vec2(390.0f, 300.0f)}});
    EXPECT_EQ(utils->getMultiTouchCount(), 0);
}

} // namespace
