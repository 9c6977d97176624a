/*
 * Shows a container node through a view of fixed size and moves it by dragging, throwing or an
 * animated move. The offset is simply the container's position; it is held between
 * minContainerOffset() and maxContainerOffset(), except that a view that may bounce can leave them
 * for a while. A touch runs from onTouchBegan() through onTouchMoved() to onTouchEnded(), which
 * either starts decelerate() on a timer or lets relocateContainer() bring the content back. Throws
 * and animated moves drive the same position, so stopScrolling() ends both before a new movement
 * begins. Listeners hear of movement through notifyScrolled().
 */
#include "engine/ui/ScrollView.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "engine/scene/DumpText.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace engine {
namespace {

// One bound pair of one axis: where the offset may go, and where it rests when the content is
// smaller than the view (`pinToMax` picks the end).
float clampAxis(float value, float minimum, float maximum, bool pinToMax)
{
    // Content smaller than the view crosses the bounds, which std::clamp() does not allow. A view
    // 100 wide with content 60 wide has a minimum of 40 and a maximum of 0, so the content rests
    // at 0 with pinToMax and at 40 without it.
    if (minimum > maximum) {
        return pinToMax ? maximum : minimum;
    }
    return std::clamp(value, minimum, maximum);
}

} // namespace

ScrollView* ScrollView::create()
{
    return createWithInit<ScrollView>();
}

