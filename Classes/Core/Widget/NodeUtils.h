#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {
class Label;
class MenuItemImage;
class Touch;
} // namespace engine

// Node-tree questions and changes that the engine's node does not offer.
class NodeUtils {
public:
    NodeUtils() = delete;

    // True when the node and every ancestor are visible; false for no node.
    static bool isAncestorsVisible(const engine::Node* node);
    // The global z order of the node and of all its descendants; nothing for no node.
    static void setGlobalZOrderRecursively(engine::Node* node, float globalZOrder);
    // True when the touch lands inside the node's own rectangle (its content size from its origin);
    // false for no node or no touch.
    static bool containsTouch(const engine::Node* node, const engine::Touch* touch);
    // The whole picture of the file becomes the item's normal, selected and disabled frame; false
    // (the item as it was) for no item or a picture that cannot be loaded.
    static bool setMenuItemImageFrames(engine::MenuItemImage* item, const std::string& file);
    // For the screens whose layout members may be missing: each does nothing for no node.
    static void setVisibleIfAny(engine::Node* node, bool visible);
    static void setStringIfAny(engine::Label* label, const std::string& text);
};
