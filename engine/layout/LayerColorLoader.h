#pragma once

#include "engine/layout/LayerLoader.h"

namespace engine {

// Loads "LayerColor": a colour layer; "color" and "opacity" are the fill's, "blend" its blending.
class LayerColorLoader : public LayerLoader {
public:
    static LayerColorLoader* create();

    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool loadProperties(Node* node, LayoutProperties& properties) override;
};

} // namespace engine
