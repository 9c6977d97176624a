/*
 * Builds, copies and validates listeners that take the touches of a phase as one group.
 */
#include "engine/input/EventListenerTouchAllAtOnce.h"

#include "engine/platform/Log.h"

namespace engine {

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create()
{
    return createWithInit<EventListenerTouchAllAtOnce>();
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::clone() const
{
    EventListenerTouchAllAtOnce* copy = create();
    if (copy == nullptr) {
        return nullptr;
    }
    // Copying a std::function copies what its lambda captured, so a captured pointer ends up
    // shared by both listeners.
    copy->onTouchesBegan = onTouchesBegan;
    copy->onTouchesMoved = onTouchesMoved;
    copy->onTouchesEnded = onTouchesEnded;
    copy->onTouchesCancelled = onTouchesCancelled;
    copy->setEnabled(isEnabled());
    return copy;
}

bool EventListenerTouchAllAtOnce::checkAvailable() const
{
    // Any single phase will do; only a listener with all four handlers empty is refused.
    if (!onTouchesBegan && !onTouchesMoved && !onTouchesEnded && !onTouchesCancelled) {
        Log::error("EventListenerTouchAllAtOnce", "an all-at-once touch listener needs a handler");
        return false;
    }
    return true;
}

} // namespace engine
