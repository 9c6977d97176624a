#pragma once

#include "engine/layout/LayoutProperties.h"
#include "engine/layout/NodeLoader.h"

namespace engine {

class Sprite;

// Loads "Sprite": "image" (a file or a frame, which also sizes the sprite) and "blend".
class SpriteLoader : public NodeLoader {
public:
    static SpriteLoader* create();

    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool loadProperties(Node* node, LayoutProperties& properties) override;

    // Gives the sprite the picture by its file or frame name (loading the frame's sheet first).
    static void showImage(Sprite* sprite, const LayoutProperties::Image& image);
};

} // namespace engine
