#pragma once

#include "engine/ui/MenuItem.h"

#include <string>

namespace engine {
class Menu;
}

// The row of small dot buttons under a paged view: dot j (from 0) has the tag j + 1, the first
// starts selected, the row is centred on the menu's parent point, and the dot of the page shown
// is the one selected.
class PageDots {
public:
    struct Look {
        std::string normalImage;
        std::string selectedImage;
        float spacing = 32.0f;
        float scale = 0.5f;
    };

    // Adds `count` dots to the menu, each calling `pressed`, and centres the row; a dot whose
    // picture does not load is left out.
    static void fill(engine::Menu* menu, int count, const Look& look, const engine::MenuItem::Callback& pressed);
    // The dot of index `dot` shows selected, every other one not; nothing for a null menu.
    static void select(engine::Menu* menu, int dot);
};
