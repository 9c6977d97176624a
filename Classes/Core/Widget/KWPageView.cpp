/*
 * Moves a wrapping strip of pages, by finger or frame by frame on its own; both ways go through
 * scroll, which wraps the scroll value and places the pages. Lifting the finger leads through
 * fnishTouch, which picks a direction and, for a long drag, a new target, then schedules
 * updateAutoScroll. That method eases toward the target, and on arrival derives the page index and
 * tells the delegate. During a drag or an automatic scroll the current page index therefore still
 * names the old page.
 */
#include "Core/Widget/KWPageView.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kTag = "KWPageView";

// The way the automatic scroll goes this frame: a fraction of the remaining distance, at least the
// minimum step, never past the target.
float easedMove(float distance, float easingRate)
{
    // At a rate of 0.2, a distance of 100 moves 20, 30 moves 10 instead of 6, and 4 moves 4.
    // Without the minimum, scroll would cut a rightward move below 1 to nothing and the target
    // would never be reached.
    const float step = std::max(distance * easingRate, KWPageView::MIN_AUTO_SCROLL_STEP);
    return std::min(distance, step);
}

} // namespace

KWPageView::~KWPageView()
{
    // The listener's handlers call this view.
    if (_touchListener) {
        getEventDispatcher()->removeEventListener(_touchListener.get());
    }
}

bool KWPageView::init()
{
    if (!KWLayer::init()) {
        return false;
    }
    initScroll();
    return true;
}

void KWPageView::onEnter()
{
    KWLayer::onEnter();
    if (_touchListener) {
        // A listener still held goes first, or this view would handle each touch twice.
        getEventDispatcher()->removeEventListener(_touchListener.get());
    }
    _touchListener = engine::EventListenerTouchOneByOne::create();
    _touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    _touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    _touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    _touchListener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener.get(), this);
    scheduleUpdate();
}

void KWPageView::onExit()
{
    if (_touchListener) {
        getEventDispatcher()->removeEventListener(_touchListener.get());
        _touchListener.reset();
    }
    KWLayer::onExit();
}

// ---- pages --------------------------------------------------------------------------------------

void KWPageView::addPage(engine::Node* page)
{
    if (!page) {
        engine::Log::warning(kTag, "addPage: no page");
        return;
    }
    _pages.emplace_back(page);
    page->setPositionX(static_cast<float>(_pages.size()) * pageWidth());
    addChild(page);
    // The total width has grown, so the target and the pages' wrapped places are worked out anew.
    setCurrentPageIndex(_currentPageIndex);
}

void KWPageView::removeAllPages()
{
    // A scroll left running would divide by the total width of no pages.
    stopAutoScroll();
    initScroll();
    _pages.clear();
    removeAllChildrenWithCleanup(true);
}

void KWPageView::initScroll()
{
    _dragged = false;
    _scrollValue = 0.0f;
    _deltaValue = engine::Vec2::ZERO;
    _targetValue = 0.0f;
    _currentPageIndex = 0;
    _prevIndex = 0;
}

engine::Node* KWPageView::getPage(int index) const
{
    if (index < 0 || index >= countPages()) {
        return nullptr;
    }
    return _pages[static_cast<std::size_t>(index)].get();
}

void KWPageView::setCurrentPageIndex(int index)
{
    if (index < 0 || index >= countPages()) {
        return;
    }
    _currentPageIndex = index;
    _targetValue = static_cast<float>(countPages() - index) * pageWidth();
    // scroll takes a move, not a place: with three pages of width 100 and scroll value 0, index 1
    // gives -100, which wraps to 200, the same as the target.
    scroll(std::trunc(-(static_cast<float>(index) * pageWidth())));
}

void KWPageView::scrollToPageIndex(int index, Direction direction)
{
    if (index < 0 || index >= countPages()) {
        return;
    }
    _targetValue = static_cast<float>(countPages() - index) * pageWidth();
    // Outside a drag the delta is zero, so DIRECTION_NONE then becomes DIRECTION_LEFT.
    _moveDirection = direction != DIRECTION_NONE ? direction : calcAutoScrollDirection();
    startAutoScroll();
}

// ---- scrolling ----------------------------------------------------------------------------------

bool KWPageView::hasScrollWidth() const
{
    // Both are needed: a single page narrower than one point has a width above 0 but a total
    // truncated to 0, which scroll could not take a remainder by.
    return pageWidth() > 0.0f && getMaxScroll() > 0;
}

int KWPageView::getMaxScroll() const
{
    return static_cast<int>(static_cast<float>(countPages()) * pageWidth());
}

bool KWPageView::isAutoScroll() const
{
    return isScheduled(ENGINE_SCHEDULE_SELECTOR(KWPageView::updateAutoScroll));
}

void KWPageView::startAutoScroll()
{
    if (!isAutoScroll()) {
        schedule(ENGINE_SCHEDULE_SELECTOR(KWPageView::updateAutoScroll));
    }
}

