#pragma once

#include "engine/layout/MenuItemLoader.h"

namespace engine {

// Loads "MenuItemImage": "normalImage", "selectedImage" and "disabledImage" (image values; the
// item takes the normal image's size), with the menu item's "selector" and "enabled".
class MenuItemImageLoader : public MenuItemLoader {
public:
    static MenuItemImageLoader* create();

    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool loadProperties(Node* node, LayoutProperties& properties) override;
};

} // namespace engine
