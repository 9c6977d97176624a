/*
 * Draws a unit's equipment slots and darkens the closed ones. setup runs updateIcon for the three
 * slots, which places a picture and lays a dark cover over it, and then updateCovers decides which
 * covers stay visible. The two steps are tied by order: the cover of slot n is expected at index n
 * - 1 of _covers, so the slots are built from 1 to 3 before the covers are judged.
 */
#include "UnitMenu/List/QOXUnitIconEquipInfo.h"

#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Unit/QOXUnit.h"
#include "Resource/ResourcesManager.h"
#include "UnitMenu/List/QOXUnitIconOverlay.h"

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

namespace {

constexpr const char* kEmptySlotFile = "phtml/sp/image/com/no_eq.png";

} // namespace

void QOXUnitIconEquipInfo::setup(QOXUnit* unit)
{
    updateIcon(1, unit);
    updateIcon(2, unit);
    updateIcon(3, unit);
    updateCovers(unit);
}

void QOXUnitIconEquipInfo::updateIcon(int category, QOXUnit* unit)
{
    auto* sprite = dynamic_cast<engine::Sprite*>(getChildByTag(category + kSlotTagBase));
    if (unit == nullptr) {
        if (sprite != nullptr) {
            sprite->setVisible(false);
        }
        return;
    }
    std::string file = kEmptySlotFile;
    engine::Vec2 offset{0.0f, 0.0f};
    if (QOXEquipment* equipment = unit->getEquipmentByCategory(category)) {
        // A filled slot shows the item's own icon, moved slightly. In slot 2 an item lands at x 20
        // + 26 - 1 = 45, y -26, and the empty picture at x 46, y -24.
        file = ResourcesManager::sharedManager()->getEquipmentIconFileNameByID(equipment->getMaster().m_eq_id);
        offset = engine::Vec2{-1.0f, -2.0f};
    }
    if (sprite != nullptr) {
        sprite->setTexture(engine::TextureCache::getInstance()->addImage(file));
        sprite->setVisible(true);
    } else {
        sprite = engine::Sprite::create(file);
        if (sprite == nullptr) {
            return;
        }
        sprite->setTag(category + kSlotTagBase);
        const engine::Size picture = sprite->getContentSize();
        // Scales are taken while the content size is still the picture's own; a 52 by 52 picture
        // gets 0.5 both ways. The test avoids dividing by zero.
        if (picture.width > 0.0f && picture.height > 0.0f) {
            sprite->setScaleX(kSlotSize / picture.width);
            sprite->setScaleY(kSlotSize / picture.height);
        }
        sprite->setContentSize(engine::Size{kSlotSize, kSlotSize});
        addChild(sprite);
    }
    sprite->setPosition(20.0f + static_cast<float>(category - 1) * kSlotSize + offset.x, offset.y - 24.0f);

    engine::LayerColor* cover = engine::LayerColor::create(engine::Color4B{0, 0, 0, 128}, kSlotSize, kSlotSize);
    const engine::Size shown = sprite->getContentSize();
    if (shown.width > 0.0f && shown.height > 0.0f) {
        cover->setScaleX(kSlotSize / shown.width);
        cover->setScaleY(kSlotSize / shown.height);
    }
    cover->setPosition(sprite->getPositionX() - 3.0f, sprite->getPositionY() - 3.0f);
    // Visible for now; updateCovers has the last word once the slots are built.
    cover->setVisible(true);
    addChild(cover);
    _covers.push_back(cover);
}

void QOXUnitIconEquipInfo::updateCovers(QOXUnit* unit)
{
    if (_covers.empty() || unit == nullptr) {
        return;
    }
    const int count = static_cast<int>(_covers.size());
    // With 3 covers and 1 open slot, closed starts at 2: empty slots 3 and 2 are covered, closed
    // reaches 0, and slot 1 is uncovered. An equipped slot stays uncovered without lowering the
    // count, so the covering passes on to a lower slot.
    int closed = count - unit->getParameter().eq_open_num;
    // From the last slot down: the slots above the open count stay covered unless they hold
    // something.
    for (int k = 1; k <= count; ++k) {
        engine::LayerColor* cover = _covers[static_cast<std::size_t>(count - k)];
        const int slot = count - k + 1;
        if (closed < 1) {
            cover->setVisible(false);
        } else if (unit->isEquipped(slot)) {
            cover->setVisible(false);
        } else {
            cover->setVisible(true);
            --closed;
        }
    }
}

void QOXUnitIconEquipInfo::playGrayout()
{
    QOXUnitIconOverlay::playGrayout(this);
}

void QOXUnitIconEquipInfo::stopGrayout()
{
    QOXUnitIconOverlay::stopGrayout(this);
}
