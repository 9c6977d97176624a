#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Loads "Layer": a full-screen layer (see Layer), sized by "size" when the file gives one.
class LayerLoader : public NodeLoader {
public:
    static LayerLoader* create();

    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool loadProperties(Node* node, LayoutProperties& properties) override;
};

} // namespace engine
