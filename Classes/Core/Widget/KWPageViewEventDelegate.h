#pragma once

class KWPageView;

namespace engine {
class Touch;
} // namespace engine

// Hears a page view: every phase of a touch it took, and every automatic scroll that ended on
// another page (or on the same one, when the view's same-index flag is set). Both do nothing
// unless overridden.
class KWPageViewEventDelegate {
public:
    enum TouchPhase : int {
        TOUCH_BEGAN = 0,
        TOUCH_MOVED = 1,
        TOUCH_ENDED = 2,
        TOUCH_CANCELLED = 3,
    };

    virtual ~KWPageViewEventDelegate() = default;

    virtual void onTurningPageView(KWPageView* view) { (void)view; }
    virtual void onTouchPageView(KWPageView* view, engine::Touch* touch, TouchPhase phase)
    {
        (void)view;
        (void)touch;
        (void)phase;
    }
};