ScrollView* ScrollView::create(const Size& viewSize, Node* container)
{
    auto* view = new (std::nothrow) ScrollView();
    if (view == nullptr) {
        return nullptr;
    }
    if (!view->initWithViewSize(viewSize, container)) {
        // The view has not been given to the autorelease pool yet, so it is deleted directly.
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

ScrollView::~ScrollView()
{
    // The animation's last step and the listener (which may have been registered for another node)
    // call this view, so neither may outlive it.
    if (_container) {
        _container->stopActionByTag(ANIMATED_SCROLL_TAG);
    }
    if (_touchListener) {
        getEventDispatcher()->removeEventListener(_touchListener.get());
    }
}

bool ScrollView::init()
{
    return initWithViewSize(Size::ZERO, nullptr);
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container)
{
    if (container != nullptr && container->getParent() != nullptr) {
        Log::error("ScrollView", "the container already has a parent");
        return false;
    }
    if (!Node::init()) {
        return false;
    }
    if (container == nullptr) {
        container = Node::create();
        if (container == nullptr) {
            return false;
        }
    }
    // The container comes first, because the size, offset and zoom methods use _container without
    // testing it for null.
    setContainer(container);
    setViewSize(viewSize);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setViewSize(const Size& size)
{
    _viewSize = size;
    // The view's size is the Node's own size, while this class's setContentSize() sets the
    // container's; the qualified call is what reaches Node.
    Node::setContentSize(size);
}

void ScrollView::setContainer(Node* container)
{
    if (container == _container.get()) {
        return;
    }
    // Refused before anything is changed, so the previous container stays in place.
    if (container == nullptr || container->getParent() != nullptr) {
        Log::error("ScrollView", "setContainer needs a node without a parent");
        return;
    }
    // Has to run while _container is still the old node, since the animated move to be stopped
    // runs on that node.
    stopScrolling();
    if (_container) {
        removeChild(_container.get(), true);
    }
    _container = container;
    // With the anchor at zero and in use, the container's position is its lower left corner, which
    // the offset bounds rely on.
    container->ignoreAnchorPointForPosition(false);
    container->setAnchorPoint(Vec2::ZERO);
    container->setPosition(Vec2::ZERO);
    addChild(container);
}

void ScrollView::setContentSize(const Size& size)
{
    _container->setContentSize(size);
}

const Size& ScrollView::getContentSize() const
{
    return _container->getContentSize();
}

// ---- offset -------------------------------------------------------------------------------------

Vec2 ScrollView::getContentOffset() const
{
    return _container->getPosition();
}

Vec2 ScrollView::minContainerOffset() const
{
    // Content 300 wide at scale 2 in a view 200 wide may go to 200 - 600 = -400, where its right
    // edge meets the view's. At the maximum of zero the left and bottom edges meet instead.
    const Size& content = _container->getContentSize();
    return Vec2(_viewSize.width - content.width * _container->getScaleX(),
                _viewSize.height - content.height * _container->getScaleY());
}

Vec2 ScrollView::maxContainerOffset() const
{
    return Vec2::ZERO;
}

Vec2 ScrollView::clampOffset(const Vec2& offset) const
{
    const Vec2 minimum = minContainerOffset();
    const Vec2 maximum = maxContainerOffset();
    // A narrow content rests against the left edge, a low one against the top edge (or the bottom).
    return Vec2(clampAxis(offset.x, minimum.x, maximum.x, true),
                clampAxis(offset.y, minimum.y, maximum.y, !restsAtTop()));
}

void ScrollView::notifyScrolled()
{
    // onScrolled() or the delegate may drop the last reference to this view; this one keeps it
    // alive until both have returned.
    RefPtr<ScrollView> keep(this);
    onScrolled();
    if (_delegate != nullptr) {
        _delegate->scrollViewDidScroll(this);
    }
}

void ScrollView::stopScrolling()
{
    unschedule(DECELERATION_KEY);
    unschedule(ANIMATION_KEY);
    // There is no container yet when setContainer() calls this for the first time.
    if (_container) {
        _container->stopActionByTag(ANIMATED_SCROLL_TAG);
    }
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated)
{
    if (animated) {
        setContentOffsetInDuration(offset, BOUNCE_DURATION);
        return;
    }
    stopScrolling();
    // A view that may bounce accepts an offset outside the bounds as given; nothing here pulls it
    // back.
    _container->setPosition(_bounceable ? offset : clampOffset(offset));
    notifyScrolled();
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float duration)
{
    // The call with animated false does not come back here, so the two methods cannot call each
    // other without end.
    if (duration <= 0.0f) {
        setContentOffset(offset, false);
        return;
    }
    stopScrolling();
    const Vec2 target = _bounceable ? offset : clampOffset(offset);
    auto* move = MoveTo::create(duration, target);
    auto* done = CallFunc::create([this]() { finishAnimatedScroll(); });
    Action* scroll = Sequence::create(move, done);
    if (scroll == nullptr) {
        return;
    }
    // The tag is how stopScrolling(), isAnimatingScroll() and the timer below find the running
    // move.
    scroll->setTag(ANIMATED_SCROLL_TAG);
    _container->runAction(scroll);
    // The delegate hears every frame of the move; the action itself ends the notices.
    schedule(
        [this](float) {
            // If the action was stopped on the container directly, finishAnimatedScroll() does not
            // run, so the timer has to end itself.
            if (_container->getActionByTag(ANIMATED_SCROLL_TAG) == nullptr) {
                unschedule(ANIMATION_KEY);
                return;
            }
            notifyScrolled();
        },
        ANIMATION_KEY);
}

void ScrollView::finishAnimatedScroll()
{
    // The timer ends before the notice: a delegate that starts another animated scroll from the
    // notice would otherwise lose the timer of the new one.
    unschedule(ANIMATION_KEY);
    notifyScrolled();
}

bool ScrollView::isDecelerating() const
{
    return isScheduled(DECELERATION_KEY);
}

bool ScrollView::isAnimatingScroll() const
{
    return _container->getActionByTag(ANIMATED_SCROLL_TAG) != nullptr;
}

void ScrollView::relocateContainer(bool animated)
{
    const Vec2 current = getContentOffset();
    const Vec2 target = clampOffset(current);
    // Content already within the bounds causes no move and no notice.
    if (target == current) {
        return;
    }
    setContentOffset(target, animated);
}

// ---- zoom ---------------------------------------------------------------------------------------

float ScrollView::getZoomScale() const
{
    // setZoomScale() scales both axes alike, so the X scale stands for both.
    return _container->getScaleX();
}

void ScrollView::setZoomScale(float scale)
{
    // The limits are put in order first, because std::clamp() needs the lower one not to exceed
    // the upper.
    const float clamped = std::clamp(scale, std::min(_minScale, _maxScale), std::max(_minScale, _maxScale));
    const float old = getZoomScale();
    // A current scale of zero would make the division below meaningless, so the zoom is left
    // alone.
    if (clamped == old || old == 0.0f) {
        return;
    }
    // The content point under the middle of the view stays there.
    const Vec2 middle(_viewSize.width / 2.0f, _viewSize.height / 2.0f);
    const Vec2 offset = getContentOffset();
    // In a view 200 wide at offset -50 and scale 1, the middle, 100, lies over content point 150.
    // At scale 2 the offset becomes 100 - 300 = -200, which puts that point under the middle
    // again.
    const Vec2 point = (middle - offset) / old;
    _container->setScale(clamped);
    if (_delegate != nullptr) {
        // The delegate hears of the zoom while the offset is still the old one; the scroll notice
        // follows once it is corrected.
        _delegate->scrollViewDidZoom(this);
    }
    // Without bouncing the offset is clamped, so near an edge the middle point can shift.
    setContentOffset(middle - point * clamped);
}

// ---- touches ------------------------------------------------------------------------------------

void ScrollView::setTouchEnabled(bool enabled)
{
    if (enabled == isTouchEnabled()) {
        return;
    }
    if (!enabled) {
        getEventDispatcher()->removeEventListener(_touchListener.get());
        _touchListener.reset();
        // A left-over _trackedTouch would make onTouchBegan() refuse touches after they are
        // enabled again.
        _trackedTouch = nullptr;
        _dragging = false;
        _touchMoved = false;
        return;
    }
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    _touchListener = listener;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

bool ScrollView::hasHiddenAncestor() const
{
    // A hidden parent does not change this view's own visible flag, so the ancestors are asked one
    // by one.
    for (const Node* node = getParent(); node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return true;
        }
    }
    return false;
}

Vec2 ScrollView::alongDirection(const Vec2& delta) const
{
    // Drops the part of a movement the view does not scroll along; with NONE nothing remains, so a
    // drag leaves the offset as it is.
    switch (_direction) {
    case Direction::HORIZONTAL:
        return Vec2(delta.x, 0.0f);
    case Direction::VERTICAL:
        return Vec2(0.0f, delta.y);
    case Direction::BOTH:
        return delta;
    case Direction::NONE:
        break;
    }
    return Vec2::ZERO;
}

bool ScrollView::onTouchBegan(Touch* touch, Event*)
{
    // One touch is followed at a time: a second finger is refused until the first has ended or
    // been cancelled.
    if (touch == nullptr || _trackedTouch != nullptr || !isVisible() || hasHiddenAncestor()) {
        return false;
    }
    const Vec2 local = convertTouchToNodeSpace(touch);
    if (!Rect(0.0f, 0.0f, _viewSize.width, _viewSize.height).containsPoint(local) || _viewSize.width <= 0.0f ||
        _viewSize.height <= 0.0f) {
        return false;
    }
    // A finger on a moving content stops it where it is.
    stopScrolling();
    _trackedTouch = touch;
    _dragging = true;
    _touchMoved = false;
    _touchStart = local;
    _touchPoint = local;
    _scrollSpeed = Vec2::ZERO;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*)
{
    if (touch != _trackedTouch || !_dragging) {
        return;
    }
    // A view squashed to nothing under the finger holds no point: the content stays.
    const Vec2 local = convertTouchToNodeSpace(touch);
    if (!local.isFinite()) {
        return;
    }
    if (!_touchMoved) {
        // The distance is taken from where the touch began, so slow movement adds up over several
        // calls, and only along the scroll direction, so a sideways slide in a vertical view does
        // not start a drag.
        if (alongDirection(local - _touchStart).length() < MOVE_THRESHOLD) {
            return;
        }
        // The drag starts here, so the content does not jump by the threshold.
        _touchMoved = true;
        _touchPoint = local;
        return;
    }
    // Both points are in the view's space, which is also the space of the container's position, so
    // the difference can be added to the offset directly.
    const Vec2 delta = alongDirection(local - _touchPoint);
    _touchPoint = local;
    // The speed is just the latest step; the frame number lets onTouchEnded() tell whether it is
    // still fresh.
    _scrollSpeed = delta;
    _lastMoveFrame = Director::getInstance()->getTotalFrames();
    Vec2 offset = getContentOffset() + delta;
    _container->setPosition(_bounceable ? offset : clampOffset(offset));
    notifyScrolled();
}

void ScrollView::onTouchEnded(Touch* touch, Event*)
{
    if (touch != _trackedTouch) {
        return;
    }
    _trackedTouch = nullptr;
    _dragging = false;
    // Read before the reset below, since the choice between a throw and a return still needs it.
    const bool moved = _touchMoved;
    _touchMoved = false;
    // A finger that stood still before lifting throws nothing.
    if (Director::getInstance()->getTotalFrames() > _lastMoveFrame + 1) {
        _scrollSpeed = Vec2::ZERO;
    }
    if (moved && (_scrollSpeed.x != 0.0f || _scrollSpeed.y != 0.0f)) {
        schedule([this](float dt) { decelerate(dt); }, DECELERATION_KEY);
        return;
    }
    // Without a throw the content is brought back right away; a throw does the same when it ends.
    relocateContainer(true);
}

void ScrollView::onTouchCancelled(Touch* touch, Event*)
{
    if (touch != _trackedTouch) {
        return;
    }
    _trackedTouch = nullptr;
    _dragging = false;
    _touchMoved = false;
    // A cancelled touch throws nothing, however fast it was moving, but content left outside the
    // bounds still returns.
    _scrollSpeed = Vec2::ZERO;
    relocateContainer(true);
}

void ScrollView::decelerate(float dt)
{
    // The speed is in points per frame at 60 frames a second. A dt of 1/30 second counts as two
    // frames, so the content moves by twice the speed and the decay is applied twice, which keeps
    // a throw similar at different frame rates.
    const float frames = dt * 60.0f;
    Vec2 offset = getContentOffset() + _scrollSpeed * frames;
    _scrollSpeed *= std::pow(DECELERATION_RATE, frames);

    const Vec2 bounded = clampOffset(offset);
    bool stop = std::fabs(_scrollSpeed.x) <= STOP_SPEED && std::fabs(_scrollSpeed.y) <= STOP_SPEED;
    if (_bounceable) {
        // Past the edge by more than the overshoot, the content springs back at once.
        const float reachX = _viewSize.width * BOUNCE_OVERSHOOT;
        const float reachY = _viewSize.height * BOUNCE_OVERSHOOT;
        stop = stop || std::fabs(offset.x - bounded.x) > reachX || std::fabs(offset.y - bounded.y) > reachY;
    } else {
        // At an edge the speed along that axis is spent.
        if (bounded.x != offset.x) {
            _scrollSpeed.x = 0.0f;
        }
        if (bounded.y != offset.y) {
            _scrollSpeed.y = 0.0f;
        }
        offset = bounded;
        // A throw that meets an edge on one axis goes on along the other until that speed is spent
        // too.
        stop = stop || (_scrollSpeed.x == 0.0f && _scrollSpeed.y == 0.0f);
    }
    _container->setPosition(offset);
    notifyScrolled();
    if (stop) {
        // Ended explicitly, because relocateContainer() returns without stopping any timer when
        // the content is already within the bounds.
        unschedule(DECELERATION_KEY);
        relocateContainer(true);
    }
}

// ---- drawing ------------------------------------------------------------------------------------

Rect ScrollView::getViewRect() const
{
    return getNodeToWorldTransform().applyToRect(Rect(0.0f, 0.0f, _viewSize.width, _viewSize.height));
}

void ScrollView::visit(NullRenderer& renderer, const AffineTransform& parentToWorld)
{
    if (isVisible() && _clippingToBounds) {
        // Built from the transform handed down by the parent and stored before Node::visit() goes
        // on to the children. While the view is hidden or not clipping, _scissorRect keeps its
        // earlier value.
        const AffineTransform nodeToWorld = getNodeToParentTransform().concat(parentToWorld);
        _scissorRect = nodeToWorld.applyToRect(Rect(0.0f, 0.0f, _viewSize.width, _viewSize.height));
    }
    Node::visit(renderer, parentToWorld);
}

std::string ScrollView::getDumpExtra() const
{
    const Size& content = getContentSize();
    const Vec2 offset = getContentOffset();
    return " view=" + DumpText::pair(_viewSize.width, _viewSize.height) +
           " content=" + DumpText::pair(content.width, content.height) +
           " offset=" + DumpText::pair(offset.x, offset.y);
}

} // namespace engine
