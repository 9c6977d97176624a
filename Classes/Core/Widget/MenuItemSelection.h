#pragma once

namespace engine {
class Menu;
} // namespace engine

// Menus of image items that stand for one choice out of several (tabs, modes): the item of the
// current choice is drawn selected, the others normal.
class MenuItemSelection {
public:
    MenuItemSelection() = delete;

    // Every image item of the menu selected when its tag is `tag`, else normal; other children are
    // left alone. Nothing for no menu.
    static void selectOnlyTagged(engine::Menu* menu, int tag);
};
