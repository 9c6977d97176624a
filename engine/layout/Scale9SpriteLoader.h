#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Loads "Scale9Sprite": "image", "insets" ({"left", "top", "right", "bottom"}: the border widths
// of the picture) and "size" as the preferred size.
class Scale9SpriteLoader : public NodeLoader {
public:
    static Scale9SpriteLoader* create();

    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool loadProperties(Node* node, LayoutProperties& properties) override;
};

} // namespace engine
