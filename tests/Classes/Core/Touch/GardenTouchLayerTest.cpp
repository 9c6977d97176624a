/*
 * Puts a GardenTouchLayer into a running scene and compares the reports its observer hears, in
 * order, with an expected list. Injected touches pass through the director's dispatcher to the
 * layer, which answers through its raw _observer pointer, and the observer appends a word per
 * report. The clock is set by hand, so a hold or drag lasts as long as the test says. A catcher
 * placed under the layer counts the touches that get past it. The fixture builds a new scene
 * before each test and resets the director and the clock afterwards.
 */
#include "Core/Touch/GardenTouchLayer.h"

#include "Core/Touch/GardenTouchLayerObserver.h"
#include "Core/Touch/TouchUtils.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/Clock.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "support/FrameDriver.h"
#include "support/TouchCatcher.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Director;
using engine::Size;
using engine::Vec2;

namespace {

// Writes down what the layer reports, and checks flicks at the end of each touch as the garden
// does.
class RecordingObserver : public GardenTouchLayerObserver {
public:
    void tapped(GardenTouchLayer*) override { events.push_back("tapped"); }
    void touchBegan(GardenTouchLayer*) override { events.push_back("began"); }
    void touchEnded(GardenTouchLayer* layer) override
    {
        events.push_back("ended");
        // A fresh status is needed for each touch, because checkFlick only sets flags and does not
        // clear those left from before.
        TouchUtils::FlickStatus status;
        layer->getTouchUtils()->checkFlick(layer->getTouchUtils()->getDetectedTouch(), status);
        // The two axes are tested separately, so a diagonal drag adds two entries, the vertical
        // one first.
        if (status.up) {
            events.push_back("flick up");
        }
        if (status.down) {
            events.push_back("flick down");
        }
        if (status.left) {
            events.push_back("flick left");
        }
        if (status.right) {
            events.push_back("flick right");
        }
    }
    void touchCancelled(GardenTouchLayer*) override { events.push_back("cancelled"); }
    void touchMoved(GardenTouchLayer*) override
    {
        // A drag may arrive as many small moves, so a run of them is kept as one entry. The
        // expected lists then do not depend on how many frames the drag took.
        if (events.empty() || events.back() != "moved") {
            events.push_back("moved");
        }
    }
    void longTapped(GardenTouchLayer*) override { events.push_back("longTapped"); }

    std::vector<std::string> events;
};

// The layer in a running scene, with the touch area (100, 100)-(300, 250), fed by the real
// dispatcher and the frame driver's clock.
class GardenTouchLayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Director::resetForTests();
        // Set before the layer exists, so that its time measuring starts and goes on under the
        // manual clock.
        engine::Clock::setManualTime(10000.0);
        scene = engine::Scene::create();
        Director::getInstance()->runWithScene(scene);
        layer = GardenTouchLayer::create(Size(200.0f, 150.0f));
        layer->setPosition(Vec2(100.0f, 100.0f));
        // The layer keeps a plain pointer to the fixture's member. TearDown resets the director
        // before the members are destroyed, so the observer outlives its use by the scene.
        layer->_observer = &observer;
        scene->addChild(layer, 1);
        driver.stepFrames(1);
    }
    void TearDown() override
    {
        Director::resetForTests();
        engine::Clock::useSystemTime();
    }

    // A listener under the layer that claims every touch, to see what the layer lets through.
    void addCatcherBelow()
    {
        // Z order 0 lies below the layer's 1, so the layer is asked first. The counter rises by
        // one for each touch that reached the catcher.
        testsupport::addTouchCatcher(scene, 0, &belowBegan);
    }

    // Must stay declared before fingers, which is built from a reference to it; members are
    // constructed in the order of their declaration.
    testsupport::FrameDriver driver;
    testsupport::TouchInjector fingers{driver};
    engine::Scene* scene = nullptr;
    GardenTouchLayer* layer = nullptr;
    RecordingObserver observer;
    int belowBegan = 0;
};

using Events = std::vector<std::string>;

TEST_F(GardenTouchLayerTest, AQuickTouchInsideIsATap)
{
    fingers.tap(Vec2(150.0f, 150.0f));
    // The tap is reported before the end of the touch, so an observer handling "ended" already
    // knows whether it was a tap.
    EXPECT_EQ(observer.events, (Events{"began", "tapped", "ended"}));
}

// A hidden layer, or one inside a hidden parent, lets every touch through to what is shown below.
TEST_F(GardenTouchLayerTest, AHiddenLayerOrOneUnderAHiddenParentTakesNoTouch)
{
    // With swallowing on, a touch that still reaches the catcher shows that the layer did not
    // claim it at all.
    layer->setSwallow(true);
    addCatcherBelow();
    layer->setVisible(false);
    fingers.tap(Vec2(150.0f, 150.0f));
    EXPECT_TRUE(observer.events.empty());
    EXPECT_EQ(belowBegan, 1);

    engine::Node* parent = engine::Node::create();
    scene->addChild(parent, 2);
    // Removing the layer drops its parent's reference. This extra one keeps it alive until the new
    // parent holds it, and is then given back.
    layer->retain();
    layer->removeFromParent();
    parent->addChild(layer);
    layer->release();
    // The layer's own flag is on again, so from here only the parent's flag can keep it from
    // taking touches.
    layer->setVisible(true);
    parent->setVisible(false);
    fingers.tap(Vec2(150.0f, 150.0f));
    EXPECT_TRUE(observer.events.empty());
    EXPECT_EQ(belowBegan, 2);

    parent->setVisible(true);
    fingers.tap(Vec2(150.0f, 150.0f));
    EXPECT_EQ(observer.events, (Events{"began", "tapped", "ended"}));
    EXPECT_EQ(belowBegan, 2) << "a shown swallowing layer keeps its touches";
}