void KWPageView::stopAutoScroll()
{
    unschedule(ENGINE_SCHEDULE_SELECTOR(KWPageView::updateAutoScroll));
}

// The result is cut to whole points. With a total of 300, value 0 and dx -30 give 270; value 20
// and dx -700 give -680, then -380 after one total is added, a remainder of -80, and finally 220.
void KWPageView::scroll(float dx)
{
    if (!hasScrollWidth()) {
        return;
    }
    const int total = getMaxScroll();
    float value = _scrollValue + dx;
    if (value < 0.0f) {
        value += static_cast<float>(total);
    }
    // A move of more than the whole strip at once still lands inside [0, total width).
    int whole = static_cast<int>(value) % total;
    if (whole < 0) {
        whole += total;
    }
    _scrollValue = static_cast<float>(whole);
    for (int i = 0; i < countPages(); ++i) {
        _pages[static_cast<std::size_t>(i)]->setPositionX(calcPosByPageIndex(i));
    }
}

// With three pages of width 100 and scroll value 200, page 0 comes to 200 and wraps to -100, page
// 1 to 300 and wraps to 0, and page 2 to 400 and wraps to 100: page 1 is shown between its
// neighbours.
float KWPageView::calcPosByPageIndex(int index) const
{
    const float width = pageWidth();
    const auto total = static_cast<float>(getMaxScroll());
    const float d = _scrollValue + static_cast<float>(index) * width;
    if (d < -width) {
        return d + total;
    }
    if (d > width) {
        return d - total;
    }
    return d;
}

void KWPageView::setMoveTargetPos(Direction direction)
{
    if (!hasScrollWidth()) {
        return;
    }
    const float width = pageWidth();
    const auto total = static_cast<float>(getMaxScroll());
    const float pages = std::trunc(_scrollValue / width);
    if (direction == DIRECTION_LEFT) {
        // Rounds down to a page edge: with width 100, a page 0 dragged left from 0 to 270 gets
        // target 200, which is page 1.
        _targetValue = std::fmod(pages * width, total);
    } else if (direction == DIRECTION_RIGHT) {
        _targetValue = std::fmod((pages + 1.0f) * width, total);
        // Going right, page 0 lies at the total width, so the target stays above the scroll value:
        // with a total of 300, 230 heads for 300, not 0.
        if (_targetValue == 0.0f) {
            _targetValue = total;
        }
    } else {
        _targetValue = 0.0f;
    }
}

// The sign of the whole drag matters only for a short one, which returns the opposite way: at
// width 100, a drag of 15 goes left and -15 goes right. From 20 points either way the last move
// decides, so a long drag that ends by moving back returns to its page.
KWPageView::Direction KWPageView::calcAutoScrollDirection()
{
    const float drag = _deltaValue.x;
    const float turn = kTurnFraction * pageWidth();
    // A short drag goes back to the page it started on, whose target stands.
    if (drag == 0.0f || (drag > 0.0f && drag < turn)) {
        return DIRECTION_LEFT;
    }
    if (drag < 0.0f && drag > -turn) {
        return DIRECTION_RIGHT;
    }
    if (_moveDirection == DIRECTION_LEFT || _moveDirection == DIRECTION_RIGHT) {
        setMoveTargetPos(_moveDirection);
    }
    return _moveDirection;
}

void KWPageView::fnishTouch()
{
    if (_dragged) {
        _dragged = false;
        // Read before the delta is cleared below, since the choice depends on the drag's length.
        _moveDirection = calcAutoScrollDirection();
        startAutoScroll();
    }
    _deltaValue = engine::Vec2::ZERO;
}

void KWPageView::updateAutoScroll(float dt)
{
    (void)dt;
    // With no width there is no page to reach (the pages were removed, or the view has no size).
    if (!hasScrollWidth()) {
        stopAutoScroll();
        return;
    }
    const auto total = static_cast<float>(getMaxScroll());
    const float target = _targetValue;
    float distance = std::fabs(target - _scrollValue);
    float move = easedMove(distance, _easingRate);
    if (_moveDirection == DIRECTION_LEFT) {
        // The scroll value decreases; a target above it lies beyond 0.
        if (target > _scrollValue) {
            // With a total of 300, value 15 and target 300 are 15 apart this way, not 285.
            distance = _scrollValue + total - target;
            move = easedMove(distance, _easingRate);
        }
        scroll(-move);
        if (_scrollValue == total) {
            _scrollValue = 0.0f;
        }
    } else if (_moveDirection == DIRECTION_RIGHT) {
        // The scroll value increases; a target below it lies beyond the total width.
        if (target < _scrollValue) {
            // With a total of 300, value 250 and target 100 are 150 apart going right.
            distance = target + total - _scrollValue;
            move = easedMove(distance, _easingRate);
        }
        scroll(move);
        // scroll turns the total width into 0; it is set back so that a target equal to the total
        // is seen as reached.
        if (_scrollValue == 0.0f) {
            _scrollValue = total;
        }
    }

    const auto gap = static_cast<int>(std::fabs(target - _scrollValue));
    // A gap of the whole total also means arrival, as 0 and the total width are the same place on
    // the strip. A remainder below one point counts as none.
    if (gap != 0 && gap != getMaxScroll()) {
        return;
    }
    stopAutoScroll();
    _prevIndex = _currentPageIndex;
    // At 0 the division would give the number of pages, one past the last index. With a total of
    // 300 and width 100, value 200 gives 1.
    _currentPageIndex = _scrollValue == 0.0f ? 0 : static_cast<int>((total - _scrollValue) / pageWidth());
    if (_currentPageIndex == _prevIndex && !_sameCurrentIndexChangeCallBackFlg) {
        return;
    }
    // The delegate may release this view, which is still used after the call. The scroll has
    // already been stopped, so the delegate can start another one.
    engine::RefPtr<KWPageView> keep(this);
    if (_delegate) {
        _delegate->onTurningPageView(this);
    }
    setSwallowing(false);
}

