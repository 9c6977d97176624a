#pragma once

#include "Core/Scene/KWLayer.h"
#include "Core/Widget/KWPageViewEventDelegate.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/EventListenerTouchOneByOne.h"

#include <vector>

namespace engine {
class Event;
class Node;
class NullRenderer;
class Touch;
} // namespace engine

// A horizontal pager of pages as wide as the view that wraps around: after the last page comes
// the first again. The pages lie on a strip whose offset, the scroll value, is a whole number of
// points in [0, total width), total width = pages x view width; page k shows when the scroll
// value is total width - k x view width (page 0 at 0, or at the total width itself once a scroll
// towards lower indices has reached it). Each page is placed at its offset from
// the scroll value, wrapped so that the pages next to the shown one sit beside it.
//
// A finger drags the strip (mostly vertical moves are let through to the views below); on
// release the view snaps back to its page, or turns one page on in the direction of the last
// move when the drag went at least a fifth of the view width, easing each frame by the easing
// rate of the remaining way, at least MIN_AUTO_SCROLL_STEP points. Touches are taken only when
// they begin inside the touch rect (view space; zero until set). The delegate hears every touch
// phase and every completed turn.
//
// With the clipping flag and a clipping rect set, the children are drawn with the scissor test
// on; the null renderer keeps no such state, so the view records the box it switches on
// (getScissorRect) and whether it is on (isScissorEnabled, true only while the children draw).
class KWPageView : public KWLayer {
public:
    enum Direction : int {
        DIRECTION_NONE = 0,
        // Towards higher indices: the strip moves left.
        DIRECTION_LEFT = 1,
        // Towards lower indices: the strip moves right.
        DIRECTION_RIGHT = 2,
    };

    static constexpr float kDefaultEasingRate = 0.2f;
    static constexpr float MIN_AUTO_SCROLL_STEP = 10.0f;
    // The fraction of the view width a drag must cover to turn the page.
    static constexpr float kTurnFraction = 0.2f;

    ENGINE_CREATE_FUNC(KWPageView)

    KWPageView() = default;
    ~KWPageView() override;

    bool init() override;
    // Registers the touch listener and schedules the per-frame update.
    void onEnter() override;
    void onExit() override;
    void visit(engine::NullRenderer& renderer, const engine::AffineTransform& parentToWorld) override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    virtual KWPageViewEventDelegate* getDelegate() const { return _delegate; }
    // Not retained.
    virtual void setDelegate(KWPageViewEventDelegate* delegate) { _delegate = delegate; }
    virtual int getCurrentPageIndex() const { return _currentPageIndex; }
    virtual float getScrollValue() const { return _scrollValue; }
    virtual engine::Vec2 getDeltaValue() const { return _deltaValue; }
    virtual int getPrevIndex() const { return _prevIndex; }
    virtual bool getSameCurrentIndexChangeCallBaclFlg() const { return _sameCurrentIndexChangeCallBackFlg; }
    virtual void setSameCurrentIndexChangeCallBaclFlg(bool flag) { _sameCurrentIndexChangeCallBackFlg = flag; }
    virtual Direction getMoveDirection() const { return _moveDirection; }
    virtual float getEasingRate() const { return _easingRate; }

    // Appends the page (a null one is refused with a log line) and lays every page out again.
    void addPage(engine::Node* page);
    // Stops any scroll, forgets the pages and removes every child of the view.
    void removeAllPages();
    // Back to page 0 at scroll value 0, not dragged.
    void initScroll();
    // Null for an index outside [0, countPages()).
    engine::Node* getPage(int index) const;
    int countPages() const { return static_cast<int>(_pages.size()); }
    // Shows the page at once: the strip moves by the page's offset from the present scroll value
    // (so from scroll value 0, as after adding the pages, it lands on the page). Nothing for an
    // invalid index.
    void setCurrentPageIndex(int index);
    // Scrolls to the page in the direction given, or (DIRECTION_NONE) in the one the last drag
    // asks for. Nothing for an invalid index.
    void scrollToPageIndex(int index, Direction direction);
    void setTouchRect(const engine::Rect& rect) { _touchRect = rect; }
    // The scissor area: x and y from the view's position in world space; width and height act as
    // the right and top edges.
    void setClippingRect(const engine::Rect& rect) { _clippingRect = rect; }
    void setClippingFlg(bool clipping) { _clippingFlg = clipping; }

    // A drag has moved the strip since the touch began.
    bool isScrolling() const { return _deltaValue.x != 0.0f; }
    bool isAutoScroll() const;
    void startAutoScroll();
    void stopAutoScroll();
    // The total width.
    int getMaxScroll() const;
    // Moves the strip by dx and places the pages; nothing while the view or total width is 0.
    void scroll(float dx);
    float calcPosByPageIndex(int index) const;
    // The target one page on from the present scroll value in the direction; nothing while the
    // view or total width is 0.
    void setMoveTargetPos(Direction direction);
    // The direction of the automatic scroll after a drag, setting a new target when the drag was
    // long enough to turn the page.
    Direction calcAutoScrollDirection();
    void fnishTouch();
    // One frame of the automatic scroll.
    void updateAutoScroll(float dt);

    // The scissor box switched on by the last clipped draw; zero before the first.
    const engine::Rect& getScissorRect() const { return _scissorRect; }
    bool isScissorEnabled() const { return _scissorEnabled; }

    std::string getDumpClassName() const override { return "KWPageView"; }

protected:
    // The widths the scroll arithmetic divides by; both must be above 0 for any scrolling.
    bool hasScrollWidth() const;
    float pageWidth() const { return getContentSize().width; }
    // Whether the view's touches are kept from the views below; nothing off the stage.
    void setSwallowing(bool swallow);
    void notifyTouch(engine::Touch* touch, KWPageViewEventDelegate::TouchPhase phase);
    // The two draw commands around the children.
    void onBeforeDrawChildren(const engine::AffineTransform& nodeToWorld);
    void onAfterDrawChildren();

    engine::Vec2 _deltaValue;
    float _scrollValue = 0.0f;
    // Held with a reference besides the child's, so a page its owner takes out of the view leaves
    // no dangling entry.
    std::vector<engine::RefPtr<engine::Node>> _pages;
    bool _dragged = false;
    float _targetValue = 0.0f;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
    engine::Rect _touchRect;
    engine::Rect _clippingRect;
    bool _clippingFlg = false;
    KWPageViewEventDelegate* _delegate = nullptr;
    int _currentPageIndex = 0;
    int _prevIndex = 0;
    Direction _moveDirection = DIRECTION_NONE;
    float _easingRate = kDefaultEasingRate;
    bool _sameCurrentIndexChangeCallBackFlg = false;
    engine::Rect _scissorRect;
    bool _scissorEnabled = false;
};
