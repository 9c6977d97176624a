/*
 * Carries one touch phase and the touches that belong to it.
 */
#pragma once

#include "engine/input/Event.h"

#include <vector>

namespace engine {

class Touch;

class EventTouch : public Event {
public:
    enum class EventCode { Began, Moved, Ended, Cancelled };

    EventTouch() : Event(Type::Touch) {}

    EventCode getEventCode() const { return _eventCode; }
    void setEventCode(EventCode code) { _eventCode = code; }
    const std::vector<Touch*>& getTouches() const { return _touches; }
    void setTouches(const std::vector<Touch*>& touches) { _touches = touches; }

private:
    EventCode _eventCode = EventCode::Began;
    // Plain pointers: copying the vector copies no Touch and keeps none alive, so they must
    // outlive the event's use.
    std::vector<Touch*> _touches;
};

} // namespace engine
