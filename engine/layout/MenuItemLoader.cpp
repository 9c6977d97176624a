/*
 * Builds plain menu items and sets what item kinds share: the handler and the enabled state.
 * Derived loaders set their own properties first and then call loadProperties here, which ends in
 * NodeLoader.
 */
#include "engine/layout/MenuItemLoader.h"

#include "engine/layout/LayoutProperties.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/MenuItem.h"

namespace engine {

MenuItemLoader* MenuItemLoader::create()
{
    auto* loader = new MenuItemLoader();
    loader->autorelease();
    return loader;
}

Node* MenuItemLoader::createNode(Node* parent, LayoutReader* reader)
{
    (void)parent;
    (void)reader;
    return MenuItem::create();
}

bool MenuItemLoader::loadProperties(Node* node, LayoutProperties& properties)
{
    auto* item = dynamic_cast<MenuItem*>(node);
    if (item == nullptr) {
        return properties.failWith("the loader of a menu item made a node that is not a MenuItem");
    }
    // Resolved during the load because the lookup concerns the document being read, whose root may
    // be the selector's target. Without a "selector" the item's callback is not touched.
    if (std::optional<LayoutProperties::Selector> selector = properties.getSelector("selector")) {
        // An unresolved name leaves the item without handler (the reader logs it).
        item->setCallback(properties.getReader().resolveMenuItemSelector(*selector));
    }
    if (std::optional<bool> enabled = properties.getBool("enabled")) {
        item->setEnabled(*enabled);
    }
    return NodeLoader::loadProperties(node, properties);
}

} // namespace engine
