#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollViewDelegate.h"

#include <string>

namespace engine {

class Event;
class NullRenderer;
class Touch;

// A window (the view, of the view size, at the node's bottom-left corner) onto a larger container
// node that a finger drags around. The content offset is the container's position: (0, 0) shows
// the container's bottom-left corner at the view's bottom-left corner, and the offsets that keep
// the view inside the content run from minContainerOffset() = view size - content size (the
// content's top-right corner at the view's top-right one) to maxContainerOffset() = (0, 0). On an
// axis where the content is smaller than the view, the content rests against the view's left or
// top edge.
//
// Sizes: setContentSize and getContentSize (called on a ScrollView) are the container's, the
// scrollable size; the node's own size, which a plain Node reference reports, is the view size.
//
// Touches (one finger at a time, through the view's own one-by-one listener with scene-graph
// priority and swallowing on): a touch that starts inside the view is claimed and the view is
// dragging from then until it ends. The content follows the finger along the scrolling direction
// once the finger has moved MOVE_THRESHOLD points, so a tap on the content never scrolls it. When a
// moved finger lifts, the content goes on at the speed of the last move and slows down by
// DECELERATION_RATE every 1/60 s of scheduler time until it is slower than STOP_SPEED points per
// 1/60 s; when bouncing it may pass the content's edge by up to BOUNCE_OVERSHOOT of the view and
// then springs back over BOUNCE_DURATION; without bouncing it stops at the edge.
//
// The deceleration and the animated scrolls run as callbacks of this node on the scheduler (so
// unscheduleAllCallbacks() stops them); an animated scroll moves the container with an action of
// tag ANIMATED_SCROLL_TAG. The view clips its drawing to the view box: each visit records that
// box, in world coordinates, as the scissor box.
class ScrollView : public Node {
public:
    enum class Direction { NONE = -1, HORIZONTAL = 0, VERTICAL = 1, BOTH = 2 };

    static constexpr float MOVE_THRESHOLD = 7.0f;
    static constexpr float DECELERATION_RATE = 0.95f;
    static constexpr float STOP_SPEED = 1.0f;
    static constexpr float BOUNCE_OVERSHOOT = 0.2f;
    static constexpr float BOUNCE_DURATION = 0.15f;
    static constexpr int ANIMATED_SCROLL_TAG = 0x5C0011;
    static constexpr const char* DECELERATION_KEY = "ScrollView.decelerate";
    static constexpr const char* ANIMATION_KEY = "ScrollView.animatedScroll";

    // A view of size zero with a container of its own, to be sized with setViewSize.
    static ScrollView* create();
    // A null container makes one (a plain node of size zero).
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    ScrollView() = default;
    ~ScrollView() override;

    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    // ---- geometry ---------------------------------------------------------------------------
    virtual void setViewSize(const Size& size);
    const Size& getViewSize() const { return _viewSize; }
    // The old container is removed. A null container, or one that has another parent, is refused
    // with a log line. The container is put at (0, 0) with anchor (0, 0).
    virtual void setContainer(Node* container);
    Node* getContainer() const { return _container.get(); }
    // The container's size.
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const;

    // ---- offset -----------------------------------------------------------------------------
    // Moves the content at once (or, animated, over BOUNCE_DURATION); without bouncing the offset
    // is clamped into the bounds. A running animated scroll or deceleration is stopped.
    virtual void setContentOffset(const Vec2& offset, bool animated = false);
    // An animated scroll over `duration` seconds of scheduler time; the delegate hears every
    // frame of it. A duration not above 0 moves at once.
    virtual void setContentOffsetInDuration(const Vec2& offset, float duration);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    // The offset brought into the bounds (the content's edge rule above).
    Vec2 clampOffset(const Vec2& offset) const;
    // Moves the content back into the bounds when it is outside them.
    void relocateContainer(bool animated);

    // ---- zoom -------------------------------------------------------------------------------
    // The container's scale, clamped into [min scale, max scale] (both 1 unless set), about the
    // middle of the view; the delegate hears scrollViewDidZoom.
    virtual void setZoomScale(float scale);
    float getZoomScale() const;
    void setMinScale(float scale) { _minScale = scale; }
    void setMaxScale(float scale) { _maxScale = scale; }
    float getMinScale() const { return _minScale; }
    float getMaxScale() const { return _maxScale; }

    // ---- behaviour --------------------------------------------------------------------------
    virtual void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }
    void setBounceable(bool bounceable) { _bounceable = bounceable; }
    bool isBounceable() const { return _bounceable; }
    virtual void setDelegate(ScrollViewDelegate* delegate) { _delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return _delegate; }
    void setClippingToBounds(bool clipping) { _clippingToBounds = clipping; }
    bool isClippingToBounds() const { return _clippingToBounds; }

    // ---- touches ----------------------------------------------------------------------------
    // Off removes the view's touch listener (ending a drag in progress); on makes a new one.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchListener != nullptr; }
    // The view's listener, null while touches are off. Callers may switch its swallowing or
    // register it again for another node.
    EventListenerTouchOneByOne* getTouchListener() const { return _touchListener.get(); }
    // A finger is down on the view.
    bool isDragging() const { return _dragging; }
    // The finger moved past the threshold since it went down.
    bool isTouchMoved() const { return _touchMoved; }
    bool isDecelerating() const;
    bool isAnimatingScroll() const;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    // ---- drawing ----------------------------------------------------------------------------
    // The view box in world coordinates.
    Rect getViewRect() const;
    // The box recorded by the last visit while clipping; zero before the first.
    const Rect& getScissorRect() const { return _scissorRect; }
    void visit(NullRenderer& renderer, const AffineTransform& parentToWorld) override;

    std::string getDumpClassName() const override { return "ScrollView"; }
    // " view=(w,h) content=(w,h) offset=(x,y)".
    std::string getDumpExtra() const override;

protected:
    // Runs after every change of the offset or zoom, before the delegate hears of it.
    virtual void onScrolled() {}
    // Whether a content lower than the view rests against the view's top edge (else the bottom).
    virtual bool restsAtTop() const { return true; }
    // onScrolled, then the delegate's scrollViewDidScroll.
    void notifyScrolled();

private:
    void stopScrolling();
    void decelerate(float dt);
    void finishAnimatedScroll();
    bool hasHiddenAncestor() const;
    // The offset moved along the scrolling direction only.
    Vec2 alongDirection(const Vec2& delta) const;

    Size _viewSize;
    RefPtr<Node> _container;
    Direction _direction = Direction::BOTH;
    bool _bounceable = true;
    bool _clippingToBounds = true;
    float _minScale = 1.0f;
    float _maxScale = 1.0f;
    ScrollViewDelegate* _delegate = nullptr;

    RefPtr<EventListenerTouchOneByOne> _touchListener;
    Touch* _trackedTouch = nullptr;
    bool _dragging = false;
    bool _touchMoved = false;
    Vec2 _touchStart;
    Vec2 _touchPoint;
    // Points per 1/60 s, from the last move of the finger.
    Vec2 _scrollSpeed;
    unsigned int _lastMoveFrame = 0;
    Rect _scissorRect;
};

} // namespace engine
