/*
 * Builds toggle items, whose children in the file become the states they switch between. Plain
 * item properties come from the inherited loadProperties; the work here waits until the children
 * exist, then moves them from the child list to the sub-items and picks the one shown.
 */
#include "engine/layout/MenuItemToggleLoader.h"

#include "engine/layout/LayoutProperties.h"
#include "engine/ui/MenuItemToggle.h"

#include <string>
#include <vector>

namespace engine {

MenuItemToggleLoader* MenuItemToggleLoader::create()
{
    auto* loader = new MenuItemToggleLoader();
    loader->autorelease();
    return loader;
}

Node* MenuItemToggleLoader::createNode(Node* parent, LayoutReader* reader)
{
    (void)parent;
    (void)reader;
    return MenuItemToggle::create();
}

bool MenuItemToggleLoader::onChildrenLoaded(Node* node, LayoutProperties& properties)
{
    auto* toggle = dynamic_cast<MenuItemToggle*>(node);
    if (toggle == nullptr) {
        return properties.failWith("the loader of a toggle menu item made a node that is not a MenuItemToggle");
    }
    // The reader has added the children to the toggle; they move over to being its sub-items.
    std::vector<RefPtr<MenuItem>> items;
    // Collects and checks the children before removing one, so a wrong kind fails with the toggle
    // unchanged and the child list is not altered while it is walked. The RefPtrs keep the items
    // alive between removeChild and setSubItems.
    for (Node* child : toggle->getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item == nullptr) {
            return properties.failWith("every child of a toggle menu item must be a menu item");
        }
        items.emplace_back(item);
    }
    std::vector<MenuItem*> subItems;
    for (const RefPtr<MenuItem>& item : items) {
        toggle->removeChild(item.get(), false);
        subItems.push_back(item.get());
    }
    toggle->setSubItems(subItems);
    // Read after setSubItems because the index refers to the sub-items. With three children 0 to 2
    // pass and 3 fails; with none, every index fails.
    const std::optional<int> selected = properties.getInt("selectedIndex");
    if (!properties.ok()) {
        return false;
    }
    if (selected) {
        const int count = static_cast<int>(subItems.size());
        if (*selected < 0 || *selected >= count) {
            return properties.fail("selectedIndex", "the index of one of the toggle's children " +
                                                        (count == 0 ? std::string("(it has none)")
                                                                    : "(0 to " + std::to_string(count - 1) + ")"));
        }
        toggle->setSelectedIndex(*selected);
    }
    return true;
}

} // namespace engine
