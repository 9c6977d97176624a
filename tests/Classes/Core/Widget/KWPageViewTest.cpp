/*
 * Drives a looping page view by finger and by code, and checks where it comes to rest, what it
 * reports and which touches it leaves to the views below. The tests share a 300 x 200 view and a
 * recorder for its events; a drag or a scroll call starts an automatic scroll, which the helper
 * steps to its end before the resting page is checked. Scroll values run round a ring as long as
 * all the pages together, so the first page is found at both ends of the range. Further tests
 * cover easing, clearing pages, clipping and the touch listener's life on the stage.
 */
#include "Core/Widget/KWPageView.h"

#include "WidgetStage.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/render/NullRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

constexpr float kWidth = 300.0f;
constexpr float kHeight = 200.0f;
// The view's bottom-left corner on the screen, and a point inside it.
const Vec2 kViewOrigin(100.0f, 50.0f);
// The middle of the view, which spans 100 to 400 across and 50 to 250 up.
const Vec2 kInside(250.0f, 150.0f);

// Keeps the page turned to and the page turned from side by side, one entry in each list per turn,
// and the touch phases in the order they came.
class PageRecorder : public KWPageViewEventDelegate {
public:
    void onTurningPageView(KWPageView* view) override
    {
        turnedTo.push_back(view->getCurrentPageIndex());
        turnedFrom.push_back(view->getPrevIndex());
    }
    void onTouchPageView(KWPageView* view, engine::Touch* touch, TouchPhase phase) override
    {
        (void)view;
        (void)touch;
        phases.push_back(phase);
    }

    std::vector<int> turnedTo;
    std::vector<int> turnedFrom;
    std::vector<int> phases;
};

// A view whose easing rate a test may lower.
class SlowPageView : public KWPageView {
public:
    ENGINE_CREATE_FUNC(SlowPageView)
    void setEasingRateForTest(float rate) { _easingRate = rate; }
};

// A page that notes, as it draws, whether its view has the scissor test on and with which box.
class ProbePage : public engine::Node {
public:
    ENGINE_CREATE_FUNC(ProbePage)
    void draw(engine::NullRenderer& renderer, const engine::AffineTransform& nodeToWorld) override
    {
        engine::Node::draw(renderer, nodeToWorld);
        // Reads the view's state in the middle of its drawing, since the scissor test is off again
        // once the children are done. It notes nothing unless the page's direct parent is a page
        // view.
        if (auto* view = dynamic_cast<KWPageView*>(getParent())) {
            scissorOnWhileDrawn = view->isScissorEnabled();
            boxWhileDrawn = view->getScissorRect();
        }
    }
    bool scissorOnWhileDrawn = false;
    Rect boxWhileDrawn;
};

// A 300 x 200 page view at (100, 50) taking touches over its whole area, above a node that claims
// every touch reaching it and counts the moves it hears.
class KWPageViewTest : public widgettest::WidgetStage {
protected:
    void SetUp() override
    {
        WidgetStage::SetUp();
        below = engine::Node::create();
        // Order -1 puts the node beneath the page view, so it gets what the view lets through.
        scene->addChild(below, -1);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // A listener that refuses the touch at its beginning would hear no moves, so this one
        // accepts.
        listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
        listener->onTouchMoved = [this](engine::Touch*, engine::Event*) { ++movesBelow; };
        below->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, below);

