/*
 * Makes the row's icons once and then refills the same icons for each set of records. The update
 * walks the icons, not the records, and pairs icon i with record i, so extra records are ignored.
 * An icon without a record is hidden but kept, ready for a later update.
 */
#include "QOX/Equipment/QOXEquipmentIconTableCell.h"

#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Equipment/QOXEquipmentIcon.h"

#include "engine/base/Array.h"

#include <algorithm>

namespace {

constexpr float kFirstIconX = 80.0f;
constexpr float kIconStepX = 120.0f;

} // namespace

QOXEquipmentIconTableCell* QOXEquipmentIconTableCell::create(int count, QOXEquipmentIconObserver* observer)
{
    QOXEquipmentIconTableCell* cell = create();
    if (cell == nullptr) {
        return nullptr;
    }
    cell->_icons = engine::Array::create();
    // Only five places have an x position; more icons would pile up on the last one.
    for (int i = 0; i < std::min(count, kMaxIcons); ++i) {
        // An icon that cannot be made is skipped, so the list may be shorter than the count and
        // later icons move up a place.
        if (QOXEquipmentIcon* icon = QOXEquipmentIcon::createDependingOnObserver(observer)) {
            cell->addChild(icon);
            cell->_icons->addObject(icon);
        }
    }
    cell->setIconPositionY(60.0f);
    return cell;
}

void QOXEquipmentIconTableCell::update(engine::Array* equipments, int sortId)
{
    if (!_icons) {
        return;
    }
    for (std::size_t i = 0; i < _icons->count(); ++i) {
        auto* icon = dynamic_cast<QOXEquipmentIcon*>(_icons->getObjectAtIndex(i));
        if (icon == nullptr) {
            continue;
        }
        QOXEquipment* equipment = equipments != nullptr && i < equipments->count()
                                      ? dynamic_cast<QOXEquipment*>(equipments->getObjectAtIndex(i))
                                      : nullptr;
        if (equipment == nullptr) {
            icon->setVisible(false);
            continue;
        }
        icon->setVisible(true);
        icon->update(equipment, equipment->getEquipmentInfoBySortType(sortId));
        // Icons 0 to 4 stand at x 80, 200, 320, 440 and 560.
        icon->setPosition(engine::Vec2(kFirstIconX + kIconStepX * static_cast<float>(i), getIconPositionY()));
    }
}
