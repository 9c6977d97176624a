/*
 * Copies a keyboard listener by building a new one through create() and carrying its handlers and
 * enabled flag across, and rejects one without handlers.
 */
#include "engine/input/EventListenerKeyboard.h"

#include "engine/platform/Log.h"

namespace engine {

EventListenerKeyboard* EventListenerKeyboard::create()
{
    return createWithInit<EventListenerKeyboard>();
}

EventListenerKeyboard* EventListenerKeyboard::clone() const
{
    EventListenerKeyboard* copy = create();
    if (copy == nullptr) {
        return nullptr;
    }
    copy->onKeyPressed = onKeyPressed;
    copy->onKeyReleased = onKeyReleased;
    copy->setEnabled(isEnabled());
    return copy;
}

bool EventListenerKeyboard::checkAvailable() const
{
    // One handler is enough, so a listener that only hears releases passes.
    if (!onKeyPressed && !onKeyReleased) {
        Log::error("EventListenerKeyboard", "a keyboard listener needs a handler");
        return false;
    }
    return true;
}

} // namespace engine
