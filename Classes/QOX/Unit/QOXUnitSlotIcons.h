#pragma once

namespace engine {
class Menu;
class MenuItemImage;
struct Vec2;
} // namespace engine

class QOXUnitIcon;

// The party slots the pages show as a menu of image items tagged with their slot numbers, each
// holding its unit's icon in a layer of its own (tag kTagIconHolder) so that the icon can be taken
// out and put back without touching the item.
class QOXUnitSlotIcons {
public:
    static constexpr int kTagIconHolder = 100;

    QOXUnitSlotIcons() = delete;

    // The menu's image item tagged with the slot; null without a menu, for a negative slot or when
    // the child of that tag is no image item.
    static engine::MenuItemImage* itemOf(const engine::Menu* menu, int slot);
    // The item's holder is made afresh, the item's size and centred in it, and holds the icon,
    // centred on the position; nothing without item or icon.
    static void put(engine::MenuItemImage* item, QOXUnitIcon* icon, const engine::Vec2& position);
    // The item's holder goes, with its icon; nothing without an item.
    static void clear(engine::MenuItemImage* item);
    // The first unit icon in the item's holder; null without one.
    static QOXUnitIcon* iconIn(const engine::MenuItemImage* item);
    // The first slot 1 to slotCount whose icon shows the icon's unit; -1 when none.
    static int findSlot(const engine::Menu* menu, int slotCount, const QOXUnitIcon* icon);
};