        view = SlowPageView::create();
        view->setContentSize(Size(kWidth, kHeight));
        view->setPosition(kViewOrigin);
        view->setTouchRect(Rect(0.0f, 0.0f, kWidth, kHeight));
        view->setDelegate(&recorder);
        scene->addChild(view);
        driver.stepFrames(1);
    }

    // The pages have the view's own size, so one page step is a full 300.
    void addPages(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto* page = ProbePage::create();
            page->setContentSize(Size(kWidth, kHeight));
            view->addPage(page);
        }
    }
    // Runs the automatic scroll to its end; false when it does not end within `frames`.
    bool settle(int frames = 600)
    {
        return driver.stepUntil([this] { return !view->isAutoScroll(); }, frames);
    }
    // The scroll value at which a page shows.
    float valueOfPage(int index) const
    {
        return index == 0 ? 0.0f : static_cast<float>(view->countPages() - index) * kWidth;
    }
    // Page 0 also passes at the maximum, 900 for three pages, which is the same place on the ring
    // as 0. The page's own position is compared too, so index, scroll value and layout have to
    // agree.
    void expectShowing(int index)
    {
        EXPECT_EQ(view->getCurrentPageIndex(), index);
        const float value = view->getScrollValue();
        EXPECT_TRUE(value == valueOfPage(index) || (index == 0 && value == view->getMaxScroll())) << value;
        EXPECT_FLOAT_EQ(view->getPage(index)->getPositionX(), 0.0f);
    }

    engine::Node* below = nullptr;
    int movesBelow = 0;
    SlowPageView* view = nullptr;
    PageRecorder recorder;
};

struct DragCase {
    const char* name;
    int pages;
    int startPage;
    // The drag, as a fraction of the view width: negative to the left.
    float fraction;
    // When set, coming back to the same page is reported as a turn as well.
    bool sameIndexFlag;
    int finalPage;
    int turns;
};

class KWPageViewDragTest : public KWPageViewTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(KWPageViewDragTest, ReleaseSnapsBackOrTurnsOnePage)
{
    const DragCase& c = GetParam();
    addPages(c.pages);
    // Sets the page without a report; otherwise the count of turns below would be one too high.
    view->setCurrentPageIndex(c.startPage);
    view->setSameCurrentIndexChangeCallBaclFlg(c.sameIndexFlag);
    expectShowing(c.startPage);

    // The movement is spread over 0.1 s, which makes six moves.
    fingers.drag(kInside, kInside + Vec2(c.fraction * kWidth, 0.0f), 0.1);
    ASSERT_TRUE(settle());

    expectShowing(c.finalPage);
    EXPECT_EQ(recorder.turnedTo.size(), static_cast<std::size_t>(c.turns));
    if (c.turns > 0) {
        EXPECT_EQ(recorder.turnedTo.back(), c.finalPage);
        EXPECT_EQ(recorder.turnedFrom.back(), c.startPage);
    }
    ASSERT_FALSE(recorder.phases.empty());
    EXPECT_EQ(recorder.phases.front(), KWPageViewEventDelegate::TOUCH_BEGAN);
    EXPECT_EQ(recorder.phases.back(), KWPageViewEventDelegate::TOUCH_ENDED);
    const bool moved =
        std::count(recorder.phases.begin(), recorder.phases.end(), KWPageViewEventDelegate::TOUCH_MOVED) > 0;
    // A single page has nowhere to go: its moves are not reported and reach the node below, all
    // six of them.
    EXPECT_EQ(moved, c.pages >= 2);
    // A horizontal drag keeps its moves from the views below.
    EXPECT_EQ(movesBelow, c.pages >= 2 ? 0 : 6);
    EXPECT_FALSE(view->isScrolling());
}

