#pragma once

namespace engine {
class Node;
class Ref;
} // namespace engine

// How a screen shown over a scene (a modal's content) takes the keys of the scene's handle layer
// and gives them back.
class KeyEventHandleSupport {
public:
    // The running scene's handle layer holds the object as its newest observer; false when the
    // running scene has none.
    static bool observeRunningScene(engine::Ref* object);
    // The handle layers of the scenes above the node and of the running scene let go of the object:
    // a modal layer may have left its scene already when its content leaves.
    static void stopObserving(engine::Ref* object, engine::Node* node);
};
