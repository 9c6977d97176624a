/*
 * Turns file names and sprite frames into Sprite nodes and leaves showing, sizing and switching
 * them to the sprite item below. The create overloads fill in an empty disabled image or callback
 * and meet in the longest one, which runs initWithNormalImage. Both spriteOf helpers use nullptr
 * for "no image", which the state setters accept as a removal.
 */
#include "engine/ui/MenuItemImage.h"

#include "engine/scene/Sprite.h"

#include <new>

namespace engine {

MenuItemImage* MenuItemImage::create()
{
    return createWithInit<MenuItemImage>();
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage)
{
    return create(normalImage, selectedImage, std::string(), Callback());
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const Callback& callback)
{
    return create(normalImage, selectedImage, std::string(), callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage)
{
    return create(normalImage, selectedImage, disabledImage, Callback());
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, const Callback& callback)
{
    return finishCreate(new (std::nothrow) MenuItemImage(), [&](MenuItemImage* item) {
        return item->initWithNormalImage(normalImage, selectedImage, disabledImage, callback);
    });
}

bool MenuItemImage::init()
{
    return initWithNormalImage(std::string(), std::string(), std::string(), Callback());
}

Node* MenuItemImage::spriteOf(const std::string& file)
{
    // Returning early keeps a state that was left out on purpose from being treated as a file that
    // fails to load.
    if (file.empty()) {
        return nullptr;
    }
    // The texture cache logs the file that does not load.
    return Sprite::create(file);
}

Node* MenuItemImage::spriteOf(SpriteFrame* frame)
{
    return frame != nullptr ? Sprite::createWithSpriteFrame(frame) : nullptr;
}

bool MenuItemImage::initWithNormalImage(const std::string& normalImage, const std::string& selectedImage,
                                        const std::string& disabledImage, const Callback& callback)
{
    Node* normal = spriteOf(normalImage);
    // A null sprite alone is ambiguous, so the name decides: an empty name gives null and goes on,
    // while a name that was given but yields no sprite fails here, before the other two images are
    // created.
    if (!normalImage.empty() && normal == nullptr) {
        return false;
    }
    // The other two may be null without failing, and getDisplayedImage then falls back to the
    // normal image.
    return initWithNormalSprite(normal, spriteOf(selectedImage), spriteOf(disabledImage), callback);
}

void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame)
{
    // Changing the normal frame also resizes the item, as setNormalImage takes the content size
    // from the new sprite.
    setNormalImage(spriteOf(frame));
}

void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame)
{
    setSelectedImage(spriteOf(frame));
}

void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame)
{
    setDisabledImage(spriteOf(frame));
}

} // namespace engine
