/*
 * Collects icons from the rows the base table layer reports and searches them by unit id. The
 * lookup goes through getUsedIcons and so builds a fresh array on each call, matching the rows at
 * that moment.
 */
#include "Core/Widget/QOXIconList.h"

#include "Core/Widget/QOXIconTableCell.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "engine/base/Array.h"

QOXIconList::~QOXIconList() = default;

bool QOXIconList::init()
{
    return QOXTableLayer::init();
}

engine::Array* QOXIconList::getUsedIcons() const
{
    engine::Array* cells = getUsedCells(getTable());
    if (cells == nullptr || cells->count() == 0) {
        return nullptr;
    }
    engine::Array* icons = engine::Array::create();
    for (engine::Ref* object : *cells) {
        // Rows of another class, and rows whose icons are not made yet, add nothing.
        auto* cell = dynamic_cast<QOXIconTableCell*>(object);
        if (cell != nullptr && cell->getIcons() != nullptr) {
            icons->addObjectsFromArray(cell->getIcons());
        }
    }
    return icons;
}

QOXUnitIcon* QOXIconList::getIconByUnitDataId(int unitId) const
{
    engine::Array* icons = getUsedIcons();
    if (icons == nullptr) {
        return nullptr;
    }
    for (engine::Ref* object : *icons) {
        auto* icon = dynamic_cast<QOXUnitIcon*>(object);
        if (icon != nullptr && icon->getUnitId() == unitId) {
            return icon;
        }
    }
    return nullptr;
}
