#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Loads "MenuItem": "selector" (the handler the item calls when activated, resolved through the
// selector resolvers) and "enabled". The loaders of the item kinds derive from it.
class MenuItemLoader : public NodeLoader {
public:
    static MenuItemLoader* create();

    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool loadProperties(Node* node, LayoutProperties& properties) override;
};

} // namespace engine
