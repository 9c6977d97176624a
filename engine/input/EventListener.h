#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {

class Node;

// The base of the dispatcher's listeners. A listener is registered once, either with scene-graph
// priority for a node (it is heard while the node is running, in draw order: the node drawn on
// top first) or with a fixed priority (negative ones before every scene-graph listener, positive
// ones after). A disabled listener hears nothing but stays registered.
class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, TouchAllAtOnce, Keyboard, Custom };

    ~EventListener() override;

    Type getType() const { return _type; }
    // For custom listeners, the event name; for the others, the type's fixed id.
    const std::string& getListenerId() const { return _listenerId; }

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    // A new autoreleased listener with the same handlers and settings, not registered.
    virtual EventListener* clone() const = 0;
    // A listener without the handlers its events need is refused at registration.
    virtual bool checkAvailable() const = 0;

    // Kept by the dispatcher.
    bool isRegistered() const { return _registered; }
    void setRegistered(bool registered) { _registered = registered; }
    bool isPaused() const { return _paused; }
    void setPaused(bool paused) { _paused = paused; }
    Node* getAssociatedNode() const { return _node; }
    void setAssociatedNode(Node* node) { _node = node; }
    int getFixedPriority() const { return _fixedPriority; }
    void setFixedPriority(int priority) { _fixedPriority = priority; }

protected:
    EventListener(Type type, const std::string& listenerId) : _type(type), _listenerId(listenerId) {}

private:
    Type _type;
    std::string _listenerId;
    bool _enabled = true;
    bool _registered = false;
    bool _paused = false;
    Node* _node = nullptr;
    int _fixedPriority = 0;
};

} // namespace engine
