/*
 * Builds listeners that answer one named event through a single callback. Creation and cloning
 * pass the same argument check and yield an autoreleased, unregistered listener, or null.
 */
#include "engine/input/EventListenerCustom.h"

#include "engine/platform/Log.h"

#include <new>

namespace engine {

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 const std::function<void(EventCustom*)>& callback)
{
    if (eventName.empty() || !callback) {
        Log::error("EventListenerCustom", "a custom listener needs an event name and a callback");
        return nullptr;
    }
    auto* listener = new (std::nothrow) EventListenerCustom(eventName);
    if (listener == nullptr) {
        return nullptr;
    }
    listener->init(callback);
    listener->autorelease();
    return listener;
}

bool EventListenerCustom::init(const std::function<void(EventCustom*)>& callback)
{
    onCustomEvent = callback;
    return true;
}

// Besides name and callback only the enabled flag is carried over; node, priority and paused state
// start at their defaults.
EventListenerCustom* EventListenerCustom::clone() const
{
    EventListenerCustom* copy = create(getEventName(), onCustomEvent);
    if (copy) {
        copy->setEnabled(isEnabled());
    }
    return copy;
}

// Asked at registration, as the callback can be reassigned after creation.
bool EventListenerCustom::checkAvailable() const
{
    return static_cast<bool>(onCustomEvent);
}

} // namespace engine
