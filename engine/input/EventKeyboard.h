#pragma once

#include "engine/input/Event.h"

namespace engine {

// Key codes as the platform reports them. The values are fixed: game code compares them as
// numbers (6 is the back key, 18 the menu key).
enum class KeyCode {
    None = 0,
    Escape = 6,
    Back = 6,
    Backspace = 7,
    Tab = 8,
    Enter = 10,
    Menu = 18,
};

class EventKeyboard : public Event {
public:
    EventKeyboard(KeyCode code, bool pressed) : Event(Type::Keyboard), _keyCode(code), _pressed(pressed) {}

    KeyCode getKeyCode() const { return _keyCode; }
    bool isPressed() const { return _pressed; }

private:
    KeyCode _keyCode;
    bool _pressed;
};

} // namespace engine
