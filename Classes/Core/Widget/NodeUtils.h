#pragma once

#include "engine/scene/Node.h"

// Node-tree questions and changes that the engine's node does not offer.
class NodeUtils {
public:
    NodeUtils() = delete;

    // True when the node and every ancestor are visible; false for no node.
    static bool isAncestorsVisible(const engine::Node* node);
    // The global z order of the node and of all its descendants; nothing for no node.
    static void setGlobalZOrderRecursively(engine::Node* node, float globalZOrder);
};