// Moving left lowers the value. From page 1 at 600 a drag of -0.3 goes 90 down to 510, and the
// view runs on to page 2 at 300. A drag of 0.15 is 45 points and falls back, while even 0.9, or
// 270 points, turns one page only. Leaving page 2 to the left runs from 300 down to 0, the first
// page. With one page, the flag brings no report either.
INSTANTIATE_TEST_SUITE_P(Drags, KWPageViewDragTest,
                         ::testing::Values(DragCase{"ShortLeftDragSnapsBack", 3, 0, -0.15f, false, 0, 0},
                                           DragCase{"ShortLeftDragReportsTheSamePageWithTheFlag", 3, 0, -0.15f, true, 0,
                                                    1},
                                           DragCase{"ShortRightDragSnapsBack", 3, 1, 0.15f, false, 1, 0},
                                           DragCase{"LeftDragTurnsOn", 3, 1, -0.3f, false, 2, 1},
                                           DragCase{"RightDragTurnsBack", 3, 1, 0.3f, false, 0, 1},
                                           DragCase{"LeftDragFromTheLastPageWrapsToTheFirst", 3, 2, -0.3f, false, 0, 1},
                                           DragCase{"RightDragFromTheFirstPageWrapsToTheLast", 3, 0, 0.3f, false, 2, 1},
                                           DragCase{"LongDragStillTurnsOnePage", 3, 0, -0.9f, false, 1, 1},
                                           DragCase{"TwoPagesRightDrag", 2, 0, 0.3f, false, 1, 1},
                                           DragCase{"OnePageDoesNotMove", 1, 0, -0.5f, true, 0, 0}),
                         [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

TEST_F(KWPageViewTest, AddedPagesLieSideBySideAroundTheShownOne)
{
    addPages(3);
    EXPECT_FLOAT_EQ(view->getPage(0)->getPositionX(), 0.0f);
    EXPECT_FLOAT_EQ(view->getPage(1)->getPositionX(), kWidth);
    // The last page lies to the left of the first, ready for a drag to the right.
    EXPECT_FLOAT_EQ(view->getPage(2)->getPositionX(), -kWidth);
    view->setCurrentPageIndex(1);
    EXPECT_FLOAT_EQ(view->getPage(0)->getPositionX(), -kWidth);
    EXPECT_FLOAT_EQ(view->getPage(1)->getPositionX(), 0.0f);
    EXPECT_FLOAT_EQ(view->getPage(2)->getPositionX(), kWidth);
    // An index outside the pages gives null on either side.
    EXPECT_EQ(view->getPage(3), nullptr);
    EXPECT_EQ(view->getPage(-1), nullptr);
    EXPECT_EQ(view->getMaxScroll(), 900);
}

struct CodeTurnCase {
    const char* name;
    int startPage;
    int target;
    // The side the strip moves towards, not where the target page lies.
    KWPageView::Direction direction;
    // Whether the scroll value goes up (the strip moves right), and a page value it goes beyond on
    // its way (-1: none to check).
    bool rising;
    float passes;
};

class KWPageViewCodeTurnTest : public KWPageViewTest, public ::testing::WithParamInterface<CodeTurnCase> {};

TEST_P(KWPageViewCodeTurnTest, ScrollsTheWayAskedAndReportsTheTurn)
{
    const CodeTurnCase& c = GetParam();
    addPages(3);
    view->setCurrentPageIndex(c.startPage);
    view->scrollToPageIndex(c.target, c.direction);
    ASSERT_TRUE(view->isAutoScroll());

    // Starts with the value before the first frame, so that the first step is checked as well.
    std::vector<float> values{view->getScrollValue()};
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            // The condition is called after each frame, which makes it the place to sample the
            // value, including the last one.
            values.push_back(view->getScrollValue());
            return !view->isAutoScroll();
        },
        600));

    expectShowing(c.target);
    EXPECT_EQ(recorder.turnedTo, std::vector<int>{c.target});
    EXPECT_EQ(recorder.turnedFrom, std::vector<int>{c.startPage});
    // Unwrapped, the way is one-directional: each step moves the same way (across the seam the
    // value jumps by the total width).
    bool passed = false;
    for (std::size_t i = 1; i < values.size(); ++i) {
        float step = values[i] - values[i - 1];
        // 450 is half the ring of 900. A larger change in one frame is taken as a jump across the
        // seam and brought back by one full turn, so that a reading of 840 becomes the real step
        // of -60.
        if (std::fabs(step) > 450.0f) {
            step += step > 0.0f ? -900.0f : 900.0f;
        }
        EXPECT_TRUE(c.rising ? step >= 0.0f : step <= 0.0f) << "frame " << i << " step " << step;
        // Looks for a value strictly between the given page value and the next one up. Going right
        // from page 2 to page 0 the value climbs from 300 to 900, and one between 600 and 900
        // proves that it went by page 1.
        passed = passed || (values[i] > c.passes && values[i] < c.passes + kWidth);
    }
    EXPECT_TRUE(passed || c.passes < 0.0f);
}

