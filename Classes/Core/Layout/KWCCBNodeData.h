#pragma once

namespace engine {
class AnimationManager;
class Node;
} // namespace engine

// What one layout-file load gives: the root node (autoreleased by the reader) and the animation
// manager that plays the file's named timelines (held by the root). Both are null when nothing was
// loaded.
class KWCCBNodeData {
public:
    KWCCBNodeData() = default;
    KWCCBNodeData(engine::Node* node, engine::AnimationManager* animationManager)
        : node(node), animationManager(animationManager)
    {
    }
    virtual ~KWCCBNodeData();

    engine::Node* node = nullptr;
    engine::AnimationManager* animationManager = nullptr;
};
