#pragma once

#include <functional>

namespace engine {
class Event;
class EventListener;
class Layer;
class Node;
class Touch;
} // namespace engine

// A node's own one-by-one touch listener for a press and a release, in the node's scene-graph
// priority: registered once while the node is on the running scene, removed again before it leaves
// (or gives its touches to someone else).
class NodeTouchListener {
public:
    using Began = std::function<bool(engine::Touch*, engine::Event*)>;
    using Ended = std::function<void(engine::Touch*, engine::Event*)>;

    // Nothing when one is registered already or the node has no event dispatcher.
    void add(engine::Node* node, Began began, Ended ended);
    // A layer's own four touch handlers, for a layer that only watches the finger: the touch is not
    // swallowed, so the nodes under the layer (a scrolling list, say) have it too. Nothing as above.
    void watch(engine::Layer* layer);
    // Nothing when none is registered.
    void remove(engine::Node* node);
    bool isRegistered() const { return _listener != nullptr; }

private:
    engine::EventListener* _listener = nullptr;
};
