/*
 * Drives a scroll view through injected touches and stepped frames, then compares its offset,
 * flags and delegate counts with values worked out from the geometry. The shared fixture puts one
 * view on the running scene, so touches reach it through the real dispatcher, while the clamp
 * cases build a view of their own with no parent. An offset is the container's position in the
 * view: it goes negative as the content moves left or down. Throws, spring-backs and animated
 * offsets advance as the driver steps frames, so a test must step before it looks at their result.
 */
#include "UiFixture.h"

#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Rect;
using engine::ScrollView;
using engine::Size;
using engine::Vec2;

namespace {

// Keeps the scrolls made under a finger apart from the rest, which lets a test see that a throw
// goes on reporting after the release.
class ScrollRecorder : public engine::ScrollViewDelegate {
public:
    void scrollViewDidScroll(ScrollView* view) override
    {
        ++scrolls;
        // The dragging flag is read during the callback, so each scroll is judged by the state the
        // view had when it reported.
        if (!view->isDragging()) {
            ++scrollsWhileNotDragging;
        }
    }
    void scrollViewDidZoom(ScrollView*) override { ++zooms; }
    int scrolls = 0;
    int scrollsWhileNotDragging = 0;
    int zooms = 0;
};

// A 200 x 100 view at (100, 100) (it spans x 100..300, y 100..200) over a 600 x 400 content.
class ScrollViewTest : public ui::UiTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because it creates the scene the view is added to below.
        ui::UiTest::SetUp();
        view = ScrollView::create(Size(200.0f, 100.0f));
        // A fatal failure here ends the set-up, and the test body is then skipped instead of
        // running on a null view.
        ASSERT_NE(view, nullptr);
        view->setContentSize(Size(600.0f, 400.0f));
        view->setPosition(100.0f, 100.0f);
        view->setDelegate(&recorder);
        scene->addChild(view);
    }

    // Clamping leaves an offset inside the range as it is, so equality means in bounds. For
    // example (-100, -350) clamps to (-100, -300) and counts as out.
    bool inBounds() const
    {
        const Vec2 offset = view->getContentOffset();
        return view->clampOffset(offset) == offset;
    }

    ScrollView* view = nullptr;
    ScrollRecorder recorder;
};

TEST_F(ScrollViewTest, SizesAndBounds)
{
    EXPECT_EQ(view->getContentSize(), Size(600.0f, 400.0f));
    EXPECT_EQ(view->getContainer()->getContentSize(), Size(600.0f, 400.0f));
    // The cast picks the node's own size method: one object answers 600 x 400 as a scroll view and
    // 200 x 100 as a node.
    EXPECT_EQ(static_cast<engine::Node*>(view)->getContentSize(), Size(200.0f, 100.0f)) << "the node is the view";
    // The lowest offset is the view size less the content size: 200 - 600 = -400 and 100 - 400 =
    // -300. There the content's top right corner meets the view's.
    EXPECT_EQ(view->minContainerOffset(), Vec2(-400.0f, -300.0f));
    EXPECT_EQ(view->maxContainerOffset(), Vec2(0.0f, 0.0f));
}

struct ClampCase {
    // Becomes the end of the test's name, so each label must be unique and made of letters, digits
    // or underscores.
    const char* label;
    Size content;
    Vec2 offset;
    Vec2 expected;
};

class ScrollClampTest : public ui::UiTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ScrollClampTest, KeepsTheViewOnTheContent)
{
    const ClampCase& c = GetParam();
    ScrollView* view = ScrollView::create(Size(200.0f, 100.0f));
    view->setContentSize(c.content);
    EXPECT_EQ(view->clampOffset(c.offset), c.expected);
    // Bouncing is turned off only after the direct clamp check, because a bouncing view may hold
    // an offset outside the range. From here the setter has to give the same result as the clamp.
    view->setBounceable(false);
    view->setContentOffset(c.offset);
    EXPECT_EQ(view->getContentOffset(), c.expected) << "without bouncing every offset is clamped";
}

