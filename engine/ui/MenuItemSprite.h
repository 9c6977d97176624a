#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/MenuItem.h"

#include <string>

namespace engine {

// A menu item drawn by up to three nodes of its own (sprites, usually): the normal image, the
// image while selected and the image while disabled. Exactly one of them is visible: the selected
// image while selected (the normal one when there is none), the disabled image while disabled
// (likewise), the normal image otherwise. The item's content size is the normal image's.
// The images are children of the item, placed at its bottom-left corner with anchor (0, 0).
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create();
    // The selected and disabled images may be null; a null normal image gives an item that shows
    // nothing until one is set.
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Node* disabledImage = nullptr);
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, const Callback& callback);
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                  const Callback& callback);
    MenuItemSprite() = default;

    bool init() override;
    virtual bool initWithNormalSprite(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                      const Callback& callback);

    // Each replaces the image of that state (removing the old one from the item); null removes it.
    // An image that already has another parent is refused with a log line.
    virtual void setNormalImage(Node* image);
    virtual void setSelectedImage(Node* image);
    virtual void setDisabledImage(Node* image);
    Node* getNormalImage() const { return _normalImage; }
    Node* getSelectedImage() const { return _selectedImage; }
    Node* getDisabledImage() const { return _disabledImage; }
    // The image shown now.
    Node* getDisplayedImage() const;

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    std::string getDumpClassName() const override { return "MenuItemSprite"; }

protected:
    // Shows the image of the current state and hides the others.
    void updateImagesVisibility();

private:
    // Puts `image` in place of `slot`; false (nothing changed) when the image is refused.
    bool replaceImage(Node*& slot, Node* image);

    Node* _normalImage = nullptr;
    Node* _selectedImage = nullptr;
    Node* _disabledImage = nullptr;
};

} // namespace engine
