#pragma once

#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

// What the sort panels' tests read of a menu: which items look selected, which picture a button
// shows when selected, where the sort buttons sit; and the rows of their tables of cases.
namespace sortpanelchecks {

// The sort button at `index` after the panel's buttons were made with `extraIds`.
struct PlaceRow {
    const char* name;
    std::vector<int> extraIds;
    std::size_t buttons;
    int index;
    int id;
    float x;
    float y;
};

// Taps on the sort buttons from a sort condition, and the condition they leave.
struct SortTapRow {
    const char* name;
    int priority;
    bool descending;
    std::vector<int> taps;
    int wantPriority;
    bool wantDescending;
};

inline engine::MenuItemImage* imageItem(engine::Menu* menu, int tag)
{
    return menu != nullptr ? dynamic_cast<engine::MenuItemImage*>(menu->getChildByTag(tag)) : nullptr;
}

// The tags of the menu's items that look selected, in child order.
inline std::vector<int> selectedTags(engine::Menu* menu)
{
    std::vector<int> tags;
    for (engine::Node* child : menu->getChildren()) {
        if (auto* item = dynamic_cast<engine::MenuItem*>(child); item && item->isSelected()) {
            tags.push_back(item->getTag());
        }
    }
    return tags;
}

// The dump text of the item's selected picture (its file name among it); empty without one.
inline std::string selectedImage(engine::MenuItemImage* item)
{
    return item != nullptr && item->getSelectedImage() ? item->getSelectedImage()->getDumpExtra() : std::string();
}

// The menu holds the row's number of buttons and the one at its index has its id and place.
inline void expectPlaced(engine::Menu* menu, const PlaceRow& row)
{
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->getChildrenCount(), row.buttons);
    engine::Node* placed = menu->getChildren()[row.index];
    EXPECT_EQ(placed->getTag(), row.id);
    EXPECT_FLOAT_EQ(placed->getPositionX(), row.x);
    EXPECT_FLOAT_EQ(placed->getPositionY(), row.y);
}

// Every sort button's selected picture carries the mark of the direction.
inline void expectOrderMarks(engine::Menu* menu, bool descending)
{
    ASSERT_NE(menu, nullptr);
    const std::string mark = descending ? "_2.png" : "_1.png";
    for (engine::Node* child : menu->getChildren()) {
        auto* item = dynamic_cast<engine::MenuItemImage*>(child);
        ASSERT_NE(item, nullptr);
        EXPECT_NE(selectedImage(item).find("icon" + std::to_string(item->getTag()) + mark), std::string::npos)
            << item->getTag() << " " << selectedImage(item);
    }
}

} // namespace sortpanelchecks
