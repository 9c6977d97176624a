/*
 * Builds menu items that show a sprite for their normal, selected or disabled state. Loading turns
 * the pictures the file gives into sprites, hands them to the item, then passes on to
 * MenuItemLoader and from there to NodeLoader, whose closing check gives the result.
 */
#include "engine/layout/MenuItemImageLoader.h"

#include "engine/layout/LayoutProperties.h"
#include "engine/layout/SpriteLoader.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"

namespace engine {

namespace {

// A sprite of the picture, shown by name; null for no picture value.
Sprite* spriteOf(const std::optional<LayoutProperties::Image>& image)
{
    if (!image) {
        return nullptr;
    }
    Sprite* sprite = Sprite::create();
    SpriteLoader::showImage(sprite, *image);
    return sprite;
}

} // namespace

MenuItemImageLoader* MenuItemImageLoader::create()
{
    auto* loader = new MenuItemImageLoader();
    loader->autorelease();
    return loader;
}

Node* MenuItemImageLoader::createNode(Node* parent, LayoutReader* reader)
{
    (void)parent;
    (void)reader;
    return MenuItemImage::create();
}

bool MenuItemImageLoader::loadProperties(Node* node, LayoutProperties& properties)
{
    auto* item = dynamic_cast<MenuItemImage*>(node);
    if (item == nullptr) {
        return properties.failWith("the loader of an image menu item made a node that is not a MenuItemImage");
    }
    // A picture left out gives a null sprite and skips its setter, so the item keeps what it was
    // created with.
    if (Sprite* normal = spriteOf(properties.getImage("normalImage"))) {
        item->setNormalImage(normal);
    }
    if (Sprite* selected = spriteOf(properties.getImage("selectedImage"))) {
        item->setSelectedImage(selected);
    }
    if (Sprite* disabled = spriteOf(properties.getImage("disabledImage"))) {
        item->setDisabledImage(disabled);
    }
    // Runs after the pictures, so that an explicit "size" replaces the one the item took from its
    // normal image.
    return MenuItemLoader::loadProperties(node, properties);
}

} // namespace engine
