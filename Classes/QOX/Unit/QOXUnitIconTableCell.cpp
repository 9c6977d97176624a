/*
 * Builds a row of icons once and then reuses it: create() fills the shared _icons array, and
 * update() pairs its entries with the given units by index, hiding those without one.
 */
#include "QOX/Unit/QOXUnitIconTableCell.h"

#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitIcon.h"

#include "engine/base/Array.h"

#include <algorithm>

QOXUnitIconTableCell* QOXUnitIconTableCell::create(int count, QOXUnitIconObserver* observer)
{
    QOXUnitIconTableCell* cell = create();
    if (cell == nullptr) {
        return nullptr;
    }
    cell->_icons = engine::Array::create();
    // A failed icon is skipped, so the row may hold fewer than count; a zero or negative count
    // gives an empty row.
    for (int i = 0; i < std::min(count, kMaxIcons); ++i) {
        if (QOXUnitIcon* icon = QOXUnitIcon::createDependingOnObserver(observer)) {
            cell->addChild(icon);
            cell->_icons->addObject(icon);
        }
    }
    return cell;
}

void QOXUnitIconTableCell::update(engine::Array* units, int sortId)
{
    if (!_icons) {
        return;
    }
    for (std::size_t i = 0; i < _icons->count(); ++i) {
        auto* icon = dynamic_cast<QOXUnitIcon*>(_icons->getObjectAtIndex(i));
        if (icon == nullptr) {
            continue;
        }
        // A null array, a short array and an entry of another type all end as a hidden icon.
        QOXUnit* unit = units != nullptr && i < units->count() ? dynamic_cast<QOXUnit*>(units->getObjectAtIndex(i))
                                                              : nullptr;
        if (unit == nullptr) {
            icon->setVisible(false);
            continue;
        }
        icon->update(unit, unit->getUnitInfoBySortType(sortId));
        // Icon 0 sits at x = 80 and icon 2 at 80 + 120 * 2 = 320.
        icon->setPosition(engine::Vec2(80.0f + 120.0f * static_cast<float>(i), _iconPositionY));
        icon->setVisible(true);
    }
}