// ---- touches ------------------------------------------------------------------------------------

void KWPageView::setSwallowing(bool swallow)
{
    if (_touchListener) {
        _touchListener->setSwallowTouches(swallow);
    }
}

void KWPageView::notifyTouch(engine::Touch* touch, KWPageViewEventDelegate::TouchPhase phase)
{
    if (_delegate) {
        _delegate->onTouchPageView(this, touch, phase);
    }
}

bool KWPageView::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    (void)event;
    if (!isVisible() || !touch || !_touchRect.containsPoint(convertTouchToNodeSpace(touch))) {
        return false;
    }
    _deltaValue = engine::Vec2::ZERO;
    engine::RefPtr<KWPageView> keep(this);
    notifyTouch(touch, KWPageViewEventDelegate::TOUCH_BEGAN);
    return true;
}

void KWPageView::onTouchMoved(engine::Touch* touch, engine::Event* event)
{
    (void)event;
    if (countPages() < 2 || !touch) {
        return;
    }
    stopAutoScroll();
    const engine::Vec2 move = touch->getDelta();
    // A mostly vertical move is left to the views below (a list inside a page, say).
    if (static_cast<int>(std::fabs(move.x)) * 3 < static_cast<int>(std::fabs(move.y))) {
        // A move of (3, 10) ends here because 9 is below 10, while (4, 10) drags the strip.
        setSwallowing(false);
        return;
    }
    setSwallowing(true);
    // Only moves that scroll the strip count towards the turning distance.
    _deltaValue += move;
    _moveDirection = move.x > 0.0f ? DIRECTION_RIGHT : DIRECTION_LEFT;
    scroll(move.x);
    _dragged = true;
    engine::RefPtr<KWPageView> keep(this);
    notifyTouch(touch, KWPageViewEventDelegate::TOUCH_MOVED);
}

void KWPageView::onTouchEnded(engine::Touch* touch, engine::Event* event)
{
    (void)event;
    engine::RefPtr<KWPageView> keep(this);
    // Runs before the delegate hears of the release, so it finds isScrolling false and any
    // automatic scroll already started.
    fnishTouch();
    notifyTouch(touch, KWPageViewEventDelegate::TOUCH_ENDED);
}

void KWPageView::onTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    (void)event;
    engine::RefPtr<KWPageView> keep(this);
    fnishTouch();
    notifyTouch(touch, KWPageViewEventDelegate::TOUCH_CANCELLED);
}

// ---- drawing ------------------------------------------------------------------------------------

void KWPageView::visit(engine::NullRenderer& renderer, const engine::AffineTransform& parentToWorld)
{
    // A zero rect counts as not set, even with the flag on.
    if (!isVisible() || !_clippingFlg || _clippingRect == engine::Rect::ZERO) {
        KWLayer::visit(renderer, parentToWorld);
        return;
    }
    onBeforeDrawChildren(getNodeToParentTransform().concat(parentToWorld));
    KWLayer::visit(renderer, parentToWorld);
    onAfterDrawChildren();
}

void KWPageView::onBeforeDrawChildren(const engine::AffineTransform& nodeToWorld)
{
    // The layout files were made for the box the game has always drawn: the position mapped by
    // the view's own transform, the rect's width and height taken as its right and top edges.
    const engine::Vec2 origin = nodeToWorld.apply(getPosition());
    // With the origin at (50, 60), a rect of x 10, y 20, width 300 and height 200 gives a box at
    // (60, 80), 290 wide and 180 high.
    _scissorRect = engine::Rect(origin.x + _clippingRect.origin.x, origin.y + _clippingRect.origin.y,
                                _clippingRect.size.width - _clippingRect.origin.x,
                                _clippingRect.size.height - _clippingRect.origin.y);
    _scissorEnabled = true;
}

void KWPageView::onAfterDrawChildren()
{
    _scissorEnabled = false;
}