// The direction decides the route. From page 0 to page 1 the left way covers 300 across the seam,
// and the right way covers 600 past page 2. With no direction and no drag, going from page 2 to
// page 0 takes the short way down from 300 to 0.
INSTANTIATE_TEST_SUITE_P(
    Turns, KWPageViewCodeTurnTest,
    ::testing::Values(
        CodeTurnCase{"NoDirectionOutsideADragWrapsForward", 2, 0, KWPageView::DIRECTION_NONE, false, -1.0f},
        CodeTurnCase{"RightRunsBackThroughTheMiddlePage", 2, 0, KWPageView::DIRECTION_RIGHT, true, 600.0f},
        CodeTurnCase{"LeftFromTheFirstPageWrapsBackwards", 0, 1, KWPageView::DIRECTION_LEFT, false, -1.0f},
        CodeTurnCase{"RightFromTheFirstPageGoesTheLongWay", 0, 1, KWPageView::DIRECTION_RIGHT, true, 300.0f}),
    [](const ::testing::TestParamInfo<CodeTurnCase>& info) { return std::string(info.param.name); });

// Page 1 is 600 away on this route. A fifth of that is 120, and a fifth of the remaining 480 is
// 96, which makes 216.
TEST_F(KWPageViewTest, TheScrollEasesByItsRateOfTheRemainingWay)
{
    addPages(3);
    view->scrollToPageIndex(1, KWPageView::DIRECTION_RIGHT);
    driver.stepFrames(1);
    EXPECT_FLOAT_EQ(view->getScrollValue(), 120.0f);
    driver.stepFrames(1);
    EXPECT_FLOAT_EQ(view->getScrollValue(), 216.0f);
}

// At a rate of 0.001 the first step would be 0.6, and at 0 there would be no movement at all, so
// without a lower bound the scroll would hardly end, or never.
TEST_F(KWPageViewTest, ALowEasingRateStillEndsAtTheMinimumStep)
{
    for (float rate : {0.001f, 0.0f}) {
        SCOPED_TRACE(rate);
        // Clears the pages of the previous rate, so that the second round also starts at value 0
        // on page 0.
        view->removeAllPages();
        addPages(3);
        view->setEasingRateForTest(rate);
        view->scrollToPageIndex(1, KWPageView::DIRECTION_RIGHT);
        float last = view->getScrollValue();
        int frames = 0;
        // The limit of 100 ends the loop even if the scroll does not.
        while (view->isAutoScroll() && frames < 100) {
            driver.stepFrames(1);
            ++frames;
            const float value = view->getScrollValue();
            // The last step is left out of the check, as it covers whatever is left and may be
            // shorter.
            if (view->isAutoScroll()) {
                EXPECT_GE(value - last, KWPageView::MIN_AUTO_SCROLL_STEP);
            }
            last = value;
        }
        // 600 in 60 frames is 10 a frame: at both rates the minimum step carries the whole way.
        EXPECT_EQ(frames, 60);
        expectShowing(1);
    }
}

