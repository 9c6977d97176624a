#pragma once

#include "engine/input/EventListener.h"

#include <functional>
#include <vector>

namespace engine {

class Event;
class Touch;

// Hears every touch of a phase together, after the one-by-one listeners, without the touches a
// swallowing one-by-one listener took.
class EventListenerTouchAllAtOnce : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__touch_all_at_once";

    static EventListenerTouchAllAtOnce* create();
    EventListenerTouchAllAtOnce() : EventListener(Type::TouchAllAtOnce, LISTENER_ID) {}
    bool init() { return true; }

    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesCancelled;

    EventListenerTouchAllAtOnce* clone() const override;
    // Needs at least one handler.
    bool checkAvailable() const override;
};

} // namespace engine
