/*
 * Draws an item with up to three child nodes and picks the visible one from the enabled and
 * selected flags. The setters go through replaceImage, which swaps the child, and then
 * updateImagesVisibility applies the choice made by getDisplayedImage. State changes follow the
 * same path: the base class records the flag first, then visibility is worked out again. Nodes
 * without a parent are expected, since the item adds them as its own children.
 */
#include "engine/ui/MenuItemSprite.h"

#include "engine/platform/Log.h"

#include <new>

namespace engine {

MenuItemSprite* MenuItemSprite::create()
{
    return createWithInit<MenuItemSprite>();
}

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, Node* disabledImage)
{
    return create(normalImage, selectedImage, disabledImage, Callback());
}

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, const Callback& callback)
{
    return create(normalImage, selectedImage, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                       const Callback& callback)
{
    return finishCreate(new (std::nothrow) MenuItemSprite(), [&](MenuItemSprite* item) {
        return item->initWithNormalSprite(normalImage, selectedImage, disabledImage, callback);
    });
}

bool MenuItemSprite::init()
{
    return initWithNormalSprite(nullptr, nullptr, nullptr, Callback());
}

bool MenuItemSprite::initWithNormalSprite(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                          const Callback& callback)
{
    if (!MenuItem::initWithCallback(callback)) {
        return false;
    }
    setNormalImage(normalImage);
    setSelectedImage(selectedImage);
    setDisabledImage(disabledImage);
    return true;
}

// The slot is a reference to one of the three image members, so assigning it changes the member
// itself. Setting the node already held also returns false, which spares the callers a needless
// update.
bool MenuItemSprite::replaceImage(Node*& slot, Node* image)
{
    if (image == slot) {
        return false;
    }
    // This also catches one node passed for two states: as the normal image it already has the
    // item as parent, so it is refused as the selected image and that slot stays null.
    if (image != nullptr && image->getParent() != nullptr) {
        Log::error("MenuItemSprite", "an image that already has a parent cannot be an item's image");
        return false;
    }
    if (slot != nullptr) {
        removeChild(slot, true);
    }
    slot = image;
    if (image != nullptr) {
        image->setAnchorPoint(Vec2::ZERO);
        image->setPosition(Vec2::ZERO);
        addChild(image);
    }
    return true;
}

void MenuItemSprite::setNormalImage(Node* image)
{
    if (!replaceImage(_normalImage, image)) {
        return;
    }
    // Only the normal image sets the size, so the item's touch area stays the same while the
    // pressed or disabled image is shown.
    setContentSize(image != nullptr ? image->getContentSize() : Size::ZERO);
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image)
{
    if (replaceImage(_selectedImage, image)) {
        updateImagesVisibility();
    }
}

void MenuItemSprite::setDisabledImage(Node* image)
{
    if (replaceImage(_disabledImage, image)) {
        updateImagesVisibility();
    }
}

Node* MenuItemSprite::getDisplayedImage() const
{
    if (!isEnabled() && _disabledImage != nullptr) {
        return _disabledImage;
    }
    // The enabled test matters for an item disabled while pressed: without a disabled image it
    // shows the normal image, not the selected one.
    if (isEnabled() && isSelected() && _selectedImage != nullptr) {
        return _selectedImage;
    }
    return _normalImage;
}

void MenuItemSprite::updateImagesVisibility()
{
    // This is null when the state has no image and there is no normal one either; the loop then
    // hides whatever images exist. An item with just a selected image, for example, shows nothing
    // until it is pressed.
    Node* shown = getDisplayedImage();
    for (Node* image : {_normalImage, _selectedImage, _disabledImage}) {
        if (image != nullptr) {
            image->setVisible(image == shown);
        }
    }
}

void MenuItemSprite::selected()
{
    // The flag must change first, because getDisplayedImage reads it. On a disabled item the press
    // is still recorded and shows once the item is enabled.
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

} // namespace engine