TEST_F(KWPageViewTest, ClearingThePagesMidScrollStopsIt)
{
    addPages(3);
    view->scrollToPageIndex(1, KWPageView::DIRECTION_LEFT);
    driver.stepFrames(3);
    ASSERT_TRUE(view->isAutoScroll());
    // Called while a scroll is under way. The scroll has to stop with it, since its target was a
    // page that is gone, and both index and value return to 0. No turn is reported for it.
    view->removeAllPages();
    EXPECT_FALSE(view->isAutoScroll());
    EXPECT_EQ(view->countPages(), 0);
    EXPECT_EQ(view->getChildrenCount(), 0u);
    EXPECT_FLOAT_EQ(view->getScrollValue(), 0.0f);
    EXPECT_EQ(view->getCurrentPageIndex(), 0);

    // With no pages nothing scrolls, sets a target or ends a scroll.
    view->scroll(50.0f);
    view->setMoveTargetPos(KWPageView::DIRECTION_RIGHT);
    view->startAutoScroll();
    driver.stepFrames(2);
    EXPECT_FALSE(view->isAutoScroll());
    EXPECT_FLOAT_EQ(view->getScrollValue(), 0.0f);
    EXPECT_TRUE(recorder.turnedTo.empty());

    // The emptied view can be used again: new pages scroll and settle as usual.
    addPages(2);
    view->scrollToPageIndex(1, KWPageView::DIRECTION_LEFT);
    ASSERT_TRUE(settle());
    expectShowing(1);
}

TEST_F(KWPageViewTest, AViewWithoutWidthNeverScrolls)
{
    view->setContentSize(Size(0.0f, kHeight));
    // The touch rectangle is set apart from the content size, so the drag at the view's left edge
    // still begins inside it although the view has no width.
    view->setTouchRect(Rect(-10.0f, 0.0f, 20.0f, kHeight));
    addPages(3);
    fingers.drag(Vec2(kViewOrigin.x, kInside.y), Vec2(kViewOrigin.x - 100.0f, kInside.y), 0.1);
    // Page values are multiples of the width and are all 0 here, so neither the drag nor this call
    // starts a scroll, and the index stays at 0.
    view->scrollToPageIndex(2, KWPageView::DIRECTION_LEFT);
    driver.stepFrames(2);
    EXPECT_FALSE(view->isAutoScroll());
    EXPECT_FLOAT_EQ(view->getScrollValue(), 0.0f);
    EXPECT_EQ(view->getCurrentPageIndex(), 0);
    EXPECT_TRUE(recorder.turnedTo.empty());
}

TEST_F(KWPageViewTest, AMostlyVerticalMoveGoesToTheViewsBelow)
{
    addPages(3);
    // Ten points across against 120 down: the view hears the touch but takes none of its moves,
    // and the six of them arrive below.
    fingers.drag(kInside, kInside + Vec2(10.0f, -120.0f), 0.1);
    EXPECT_EQ(movesBelow, 6);
    EXPECT_FLOAT_EQ(view->getScrollValue(), 0.0f);
    EXPECT_FALSE(view->isAutoScroll());
    EXPECT_EQ(std::count(recorder.phases.begin(), recorder.phases.end(), KWPageViewEventDelegate::TOUCH_MOVED), 0);
}

TEST_F(KWPageViewTest, TouchesOutsideTheRectOrOnAHiddenViewAreNotTaken)
{
    addPages(3);
    // The rectangle is in the view's own coordinates. The drag begins at x 150 there, outside a
    // width of 100.
    view->setTouchRect(Rect(0.0f, 0.0f, 100.0f, kHeight));
    fingers.drag(kInside, kInside + Vec2(-150.0f, 0.0f), 0.1);
    view->setTouchRect(Rect(0.0f, 0.0f, kWidth, kHeight));
    // The full rectangle is back by now, so it is the hidden state alone that turns the second
    // drag away.
    view->setVisible(false);
    fingers.drag(kInside, kInside + Vec2(-150.0f, 0.0f), 0.1);
    EXPECT_TRUE(recorder.phases.empty());
    // Six moves from each of the two drags.
    EXPECT_EQ(movesBelow, 12);
    EXPECT_FLOAT_EQ(view->getScrollValue(), 0.0f);
}

