#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// What the dispatcher hands to listeners. A listener can stop the event so that no listener after
// it hears it.
class Event : public Ref {
public:
    enum class Type { Touch, Keyboard, Custom };

    explicit Event(Type type) : _type(type) {}
    ~Event() override;

    Type getType() const { return _type; }
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }
    // The node of the scene-graph listener being called; null for fixed-priority listeners.
    Node* getCurrentTarget() const { return _currentTarget; }
    void setCurrentTarget(Node* target) { _currentTarget = target; }

private:
    Type _type;
    bool _stopped = false;
    Node* _currentTarget = nullptr;
};

} // namespace engine