TEST_F(GardenTouchLayerTest, HoldingStillReportsALongTapWhileTheFingerIsDown)
{
    fingers.began(Vec2(150.0f, 150.0f));
    // No touch event arrives during these 1.1 seconds, so the long tap comes from time passing
    // beyond the one-second limit.
    driver.stepSeconds(1.1);
    EXPECT_EQ(observer.events, (Events{"began", "longTapped"}));
    fingers.ended(Vec2(150.0f, 150.0f));
    // The release still reports "ended", but no "tapped": a touch gives a long tap or a tap, not
    // both.
    EXPECT_EQ(observer.events, (Events{"began", "longTapped", "ended"}));
}

TEST_F(GardenTouchLayerTest, ReleasingAfterExactlyOneSecondIsNoTap)
{
    // One second is the edge of both gestures. It is already too long for a tap, and releasing at
    // that moment comes before a long tap is reported, so neither word appears.
    fingers.longPress(Vec2(150.0f, 150.0f), 1.0);
    EXPECT_EQ(observer.events, (Events{"began", "ended"}));
}

TEST_F(GardenTouchLayerTest, MovingTheTapDistanceCancelsTheLongTapAndTheTap)
{
    fingers.began(Vec2(150.0f, 150.0f));
    // The move is 20 points, exactly the default tap distance, and reaching the limit already
    // counts as having moved.
    fingers.moved(Vec2(170.0f, 150.0f));
    // Long enough for a long tap to be reported if the move had not called it off.
    driver.stepSeconds(1.5);
    fingers.ended(Vec2(170.0f, 150.0f));
    EXPECT_EQ(observer.events, (Events{"began", "moved", "ended"}));
}

TEST_F(GardenTouchLayerTest, AQuickDragIsAFlickOnEachAxisThatMovedFarEnough)
{
    // The finger goes 100 to the right and 50 down, since y points up. Both pass the default flick
    // limit of 40 per axis, so both directions are reported, down before right in the observer's
    // order.
    fingers.flick(Vec2(150.0f, 200.0f), Vec2(250.0f, 150.0f));
    EXPECT_EQ(observer.events, (Events{"began", "moved", "ended", "flick down", "flick right"}));
}

TEST_F(GardenTouchLayerTest, ASlowDragIsNoFlick)
{
    // Same path as the quick drag, but 0.25 seconds is over the flick time of about 0.2, so
    // distance alone is not enough.
    fingers.drag(Vec2(150.0f, 200.0f), Vec2(250.0f, 150.0f), 0.25);
    EXPECT_EQ(observer.events, (Events{"began", "moved", "ended"}));
}

TEST_F(GardenTouchLayerTest, ACancelledTouchReportsOnlyTheCancel)
{
    fingers.began(Vec2(150.0f, 150.0f));
    fingers.cancelled(Vec2(150.0f, 150.0f));
    // Waits beyond the long tap time, to show that the cancel also ended the wait for it.
    driver.stepSeconds(1.5);
    EXPECT_EQ(observer.events, (Events{"began", "cancelled"}));
}

TEST_F(GardenTouchLayerTest, WithoutObserverNoTouchIsTaken)
{
    addCatcherBelow();
    layer->setSwallow(true);
    // Without an observer the layer declines the touch even inside its area with swallowing on, so
    // the catcher gets it.
    layer->_observer = nullptr;
    fingers.tap(Vec2(150.0f, 150.0f));
    EXPECT_EQ(belowBegan, 1);
}

// One tap with the layer's setting, the reports expected from the layer, and the number of touches
// expected to reach the catcher.
struct AreaCase {
    const char* label;
    Vec2 point;
    bool swallow;
    Events layerEvents;
    int belowBegan;
};

// Joins the fixture with the parameter, so each case gets its own scene and starts with belowBegan
// at 0.
class GardenTouchLayerAreaTest : public GardenTouchLayerTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(GardenTouchLayerAreaTest, OnlyTouchesInsideAreTakenAndSwallowDecidesWhatPasses)
{
    const AreaCase& c = GetParam();
    addCatcherBelow();
    layer->setSwallow(c.swallow);
    fingers.tap(c.point);
    EXPECT_EQ(observer.events, c.layerEvents);
    EXPECT_EQ(belowBegan, c.belowBegan);
}

