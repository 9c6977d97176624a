#pragma once

#include "engine/layout/LayerColorLoader.h"

namespace engine {

// Loads "LayerGradient": "startColor" (the node's colour), "endColor", "startOpacity",
// "endOpacity" and "vector" ([x, y], from the start side towards the end side).
class LayerGradientLoader : public LayerColorLoader {
public:
    static LayerGradientLoader* create();

    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool loadProperties(Node* node, LayoutProperties& properties) override;
};

} // namespace engine
