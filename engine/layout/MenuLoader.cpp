/*
 * Builds menu layers and sets whether they are enabled. The remaining properties are left to
 * LayerLoader, whose result is returned.
 */
#include "engine/layout/MenuLoader.h"

#include "engine/layout/LayoutProperties.h"
#include "engine/ui/Menu.h"

namespace engine {

MenuLoader* MenuLoader::create()
{
    auto* loader = new MenuLoader();
    loader->autorelease();
    return loader;
}

Node* MenuLoader::createNode(Node* parent, LayoutReader* reader)
{
    (void)parent;
    (void)reader;
    return Menu::create();
}

bool MenuLoader::loadProperties(Node* node, LayoutProperties& properties)
{
    // The cast catches a subclass whose createNode returns another kind of node; the read then
    // fails with a message instead of using a null menu.
    auto* menu = dynamic_cast<Menu*>(node);
    if (menu == nullptr) {
        return properties.failWith("the loader of a menu made a node that is not a Menu");
    }
    if (std::optional<bool> enabled = properties.getBool("enabled")) {
        menu->setEnabled(*enabled);
    }
    return LayerLoader::loadProperties(node, properties);
}

} // namespace engine
