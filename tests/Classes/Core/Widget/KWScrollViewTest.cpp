/*
 * Drives a scroll view with injected touches and checks who hears them: the view, a catcher below
 * it, or a swallowing node above it. The counters belowBegan and swallowerBegan tell how far each
 * touch got, and both run on through a test without being reset. The tests move the view's touch
 * listener to another node, then tap or drag again, so a changed counter or content offset shows
 * the new order.
 */
#include "Core/Widget/KWScrollView.h"

#include "WidgetStage.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "support/LogCapture.h"
#include "support/TouchCatcher.h"

#include <gtest/gtest.h>

using engine::Size;
using engine::Vec2;

namespace {

// The view spans 50 to 250 on both axes, so this is its centre, 100 units from each edge.
const Vec2 kInside(150.0f, 150.0f);

// A 200 x 200 scroll view at (50, 50) over a 600 x 200 container, with a node below it that
// claims every touch reaching it, and a dialog node above it that claims and swallows them.
class KWScrollViewTest : public widgettest::WidgetStage {
protected:
    void SetUp() override
    {
        WidgetStage::SetUp();
        testsupport::addTouchCatcher(scene, -1, &belowBegan);
        view = KWScrollView::create();
        view->setViewSize(Size(200.0f, 200.0f));
        view->setContentSize(Size(600.0f, 200.0f));
        view->setPosition(Vec2(50.0f, 50.0f));
        scene->addChild(view, 0);
        driver.stepFrames(1);
    }

    // A node at that z order whose listener claims every touch and swallows it.
    engine::Node* addSwallower(int zOrder)
    {
        engine::Node* node = engine::Node::create();
        scene->addChild(node, zOrder);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        // Returning true claims the touch; with swallowing on, listeners later in the order then
        // hear nothing of it.
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++swallowerBegan;
            return true;
        };
        // Scene graph priority ties the listener's turn to the node's place in the draw order, so
        // zOrder decides who hears a touch first.
        node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return node;
    }

    KWScrollView* view = nullptr;
    int belowBegan = 0;
    int swallowerBegan = 0;
};

TEST_F(KWScrollViewTest, SwallowingSwitchesAndSurvivesReattaching)
{
    fingers.tap(kInside);
    EXPECT_EQ(belowBegan, 0);

    view->setSwallowTouches(false);
    fingers.tap(kInside);
    EXPECT_EQ(belowBegan, 1);

    engine::Node* holder = engine::Node::create();
    scene->addChild(holder, 5);
    view->replaceAssociatedNodeOfTouchListener(holder);
    EXPECT_FALSE(view->getTouchListener()->isSwallowTouches());
    fingers.tap(kInside);
    EXPECT_EQ(belowBegan, 2);

    view->setSwallowTouches(true);
    // The listener already belongs to holder here, so this also covers moving it to the node it is
    // on.
    view->replaceAssociatedNodeOfTouchListener(holder);
    EXPECT_TRUE(view->getTouchListener()->isSwallowTouches());
    fingers.tap(kInside);
    EXPECT_EQ(belowBegan, 2);
}

TEST_F(KWScrollViewTest, TouchOrderFollowsTheNewNode)
{
    addSwallower(10);
    fingers.drag(kInside, kInside + Vec2(-100.0f, 0.0f), 0.2);
    EXPECT_EQ(swallowerBegan, 1);
    EXPECT_EQ(view->getContentOffset(), Vec2::ZERO);

    // Over the dialog now: the view hears the touch first and keeps it.
    engine::Node* above = engine::Node::create();
    scene->addChild(above, 20);
    view->replaceAssociatedNodeOfTouchListener(above);
    // The touch is sent step by step, not with drag(), so that isDragging() can be read while the
    // finger is still down.
    fingers.began(kInside);
    EXPECT_TRUE(view->isDragging());
    fingers.moved(kInside + Vec2(-50.0f, 0.0f));
    fingers.moved(kInside + Vec2(-100.0f, 0.0f));
    fingers.ended(kInside + Vec2(-100.0f, 0.0f));
    EXPECT_EQ(swallowerBegan, 1);
    EXPECT_LT(view->getContentOffset().x, 0.0f);

    // Back under the dialog.
    view->replaceAssociatedNodeOfTouchListener(view);
    // Two seconds let leftover scrolling die out. Otherwise the offset could change by itself and
    // the comparison with settled would fail without the drag having moved anything.
    driver.stepSeconds(2.0);
    const Vec2 settled = view->getContentOffset();
    fingers.drag(kInside, kInside + Vec2(80.0f, 0.0f), 0.2);
    EXPECT_EQ(swallowerBegan, 2);
    EXPECT_EQ(view->getContentOffset(), settled);
}

TEST_F(KWScrollViewTest, WithoutAListenerBothCallsDoNothing)
{
    // This takes the listener away, so the tap below passes through the view and the catcher
    // counts 1.
    view->setTouchEnabled(false);
    view->setSwallowTouches(false);
    view->replaceAssociatedNodeOfTouchListener(scene);
    EXPECT_EQ(view->getTouchListener(), nullptr);
    fingers.tap(kInside);
    EXPECT_EQ(belowBegan, 1);
}

TEST_F(KWScrollViewTest, ANullNodeLeavesTheListenerWhereItWas)
{
    testsupport::LogCapture log;
    view->replaceAssociatedNodeOfTouchListener(nullptr);
    EXPECT_TRUE(log.contains("no node"));
    ASSERT_NE(view->getTouchListener(), nullptr);
    EXPECT_TRUE(view->getTouchListener()->isRegistered());
    EXPECT_EQ(view->getTouchListener()->getAssociatedNode(), view);
}

TEST_F(KWScrollViewTest, AViewGoneBeforeItsNewNodeLeavesNoListenerBehind)
{
    engine::Node* holder = engine::Node::create();
    scene->addChild(holder, 5);
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // Counted while the view's listener is registered, so one fewer at the end means it went with
    // the view although holder is still in the scene.
    const std::size_t listeners = dispatcher->getListenerCount();
    view->replaceAssociatedNodeOfTouchListener(holder);
    view->removeFromParent();
    driver.stepFrames(1);
    EXPECT_EQ(dispatcher->getListenerCount(), listeners - 1);
    fingers.tap(kInside);
    EXPECT_EQ(belowBegan, 1);
}

} // namespace
