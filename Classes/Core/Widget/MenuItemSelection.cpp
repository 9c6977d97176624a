/*
 * Marks the current choice in a menu by matching item tags.
 */
#include "Core/Widget/MenuItemSelection.h"

#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

void MenuItemSelection::selectOnlyTagged(engine::Menu* menu, int tag)
{
    if (menu == nullptr) {
        return;
    }
    for (engine::Node* child : menu->getChildren()) {
        auto* item = dynamic_cast<engine::MenuItemImage*>(child);
        if (item == nullptr) {
            continue;
        }
        if (item->getTag() == tag) {
            // This is a virtual call, so an animated item also swells here and keeps that size
            // until it is unselected.
            item->selected();
        } else {
            item->unselected();
        }
    }
}
