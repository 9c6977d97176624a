#pragma once

#include "engine/layout/LayerLoader.h"

namespace engine {

// Loads "Menu": a menu layer whose menu-item children take touches; "enabled" (true unless given).
class MenuLoader : public LayerLoader {
public:
    static MenuLoader* create();

    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool loadProperties(Node* node, LayoutProperties& properties) override;
};

} // namespace engine
