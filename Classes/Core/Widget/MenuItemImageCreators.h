#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/MenuItem.h"

#include <new>
#include <string>

// The four creators every animated image menu item class has, each making the class Self itself
// (an autoreleased item, or null when the image menu item's initialisation fails: a normal image
// that does not load). A class mixes it in and names it with a using-declaration, which also hides
// the creators of its bases.
template <typename Self> class MenuItemImageCreators {
public:
    static Self* create(const std::string& normalImage, const std::string& selectedImage,
                        const std::string& disabledImage, const engine::MenuItem::Callback& callback)
    {
        return engine::finishCreate(new (std::nothrow) Self(), [&](Self* item) {
            return item->initWithNormalImage(normalImage, selectedImage, disabledImage, callback);
        });
    }
    static Self* create(const std::string& normalImage, const std::string& selectedImage,
                        const std::string& disabledImage)
    {
        return create(normalImage, selectedImage, disabledImage, engine::MenuItem::Callback());
    }
    // No disabled image.
    static Self* create(const std::string& normalImage, const std::string& selectedImage)
    {
        return create(normalImage, selectedImage, std::string(), engine::MenuItem::Callback());
    }
    static Self* create(const std::string& normalImage, const std::string& selectedImage,
                        const engine::MenuItem::Callback& callback)
    {
        return create(normalImage, selectedImage, std::string(), callback);
    }
};
