/*
 * Places, removes and finds unit icons in menu items that stand for numbered slots. An icon sits
 * in a tagged holder layer inside its item, and the methods reach it through that tag. Nothing is
 * stored here: the node tree is the record of which slot shows which unit.
 */
#include "QOX/Unit/QOXUnitSlotIcons.h"

#include "QOX/Unit/QOXUnitIcon.h"

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

engine::MenuItemImage* QOXUnitSlotIcons::itemOf(const engine::Menu* menu, int slot)
{
    // The -1 that findSlot gives for no match may be passed straight in and yields null.
    if (menu == nullptr || slot < 0) {
        return nullptr;
    }
    return menu->getChildByTag<engine::MenuItemImage>(slot);
}

void QOXUnitSlotIcons::put(engine::MenuItemImage* item, QOXUnitIcon* icon, const engine::Vec2& position)
{
    if (item == nullptr || icon == nullptr) {
        return;
    }
    // A filled slot loses its old holder first, so an item never has two and iconIn finds the new
    // icon.
    clear(item);
    engine::Layer* holder = engine::Layer::create();
    if (holder == nullptr) {
        return;
    }
    // In an 80 by 60 item the holder is centred on (40, 30) and its corner meets the item's, so a
    // position means the same point in both.
    const engine::Size size = item->getContentSize();
    holder->setTag(kTagIconHolder);
    holder->setIgnoreAnchorPointForPosition(false);
    holder->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    holder->setContentSize(size);
    holder->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    item->addChild(holder);
    icon->setIgnoreAnchorPointForPosition(false);
    icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    icon->setPosition(position);
    holder->addChild(icon);
}

void QOXUnitSlotIcons::clear(engine::MenuItemImage* item)
{
    if (item != nullptr) {
        item->removeChildByTag(kTagIconHolder, true);
    }
}

QOXUnitIcon* QOXUnitSlotIcons::iconIn(const engine::MenuItemImage* item)
{
    engine::Node* holder = item != nullptr ? item->getChildByTag(kTagIconHolder) : nullptr;
    if (holder == nullptr) {
        return nullptr;
    }
    for (engine::Node* child : holder->getChildren()) {
        if (auto* icon = dynamic_cast<QOXUnitIcon*>(child)) {
            return icon;
        }
    }
    return nullptr;
}

int QOXUnitSlotIcons::findSlot(const engine::Menu* menu, int slotCount, const QOXUnitIcon* icon)
{
    if (icon == nullptr) {
        return -1;
    }
    for (int slot = 1; slot <= slotCount; ++slot) {
        const QOXUnitIcon* shown = iconIn(itemOf(menu, slot));
        // Units are compared by id, so another icon object of the same unit matches; with
        // duplicates the lowest slot wins.
        if (shown != nullptr && shown->getUnitId() == icon->getUnitId()) {
            return slot;
        }
    }
    return -1;
}