// The points lie one unit inside or outside an edge of the area: (299, 249) is just within the
// corner (300, 250), x 301 is past the right edge and y 99 is under the bottom one. Swallowing
// matters only for touches inside; outside, the catcher counts 1 with either setting. The labels
// become part of the test names, so they must differ.
INSTANTIATE_TEST_SUITE_P(
    Areas, GardenTouchLayerAreaTest,
    ::testing::Values(AreaCase{"InsideSwallowed", Vec2(299.0f, 249.0f), true, {"began", "tapped", "ended"}, 0},
                      AreaCase{"InsidePassedOn", Vec2(101.0f, 101.0f), false, {"began", "tapped", "ended"}, 1},
                      AreaCase{"OutsideSwallowing", Vec2(301.0f, 150.0f), true, {}, 1},
                      AreaCase{"OutsideNotSwallowing", Vec2(150.0f, 99.0f), false, {}, 1}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(GardenTouchLayerTest, LeavingTheStageRemovesTheListener)
{
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    std::size_t withLayer = dispatcher->getListenerCount();
    // Keeps the layer alive while it has no parent, so the same object can enter the scene a
    // second time.
    layer->retain();
    layer->removeFromParentAndCleanup(false);
    EXPECT_EQ(dispatcher->getListenerCount(), withLayer - 1);
    scene->addChild(layer, 1);
    layer->release();
    EXPECT_EQ(dispatcher->getListenerCount(), withLayer);
    // A single set of reports shows that coming back registered the layer once, not twice.
    fingers.tap(Vec2(150.0f, 150.0f));
    EXPECT_EQ(observer.events, (Events{"began", "tapped", "ended"}));
}

TEST_F(GardenTouchLayerTest, DebugAreaCoversTheLayerAndFollowsItsSize)
{
    layer->setVisibleOfDebugArea(true);
    // The second call must not add another area; the child count below stays at 1.
    layer->setVisibleOfDebugArea(true);
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    auto* area = layer->getChildByTag<engine::LayerColor>(GardenTouchLayer::kDebugAreaTag);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getContentSize(), Size(200.0f, 150.0f));
    EXPECT_EQ(area->getColor(), engine::Color3B(255, 0, 255));
    EXPECT_EQ(area->getOpacity(), 64);
    EXPECT_EQ(area->getPosition(), Vec2::ZERO);
    // With the anchor point ignored, position zero puts the area's lower left corner on the
    // layer's own, so the two cover the same rectangle.
    EXPECT_TRUE(area->isIgnoreAnchorPointForPosition());

    layer->setContentSize(Size(50.0f, 60.0f));
    layer->setSizeOfDebugArea();
    EXPECT_EQ(area->getContentSize(), Size(50.0f, 60.0f));

    // Hiding takes the child out of the layer instead of making it invisible, so the area pointer
    // is not used after this.
    layer->setVisibleOfDebugArea(false);
    EXPECT_EQ(layer->getChildByTag(GardenTouchLayer::kDebugAreaTag), nullptr);
}

// An owner that lets its area go while hearing a report, as a garden object taken out of the
// garden by its own tap does: the area must live through the rest of the report and say no more.
class LettingGoObserver : public GardenTouchLayerObserver {
public:
    void tapped(GardenTouchLayer* layer) override { letGo(layer, "tapped"); }
    void longTapped(GardenTouchLayer* layer) override { letGo(layer, "longTapped"); }
    void touchEnded(GardenTouchLayer*) override { events.push_back("ended"); }

    std::vector<std::string> events;

private:
    void letGo(GardenTouchLayer* layer, const char* event)
    {
        events.push_back(event);
        // The pointer is cleared before the removal, so that nothing the layer does while leaving,
        // or later in the same report, can reach this observer.
        layer->_observer = nullptr;
        layer->removeFromParentAndCleanup(true);
    }
};

TEST_F(GardenTouchLayerTest, AnOwnerThatLetsGoDuringATapOrLongTapHearsNoMore)
{
    // Lives on the test's stack. letGo clears the layer's pointer to it, so no layer refers to it
    // once the test returns.
    LettingGoObserver lettingGo;
    layer->_observer = &lettingGo;
    fingers.tap(Vec2(150.0f, 150.0f));
    // An ordinary tap would go on with "ended"; its absence shows that the layer looked at its
    // observer again after the report.
    EXPECT_EQ(lettingGo.events, (Events{"tapped"}));
    driver.stepFrames(1); // the area went with the report's end; nothing of it is left to call

    // The first layer went with its removal, so the long tap needs a new one, set up as in SetUp.
    layer = GardenTouchLayer::create(Size(200.0f, 150.0f));
    layer->setPosition(Vec2(100.0f, 100.0f));
    layer->_observer = &lettingGo;
    scene->addChild(layer, 1);
    driver.stepFrames(1);
    lettingGo.events.clear();
    fingers.began(Vec2(150.0f, 150.0f));
    driver.stepSeconds(1.1);
    // The finger is lifted after the layer has left the scene, and this release must bring no
    // "ended".
    fingers.ended(Vec2(150.0f, 150.0f));
    EXPECT_EQ(lettingGo.events, (Events{"longTapped"}));
}

} // namespace
