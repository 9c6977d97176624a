/*
 * Builds, copies and validates listeners that follow touches individually.
 */
#include "engine/input/EventListenerTouchOneByOne.h"

#include "engine/platform/Log.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create()
{
    return createWithInit<EventListenerTouchOneByOne>();
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() const
{
    EventListenerTouchOneByOne* copy = create();
    if (copy == nullptr) {
        return nullptr;
    }
    // The claimed touches are left out on purpose: a clone made while a finger is down starts with
    // no claims.
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    copy->_swallowTouches = _swallowTouches;
    copy->setEnabled(isEnabled());
    return copy;
}

bool EventListenerTouchOneByOne::checkAvailable() const
{
    // The other handlers depend on a claim, which only onTouchBegan can make, so they cannot stand
    // in for it.
    if (!onTouchBegan) {
        Log::error("EventListenerTouchOneByOne", "a one-by-one touch listener needs onTouchBegan");
        return false;
    }
    return true;
}

} // namespace engine