// In the last case the content is smaller than the view, so there is no range to scroll and any
// offset gives one resting place: x is 0 and y is 100 - 50 = 50, which puts the content against
// the top left.
INSTANTIATE_TEST_SUITE_P(Offsets, ScrollClampTest,
                         ::testing::Values(ClampCase{"inside", {600, 400}, {-100, -100}, {-100, -100}},
                                           ClampCase{"pastTheTopRight", {600, 400}, {50, 50}, {0, 0}},
                                           ClampCase{"pastTheBottomLeft", {600, 400}, {-500, -400}, {-400, -300}},
                                           ClampCase{"smallContentRestsTopLeft", {100, 50}, {30, -20}, {0, 50}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(ScrollViewTest, TheContentFollowsTheFingerAlongTheDirectionPastTheThreshold)
{
    view->setDirection(ScrollView::Direction::VERTICAL);
    // The middle of the vertical range, -300 to 0, so neither edge can affect the numbers below.
    view->setContentOffset(Vec2(0.0f, -150.0f));
    touches.began(Vec2(200.0f, 150.0f));
    EXPECT_TRUE(view->isDragging());
    // 3 across and 4 up is 5 points from where the finger began.
    touches.moved(Vec2(203.0f, 154.0f));
    EXPECT_EQ(view->getContentOffset(), Vec2(0.0f, -150.0f)) << "below the threshold nothing moves";
    EXPECT_FALSE(view->isTouchMoved());
    // This move passes the threshold and is used up by doing so: its 16 points upwards are not
    // added to the offset.
    touches.moved(Vec2(210.0f, 170.0f));
    EXPECT_TRUE(view->isTouchMoved());
    EXPECT_EQ(view->getContentOffset(), Vec2(0.0f, -150.0f)) << "the drag starts where the threshold was passed";
    // 50 points to the side are dropped and 10 upwards are added: -150 + 10 = -140.
    touches.moved(Vec2(260.0f, 180.0f));
    EXPECT_EQ(view->getContentOffset(), Vec2(0.0f, -140.0f)) << "only the vertical part counts";
    // Frames without a move let the finger's speed run out before the release; without them the
    // last move could still count as a throw.
    driver.stepFrames(5);
    touches.ended(Vec2(260.0f, 180.0f));
    EXPECT_FALSE(view->isDragging());
    EXPECT_FALSE(view->isDecelerating()) << "a finger that stood still throws nothing";
    EXPECT_EQ(view->getContentOffset(), Vec2(0.0f, -140.0f));
}

TEST_F(ScrollViewTest, AFingerOnAViewSquashedToNothingMovesNothing)
{
    view->setContentOffset(Vec2(-100.0f, -150.0f));
    touches.began(Vec2(200.0f, 150.0f));
    // This move passes the threshold and scrolls nothing, so the offset is still at its start when
    // the view is squashed. A scale of zero cannot be inverted, which leaves the 60 points of
    // travel that follow without a meaning inside the view.
    touches.moved(Vec2(220.0f, 150.0f));
    // The view closes under the finger: its points map nowhere, and the content stays put.
    view->setScaleX(0.0f);
    touches.moved(Vec2(260.0f, 150.0f));
    touches.moved(Vec2(280.0f, 150.0f));
    touches.ended(Vec2(280.0f, 150.0f));
    EXPECT_EQ(view->getContentOffset(), Vec2(-100.0f, -150.0f));
}

TEST_F(ScrollViewTest, AFlickDeceleratesOnTheSchedulerAndStopsInsideTheBounds)
{
    view->setDirection(ScrollView::Direction::VERTICAL);
    // The lowest offset, with 300 points of room above it for the drag and the throw.
    view->setContentOffset(Vec2(0.0f, -300.0f));
    touches.flick(Vec2(200.0f, 120.0f), Vec2(200.0f, 180.0f));
    const float released = view->getContentOffset().y;
    EXPECT_FLOAT_EQ(released, -250.0f) << "five of the six moves of 10 points scroll";
    EXPECT_TRUE(view->isDecelerating());
    driver.stepFrames(10);
    const float later = view->getContentOffset().y;
    // Ten frames after the release the throw alone has added more than the 50 points the finger
    // scrolled.
    EXPECT_GT(later, released + 50.0f);
    EXPECT_GT(recorder.scrollsWhileNotDragging, 5);

    // Long enough for the throw to run out and for any spring-back at the edge to finish.
    driver.stepSeconds(3.0);
    EXPECT_FALSE(view->isDecelerating());
    EXPECT_FALSE(view->isAnimatingScroll());
    EXPECT_GT(view->getContentOffset().y, later);
    EXPECT_TRUE(inBounds());
    // Being inside the bounds is not enough: the offset must also hold still over further frames.
    const Vec2 rest = view->getContentOffset();
    driver.stepFrames(10);
    EXPECT_EQ(view->getContentOffset(), rest);
}

TEST_F(ScrollViewTest, AFlickPastTheEdgeSpringsBackOrStopsAtTheEdge)
{
    view->setDirection(ScrollView::Direction::VERTICAL);
    // 20 points below the upper edge, so a flick of 60 points is sure to cross it.
    view->setContentOffset(Vec2(0.0f, -20.0f));
    touches.flick(Vec2(200.0f, 110.0f), Vec2(200.0f, 170.0f));
    EXPECT_GT(view->getContentOffset().y, 0.0f) << "a bouncing view lets the content pass its edge";
    driver.stepSeconds(2.0);
    EXPECT_EQ(view->getContentOffset(), Vec2(0.0f, 0.0f));
    EXPECT_FALSE(view->isDecelerating());

    // The same flick again without bouncing: the offset is held at 0 by the time the finger lifts,
    // and a couple of frames later the throw has ended as well.
    view->setBounceable(false);
    view->setContentOffset(Vec2(0.0f, -20.0f));
    touches.flick(Vec2(200.0f, 110.0f), Vec2(200.0f, 170.0f));
    EXPECT_EQ(view->getContentOffset(), Vec2(0.0f, 0.0f));
    driver.stepFrames(2);
    EXPECT_FALSE(view->isDecelerating()) << "the speed is spent at the edge";
}

TEST_F(ScrollViewTest, StoppingItsCallbacksStopsTheDeceleration)
{
    view->setDirection(ScrollView::Direction::VERTICAL);
    view->setContentOffset(Vec2(0.0f, -300.0f));
    touches.flick(Vec2(200.0f, 120.0f), Vec2(200.0f, 180.0f));
    // The throw runs as a scheduled callback of the view, so unscheduling everything right after
    // the release must freeze the offset where the finger left it.
    view->unscheduleAllCallbacks();
    const Vec2 stopped = view->getContentOffset();
    driver.stepFrames(10);
    EXPECT_EQ(view->getContentOffset(), stopped);
}

TEST_F(ScrollViewTest, AnimatedOffsetsMoveOverTheirDurationAndReportEveryFrame)
{
    view->setContentOffsetInDuration(Vec2(-300.0f, -200.0f), 0.5f);
    EXPECT_TRUE(view->isAnimatingScroll());
    // Read after the animation has started, so the difference below counts the scrolls reported
    // while it runs.
    const int before = recorder.scrolls;
    driver.stepSeconds(0.25);
    const Vec2 half = view->getContentOffset();
    // Half the time gives half the way. At 60 frames a second x moves 10 points a frame and y
    // about 6.7, so the tolerances allow for being roughly one frame off.
    EXPECT_NEAR(half.x, -150.0f, 12.0f);
    EXPECT_NEAR(half.y, -100.0f, 8.0f);
    driver.stepSeconds(0.5);
    EXPECT_EQ(view->getContentOffset(), Vec2(-300.0f, -200.0f));
    EXPECT_FALSE(view->isAnimatingScroll());
    // Half a second at 60 frames a second is 30 frames, with at least one report for each.
    EXPECT_GE(recorder.scrolls - before, 30);

    view->setContentOffset(Vec2(-10.0f, -10.0f), true);
    // The animated setter takes no duration and uses the bounce duration; the small extra covers
    // rounding to whole frames.
    driver.stepSeconds(ScrollView::BOUNCE_DURATION + 0.05);
    EXPECT_EQ(view->getContentOffset(), Vec2(-10.0f, -10.0f));
}

TEST_F(ScrollViewTest, OnlyTouchesInsideTheViewAreTakenWhileTouchesAreOn)
{
    int below = 0;
    addTouchCounter(&below);
    // x = 50 is left of the view, which starts at 100, so the touch falls through to the layer
    // below.
    touches.tap(Vec2(50.0f, 150.0f));
    EXPECT_EQ(below, 1);
    touches.tap(Vec2(150.0f, 150.0f));
    EXPECT_EQ(below, 1);

    // The view still takes the touch, but the layer beneath now receives it too.
    view->getTouchListener()->setSwallowTouches(false);
    touches.tap(Vec2(150.0f, 150.0f));
    EXPECT_EQ(below, 2);

    view->setTouchEnabled(false);
    EXPECT_EQ(view->getTouchListener(), nullptr);
    touches.began(Vec2(150.0f, 150.0f));
    EXPECT_FALSE(view->isDragging());
    touches.ended(Vec2(150.0f, 150.0f));
    view->setTouchEnabled(true);
    touches.tap(Vec2(150.0f, 150.0f));
    // The third count comes from the touch sent while touches were off. The tap after turning them
    // on again adds none, so the view swallows touches once more although swallowing had been
    // switched off before.
    EXPECT_EQ(below, 3);
}

TEST_F(ScrollViewTest, ItsListenerCanFollowAnotherNodesPriority)
{
    auto* cover = engine::Node::create();
    // Drawn above the view, so its listener is asked first and swallows the touch.
    scene->addChild(cover, 10);
    auto* claimAll = engine::EventListenerTouchOneByOne::create();
    claimAll->setSwallowTouches(true);
    claimAll->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::EventDispatcher* dispatcher = view->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(claimAll, cover);
    touches.began(Vec2(150.0f, 150.0f));
    EXPECT_FALSE(view->isDragging()) << "the node drawn above takes the touch first";
    touches.ended(Vec2(150.0f, 150.0f));

    auto* top = engine::Node::create();
    scene->addChild(top, 20);
    engine::EventListenerTouchOneByOne* listener = view->getTouchListener();
    dispatcher->removeEventListener(listener);
    // The same listener is registered again under a node drawn above the cover, 20 against 10, so
    // the view is now asked before the cover although its own place in the scene is unchanged.
    dispatcher->addEventListenerWithSceneGraphPriority(listener, top);
    touches.began(Vec2(150.0f, 150.0f));
    EXPECT_TRUE(view->isDragging());
    touches.ended(Vec2(150.0f, 150.0f));

    // A view that goes takes its listener with it, wherever it is registered.
    const std::size_t listeners = dispatcher->getListenerCount();
    view->removeFromParent();
    // The count is taken after a frame, which gives the removal time to take effect.
    driver.stepFrames(1);
    EXPECT_EQ(dispatcher->getListenerCount(), listeners - 1);
    touches.tap(Vec2(150.0f, 150.0f));
}

TEST_F(ScrollViewTest, EachVisitRecordsTheViewBoxAsTheScissorBox)
{
    // The box is recorded when the view is visited, so a frame must be drawn before it is read.
    driver.stepFrames(1);
    EXPECT_EQ(view->getScissorRect(), Rect(100.0f, 100.0f, 200.0f, 100.0f));

    auto* holder = engine::Node::create();
    holder->setPosition(10.0f, 20.0f);
    holder->setScale(2.0f);
    scene->addChild(holder);
    // The extra reference keeps the view alive between its two parents, and the release gives it
    // back once the holder has the view.
    view->retain();
    view->removeFromParentAndCleanup(false);
    holder->addChild(view);
    view->release();
    driver.stepFrames(1);
    // The holder's place and scale apply to the view's own position and size: 10 + 2 x 100 = 210,
    // 20 + 2 x 100 = 220, and 200 x 100 becomes 400 x 200.
    EXPECT_EQ(view->getScissorRect(), Rect(210.0f, 220.0f, 400.0f, 200.0f));
    EXPECT_EQ(view->getViewRect(), view->getScissorRect());
}

TEST_F(ScrollViewTest, ZoomScalesTheContentAboutTheViewMiddle)
{
    view->setZoomScale(2.0f);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1.0f) << "both scale limits are 1 unless set";
    EXPECT_EQ(recorder.zooms, 0);

    view->setMinScale(0.5f);
    view->setMaxScale(2.0f);
    view->setContentOffset(Vec2(-100.0f, -100.0f));
    // 4 is cut to the upper limit of 2, and the delegate hears of one zoom.
    view->setZoomScale(4.0f);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 2.0f);
    EXPECT_EQ(recorder.zooms, 1);
    // The range follows the scaled content: 200 - 1200 = -1000 and 100 - 800 = -700.
    EXPECT_EQ(view->minContainerOffset(), Vec2(-1000.0f, -700.0f));
    // The content point (200, 150) was under the view's middle (100, 50) and still is.
    EXPECT_EQ(view->getContentOffset(), Vec2(-300.0f, -250.0f));
}

TEST_F(ScrollViewTest, ContainersAreCheckedAndReplaced)
{
    auto* owned = engine::Node::create();
    scene->addChild(owned);
    // A node that already has a parent is refused with a log line, and the view keeps the
    // container it had.
    view->setContainer(owned);
    EXPECT_TRUE(logged("without a parent"));
    EXPECT_NE(view->getContainer(), owned);

    auto* fresh = engine::Node::create();
    fresh->setPosition(30.0f, 30.0f);
    fresh->setContentSize(Size(50.0f, 50.0f));
    engine::Node* old = view->getContainer();
    view->setContainer(fresh);
    EXPECT_EQ(view->getContainer(), fresh);
    EXPECT_EQ(old->getParent(), nullptr);
    // The new container's own position of (30, 30) is dropped, and its size becomes the content
    // size.
    EXPECT_EQ(view->getContentOffset(), Vec2(0.0f, 0.0f));
    EXPECT_EQ(view->getContentSize(), Size(50.0f, 50.0f));
}

} // namespace
