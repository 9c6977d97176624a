/*
 * Feeds a scrolling table with rows of equipment icons and hands taps on them to an observer. The
 * ids and row heights sit in _rows and the records in a container the picker does not own; for
 * each row the table asks for a size and a cell, and the cell is filled by looking the row's ids
 * up in that container. The setters only store their values, so update() has to follow them to
 * make the table ask again. Icon lookups see only the cells in use at that moment.
 */
#include "EquipMenu/SetList/QOXEquipmentSetListPicker.h"

#include "Core/Widget/QOXTableLayer.h"
#include "EquipMenu/SetList/QOXEquipmentSetListPickerObserver.h"
#include "QOX/Equipment/QOXEquipmentContainer.h"
#include "QOX/Equipment/QOXEquipmentIcon.h"
#include "QOX/Equipment/QOXEquipmentIconTableCell.h"

#include "engine/base/Array.h"
#include "engine/ui/TableView.h"

#include <algorithm>

QOXEquipmentSetListPicker::QOXEquipmentSetListPicker() : _rows(kLineHeight, kTopExtraLineHeight, kBottomExtraLineHeight) {}

QOXEquipmentSetListPicker::~QOXEquipmentSetListPicker()
{
    // The table layer is reference counted and lives on if something else still holds it, so it is
    // detached here while the picker's members still exist.
    QOXPickerRows::detachTable(_tableLayer.get(), this);
    _observer = nullptr;
}

void QOXEquipmentSetListPicker::onEnter()
{
    engine::Layer::onEnter();
    // A picker entering again keeps its table layer, which builds a fresh table itself.
    if (!_tableLayer) {
        setTableLayer(QOXPickerRows::addTableLayer(this, this, this));
    }
}

QOXTableLayer* QOXEquipmentSetListPicker::getTableLayer() const
{
    return _tableLayer.get();
}

void QOXEquipmentSetListPicker::setTableLayer(QOXTableLayer* layer)
{
    _tableLayer = layer;
}

void QOXEquipmentSetListPicker::setDataIds(const std::vector<std::vector<int>>& rows, int topRows)
{
    _rows.setDataIds(rows, topRows);
}

void QOXEquipmentSetListPicker::update()
{
    // Before the first entry there is no table layer and the call does nothing; the stored rows
    // are there for the table once it is made.
    if (_tableLayer) {
        _tableLayer->reload();
    }
}

engine::Array* QOXEquipmentSetListPicker::getUsedIcons() const
{
    if (!_tableLayer) {
        return nullptr;
    }
    engine::Array* cells = _tableLayer->getUsedCells(_tableLayer->getTable());
    if (cells == nullptr) {
        return nullptr;
    }
    engine::Array* icons = engine::Array::create();
    if (icons == nullptr) {
        return nullptr;
    }
    // An entry that is not an icon cell, or a cell without an icon array, adds nothing and does
    // not stop the walk.
    for (std::size_t i = 0; i < cells->count(); ++i) {
        auto* cell = dynamic_cast<QOXEquipmentIconTableCell*>(cells->getObjectAtIndex(i));
        engine::Array* cellIcons = cell != nullptr ? cell->getIcons() : nullptr;
        if (cellIcons != nullptr) {
            icons->addObjectsFromArray(cellIcons);
        }
    }
    // Only cells of rows out of view: the table uses none of its own.
    return icons->count() > 0 ? icons : nullptr;
}

QOXEquipmentIcon* QOXEquipmentSetListPicker::getIconByEquipmentDataId(int id) const
{
    // The icons are collected anew on each call and searched in order, so a result should not be
    // kept across a reload or a scroll, after which its cell may show other equipment.
    engine::Array* icons = getUsedIcons();
    if (icons == nullptr) {
        return nullptr;
    }
    for (std::size_t i = 0; i < icons->count(); ++i) {
        auto* icon = dynamic_cast<QOXEquipmentIcon*>(icons->getObjectAtIndex(i));
        if (icon != nullptr && icon->getEquipmentId() == id) {
            return icon;
        }
    }
    return nullptr;
}

// ---- the table -------------------------------------------------------------------------------

ssize_t QOXEquipmentSetListPicker::numberOfCellsInTableView(QOXTableLayer* /*layer*/)
{
    return _rows.count();
}

engine::Size QOXEquipmentSetListPicker::tableCellSizeAtIndex(QOXTableLayer* layer, ssize_t index)
{
    return _rows.cellSize(layer, index);
}

engine::TableViewCell* QOXEquipmentSetListPicker::tableCellAtIndex(QOXTableLayer* layer, ssize_t index)
{
    const QOXPickerRows::Row& row = _rows.row(index);
    // A row of 3 ids asks for a cell with 3 places; ids beyond kMaxIcons would get no place.
    const int places = std::min(static_cast<int>(row.size()), QOXEquipmentIconTableCell::kMaxIcons);
    // One factory serves both the reuse helper and the mismatch case below, so either way a new
    // cell has this row's number of places and reports its taps to this picker.
    const auto make = [this, places]() { return QOXEquipmentIconTableCell::create(places, this); };
    QOXEquipmentIconTableCell* cell = QOXPickerRows::reusableCell<QOXEquipmentIconTableCell>(layer, make);
    // A reused cell of a shorter or longer row would drop ids or show stale icons.
    const engine::Array* icons = cell != nullptr ? cell->getIcons() : nullptr;
    if (cell != nullptr && (icons == nullptr || static_cast<int>(icons->count()) != places)) {
        cell = make();
    }
    if (cell == nullptr) {
        return nullptr;
    }
    if (_container != nullptr) {
        // A missing id stands as an empty place, so the icons keep their columns.
        cell->update(_container->getContentsByIds(row, true), _sortType);
    }
    return cell;
}

// ---- the icons -------------------------------------------------------------------------------

QOXEquipmentIcon* QOXEquipmentSetListPicker::equipmentIconToCreation()
{
    return QOXEquipmentIcon::create();
}

void QOXEquipmentSetListPicker::tappedIcon(QOXEquipmentIcon* icon)
{
    if (_observer != nullptr) {
        _observer->pickupEquipment(icon);
    }
}

void QOXEquipmentSetListPicker::longTappedIcon(QOXEquipmentIcon* icon)
{
    if (_observer != nullptr) {
        _observer->pickupEquipmentWithLongTap(icon);
    }
}
