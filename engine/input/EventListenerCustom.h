#pragma once

#include "engine/input/EventListener.h"

#include <functional>
#include <string>

namespace engine {

class EventCustom;

// Hears the custom events of one name.
class EventListenerCustom : public EventListener {
public:
    // Null for an empty name or a missing callback (with a log line).
    static EventListenerCustom* create(const std::string& eventName, const std::function<void(EventCustom*)>& callback);
    explicit EventListenerCustom(const std::string& eventName) : EventListener(Type::Custom, eventName) {}
    bool init(const std::function<void(EventCustom*)>& callback);

    const std::string& getEventName() const { return getListenerId(); }
    std::function<void(EventCustom*)> onCustomEvent;

    EventListenerCustom* clone() const override;
    bool checkAvailable() const override;
};

} // namespace engine
