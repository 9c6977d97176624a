#pragma once

#include "engine/input/EventListener.h"

#include <functional>
#include <vector>

namespace engine {

class Event;
class Touch;

// Hears each touch on its own. onTouchBegan answers whether the listener claims the touch; only a
// claimed touch's moved, ended and cancelled phases reach the listener. A swallowing listener
// that claims (or holds) a touch keeps it from every listener after it; the flag is read at each
// phase, so it may change while the touch is down.
class EventListenerTouchOneByOne : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__touch_one_by_one";

    static EventListenerTouchOneByOne* create();
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne, LISTENER_ID) {}
    bool init() { return true; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }

    EventListenerTouchOneByOne* clone() const override;
    // Needs onTouchBegan.
    bool checkAvailable() const override;

    // The touches this listener claimed and that are still down (kept by the dispatcher).
    std::vector<Touch*>& claimedTouches() { return _claimedTouches; }

private:
    bool _swallowTouches = false;
    std::vector<Touch*> _claimedTouches;
};

} // namespace engine
