#pragma once

#include "engine/layout/MenuItemLoader.h"

namespace engine {

// Loads "MenuItemToggle": the file's children are its sub-items, in their order (each must be a
// menu item of any kind), "selectedIndex" the one shown at first (0 when left out; it must name
// one of the children), with the menu item's "selector" and "enabled". The toggle takes the size
// of the sub-item it shows.
class MenuItemToggleLoader : public MenuItemLoader {
public:
    static MenuItemToggleLoader* create();

    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool onChildrenLoaded(Node* node, LayoutProperties& properties) override;
};

} // namespace engine
