#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Event;
class Touch;

// The base of the touch controls (buttons, sliders): an enabled, selected and highlighted state,
// and handlers registered per control event that the control calls, in registration order, with
// itself and the event. It takes touches through the layer's own one-by-one listener
// (scene-graph priority, swallowing on), registered at initialisation: setTouchEnabled(false)
// removes it, setTouchEnabled(true) registers it again and setSwallowsTouches switches the
// swallowing; registerTouchListener(swallow) does both at once.
//
// A control's anchor is its middle and its position places that middle.
class Control : public Layer {
public:
    // Bit flags: a handler may be registered for several events at once.
    enum class EventType : int {
        TOUCH_DOWN = 1 << 0,
        DRAG_INSIDE = 1 << 1,
        DRAG_OUTSIDE = 1 << 2,
        DRAG_ENTER = 1 << 3,
        DRAG_EXIT = 1 << 4,
        TOUCH_UP_INSIDE = 1 << 5,
        TOUCH_UP_OUTSIDE = 1 << 6,
        TOUCH_CANCEL = 1 << 7,
        VALUE_CHANGED = 1 << 8,
    };
    // Bit flags too, for the calls that set a look for several states at once.
    enum class State : int {
        NORMAL = 1 << 0,
        HIGH_LIGHTED = 1 << 1,
        DISABLED = 1 << 2,
        SELECTED = 1 << 3,
    };
    using Handler = std::function<void(Ref*, EventType)>;
    // A member function that hears control events: target->handler(control, event).
    using SEL_ControlHandler = void (Ref::*)(Ref*, EventType);

    static Control* create();
    Control() = default;
    ~Control() override;

    bool init() override;

    // ---- state ------------------------------------------------------------------------------
    // A disabled control takes no touch and shows its disabled look.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    virtual void setSelected(bool selected);
    bool isSelected() const { return _selected; }
    // On while a finger presses the control.
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return _highlighted; }
    // The look in force: disabled, else highlighted, else selected, else normal.
    State getState() const;
    // Re-applies the look of the current state; the kinds with looks override it.
    virtual void needsLayout();

    // ---- handlers ---------------------------------------------------------------------------
    // Registers the handler for every event in `events` (several flags may be or-ed). The target
    // is only a key for removal; it is not retained.
    void addTargetWithActionForControlEvents(Ref* target, const Handler& handler, EventType events);
    void addTargetWithActionForControlEvents(Ref* target, SEL_ControlHandler action, EventType events);
    // Removes the target's handlers for the events: the member-function ones of that action, or,
    // with a null action, all of the target's (the function ones included). A null target with a
    // null action removes every handler of the events.
    void removeTargetWithActionForControlEvents(Ref* target, SEL_ControlHandler action, EventType events);
    // The number of handlers registered for one event.
    std::size_t getHandlerCount(EventType event) const;
    // Calls the handlers of each event in `events`, lowest flag first; the control stays alive
    // until they return, and handlers added or removed meanwhile count from the next call on.
    virtual void sendActionsForControlEvents(EventType events);

    // ---- touches ----------------------------------------------------------------------------
    // Removes every listener of this control and registers its touch listener again with the
    // given swallowing.
    void registerTouchListener(bool swallowTouches);
    // Whether the touch's current location lies on the control's content.
    virtual bool isTouchInside(const Touch* touch) const;
    // The control and all its ancestors are visible.
    bool hasVisibleParents() const;

    std::string getDumpClassName() const override { return "Control"; }
    // " enabled=0", " selected=1", " highlighted=1" where they apply.
    std::string getDumpExtra() const override;

private:
    struct Entry {
        int event = 0;
        Ref* target = nullptr;
        SEL_ControlHandler action = nullptr;
        Handler handler;
    };

    bool _enabled = true;
    bool _selected = false;
    bool _highlighted = false;
    std::vector<Entry> _entries;
};

constexpr Control::EventType operator|(Control::EventType a, Control::EventType b)
{
    return static_cast<Control::EventType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr Control::State operator|(Control::State a, Control::State b)
{
    return static_cast<Control::State>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool hasFlag(Control::EventType set, Control::EventType flag)
{
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

constexpr bool hasFlag(Control::State set, Control::State flag)
{
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

#define ENGINE_CONTROL_SELECTOR(selector) static_cast<::engine::Control::SEL_ControlHandler>(&selector)

} // namespace engine
