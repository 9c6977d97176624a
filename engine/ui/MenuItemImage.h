#pragma once

#include "engine/scene/SpriteFrame.h"
#include "engine/ui/MenuItemSprite.h"

#include <string>

namespace engine {

// A sprite menu item made from image files or sprite frames: each state's image is a Sprite.
// An empty file name means "no image for that state". A normal image that does not load fails
// the initialisation (nullptr from create); a selected or disabled image that does not load is
// left out with a log line, so the item falls back to its normal image for that state.
class MenuItemImage : public MenuItemSprite {
public:
    // An item without images, to be given them with setNormalImage/setNormalSpriteFrame...
    static MenuItemImage* create();
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage);
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const Callback& callback);
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage);
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage, const Callback& callback);
    MenuItemImage() = default;

    bool init() override;
    virtual bool initWithNormalImage(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, const Callback& callback);

    // A new sprite of the frame becomes that state's image; null removes the image.
    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);

    std::string getDumpClassName() const override { return "MenuItemImage"; }

private:
    // A sprite of the file; nullptr (with a log line) when it does not load.
    static Node* spriteOf(const std::string& file);
    static Node* spriteOf(SpriteFrame* frame);
};

} // namespace engine
