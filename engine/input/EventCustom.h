#pragma once

#include "engine/input/Event.h"

#include <string>

namespace engine {

// An event named by the game ("PlayCCBSoundEffect", ...) with a pointer the sender chooses; the
// pointer is only valid while listeners run.
class EventCustom : public Event {
public:
    explicit EventCustom(const std::string& name) : Event(Type::Custom), _name(name) {}

    const std::string& getEventName() const { return _name; }
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }

private:
    std::string _name;
    void* _userData = nullptr;
};

} // namespace engine
