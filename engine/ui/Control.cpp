/*
 * Keeps the three state flags and the list of event handlers that concrete controls build on. The
 * state setters store a flag and call the virtual needsLayout, where a subclass applies the look
 * that getState picks. Registration splits an event mask into entries of one bit each, and
 * sendActionsForControlEvents walks the same bits to find the entries to call.
 */
#include "engine/ui/Control.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"

#include <algorithm>

namespace engine {

Control* Control::create()
{
    return createWithInit<Control>();
}

Control::~Control() = default;

bool Control::init()
{
    if (!Layer::init()) {
        return false;
    }
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // The flags are assigned directly, not through the setters, which are virtual and would call
    // needsLayout on a subclass that is still initialising.
    _enabled = true;
    _selected = false;
    _highlighted = false;
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void Control::setEnabled(bool enabled)
{
    _enabled = enabled;
    needsLayout();
}

void Control::setSelected(bool selected)
{
    _selected = selected;
    needsLayout();
}

void Control::setHighlighted(bool highlighted)
{
    _highlighted = highlighted;
    needsLayout();
}

Control::State Control::getState() const
{
    if (!_enabled) {
        return State::DISABLED;
    }
    if (_highlighted) {
        return State::HIGH_LIGHTED;
    }
    if (_selected) {
        return State::SELECTED;
    }
    return State::NORMAL;
}

void Control::needsLayout()
{
}

void Control::addTargetWithActionForControlEvents(Ref* target, const Handler& handler, EventType events)
{
    if (!handler) {
        return;
    }
    // VALUE_CHANGED is the highest flag and bounds this loop, so a higher flag would need the
    // bound raised here and in the two similar loops. DRAG_ENTER | DRAG_EXIT (8 | 16) stores two
    // entries. Registering the same handler twice stores it twice, and it is then called twice.
    for (int bit = 1; bit <= static_cast<int>(EventType::VALUE_CHANGED); bit <<= 1) {
        if ((static_cast<int>(events) & bit) != 0) {
            _entries.push_back(Entry{bit, target, nullptr, handler});
        }
    }
}

void Control::addTargetWithActionForControlEvents(Ref* target, SEL_ControlHandler action, EventType events)
{
    if (target == nullptr || action == nullptr) {
        return;
    }
    for (int bit = 1; bit <= static_cast<int>(EventType::VALUE_CHANGED); bit <<= 1) {
        if ((static_cast<int>(events) & bit) != 0) {
            // The wrapper calls through the raw target pointer, so the entries must be removed
            // before the target is destroyed.
            Handler handler = [target, action](Ref* sender, EventType event) { (target->*action)(sender, event); };
            _entries.push_back(Entry{bit, target, action, handler});
        }
    }
}

void Control::removeTargetWithActionForControlEvents(Ref* target, SEL_ControlHandler action, EventType events)
{
    auto matches = [&](const Entry& entry) {
        if ((entry.event & static_cast<int>(events)) == 0) {
            return false;
        }
        if (target == nullptr && action == nullptr) {
            return true;
        }
        // Entries made from a function have a null action, so naming an action never removes them.
        // A null target with an action matches nothing, because the member-function overload
        // refuses null targets.
        return entry.target == target && (action == nullptr || entry.action == action);
    };
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(), matches), _entries.end());
}

std::size_t Control::getHandlerCount(EventType event) const
{
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(), [event](const Entry& entry) {
        // Compared for equality, not as a mask: several flags or-ed together count 0.
        return entry.event == static_cast<int>(event);
    }));
}

void Control::sendActionsForControlEvents(EventType events)
{
    RefPtr<Control> keep(this);
    for (int bit = 1; bit <= static_cast<int>(EventType::VALUE_CHANGED); bit <<= 1) {
        if ((static_cast<int>(events) & bit) == 0) {
            continue;
        }
        // A copy, so handlers may add or remove handlers while they run.
        std::vector<Handler> handlers;
        for (const Entry& entry : _entries) {
            if (entry.event == bit) {
                handlers.push_back(entry.handler);
            }
        }
        for (const Handler& handler : handlers) {
            handler(this, static_cast<EventType>(bit));
        }
    }
}

void Control::registerTouchListener(bool swallowTouches)
{
    // Touch goes off first and on last, so that the listener registered at the end takes the new
    // swallowing flag.
    setTouchEnabled(false);
    getEventDispatcher()->removeEventListenersForTarget(this);
    setSwallowsTouches(swallowTouches);
    setTouchEnabled(true);
}

bool Control::isTouchInside(const Touch* touch) const
{
    if (touch == nullptr) {
        return false;
    }
    // In the control's own space the content rectangle starts at (0, 0), whatever the control's
    // position.
    const Vec2 local = convertTouchToNodeSpace(touch);
    const Size& size = getContentSize();
    return Rect(0.0f, 0.0f, size.width, size.height).containsPoint(local);
}

bool Control::hasVisibleParents() const
{
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

std::string Control::getDumpExtra() const
{
    std::string extra;
    if (!_enabled) {
        extra += " enabled=0";
    }
    if (_selected) {
        extra += " selected=1";
    }
    if (_highlighted) {
        extra += " highlighted=1";
    }
    return extra;
}

} // namespace engine