TEST_F(KWPageViewTest, ACancelledDragSettlesAndReportsTheCancel)
{
    addPages(3);
    fingers.began(kInside);
    // Six moves of 20 add up to 120 to the left, enough to turn a page. The cancel then settles
    // like a release, on page 1, but is reported as a phase of its own.
    for (int i = 1; i <= 6; ++i) {
        fingers.moved(kInside + Vec2(-20.0f * static_cast<float>(i), 0.0f));
    }
    fingers.cancelled(kInside + Vec2(-120.0f, 0.0f));
    ASSERT_TRUE(settle());
    expectShowing(1);
    EXPECT_EQ(recorder.phases.back(), KWPageViewEventDelegate::TOUCH_CANCELLED);
}

struct ScissorCase {
    const char* name;
    bool flag;
    Rect clip;
    bool on;
    Rect box;
};

class KWPageViewScissorTest : public KWPageViewTest, public ::testing::WithParamInterface<ScissorCase> {};

// The view at (20, 10) inside a node at (40, 30): its position mapped by its own transform is
// (80, 50).
TEST_P(KWPageViewScissorTest, TheBoxIsOnOnlyWhileTheChildrenDraw)
{
    const ScissorCase& c = GetParam();
    // Taking the view out of the scene drops the scene's reference; this one carries it over to
    // the new parent.
    engine::RefPtr<SlowPageView> keep(view);
    view->removeFromParent();
    engine::Node* holder = engine::Node::create();
    holder->setPosition(Vec2(40.0f, 30.0f));
    scene->addChild(holder);
    view->setPosition(Vec2(20.0f, 10.0f));
    holder->addChild(view);
    addPages(2);
    view->setClippingRect(c.clip);
    view->setClippingFlg(c.flag);
    driver.stepFrames(1);

    // Pages are made by `addPages`, so the cast to the probe type holds.
    auto* page = static_cast<ProbePage*>(view->getPage(0));
    EXPECT_EQ(page->scissorOnWhileDrawn, c.on);
    EXPECT_EQ(page->boxWhileDrawn, c.box);
    // The box can still be read after the drawing, while the test itself is already off.
    EXPECT_EQ(view->getScissorRect(), c.box);
    EXPECT_FALSE(view->isScissorEnabled());
}

// The box starts at (80 + 10, 50 + 10). The clip's 300 and 200 count as its far edges, measured
// from the view and not from the clip's own corner: 80 + 300 - 90 = 290 and 50 + 200 - 60 = 190. A
// zero rectangle leaves the test off even with the flag set.
INSTANTIATE_TEST_SUITE_P(
    Clipping, KWPageViewScissorTest,
    ::testing::Values(ScissorCase{"ClippedByTheRectsEdges", true, Rect(10, 10, 300, 200), true, Rect(90, 60, 290, 190)},
                      ScissorCase{"FlagOff", false, Rect(10, 10, 300, 200), false, Rect::ZERO},
                      ScissorCase{"ZeroRect", true, Rect::ZERO, false, Rect::ZERO}),
    [](const ::testing::TestParamInfo<ScissorCase>& info) { return std::string(info.param.name); });

TEST_F(KWPageViewTest, LeavingTheStageDropsTheTouchListener)
{
    addPages(3);
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // Counted while the view is on the stage. Other listeners are included, so just the difference
    // of one matters.
    const std::size_t listeners = dispatcher->getListenerCount();
    // Keeps the view alive between leaving and returning.
    engine::RefPtr<SlowPageView> keep(view);
    view->removeFromParent();
    EXPECT_EQ(dispatcher->getListenerCount(), listeners - 1);
    scene->addChild(view);
    EXPECT_EQ(dispatcher->getListenerCount(), listeners);
    // The count alone would not show that the new listener works; this drag of 120 has to turn the
    // page.
    fingers.drag(kInside, kInside + Vec2(-120.0f, 0.0f), 0.1);
    ASSERT_TRUE(settle());
    expectShowing(1);
}

} // namespace
