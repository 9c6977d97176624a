#pragma once

#include "engine/input/EventKeyboard.h"
#include "engine/input/EventListener.h"

#include <functional>

namespace engine {

class Event;

// Hears key presses and releases; keys are not swallowed, every enabled listener hears them.
class EventListenerKeyboard : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__keyboard";

    static EventListenerKeyboard* create();
    EventListenerKeyboard() : EventListener(Type::Keyboard, LISTENER_ID) {}
    bool init() { return true; }

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

    EventListenerKeyboard* clone() const override;
    // Needs at least one handler.
    bool checkAvailable() const override;
};

} // namespace engine
