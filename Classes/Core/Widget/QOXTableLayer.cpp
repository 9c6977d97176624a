/*
 * Owns a vertical table view and stands between it and an observer. The table asks this layer for
 * cells, sizes and counts and tells it of touches and scrolling; the layer passes each call on,
 * putting itself in place of the table where the table is an argument. Without an observer the
 * questions get neutral answers and the events are dropped. The table is made anew on each
 * entering, so code that uses it must allow for having none before that.
 */
#include "Core/Widget/QOXTableLayer.h"

#include "engine/base/Array.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableViewCell.h"

namespace {
constexpr const char* kTag = "QOXTableLayer";
} // namespace

QOXTableLayer::~QOXTableLayer()
{
    // Cleared first, so a call the table might make while it is being let go no longer reaches the
    // observer.
    _observer = nullptr;
    releaseTable();
}

bool QOXTableLayer::init()
{
    return engine::Layer::init();
}

void QOXTableLayer::onEnter()
{
    engine::Layer::onEnter();
    // The layer is its own parent here, so entering removes all children added to it before, not
    // just the old table.
    initTable(this);
}

void QOXTableLayer::releaseTable()
{
    if (!_table) {
        return;
    }
    // Someone else may still hold the table; it must not call a layer that has let it go.
    _table->setDataSource(nullptr);
    _table->setDelegate(nullptr);
    _table.reset();
}

void QOXTableLayer::initTable(engine::Node* parent)
{
    if (parent == nullptr) {
        engine::Log::error(kTag, "initTable: no parent node");
        return;
    }
    parent->removeAllChildren();
    // The old table is detached before a new one is made, so if that fails the layer is left with
    // no table and reload does nothing.
    releaseTable();
    // The view takes the layer's size at this moment; a later change of size shows only after
    // reload.
    engine::TableView* table = engine::TableView::create(this, getContentSize());
    if (table == nullptr) {
        engine::Log::error(kTag, "initTable: the table view cannot be made");
        return;
    }
    table->setDelegate(this);
    table->setDirection(engine::ScrollView::Direction::VERTICAL);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    table->setPosition(engine::Vec2::ZERO);
    _table = table;
    parent->addChild(table);
}

void QOXTableLayer::reload()
{
    if (!_table) {
        return;
    }
    // The size is set before the reload so that the cells are laid out for the present view.
    _table->setViewSize(getContentSize());
    _table->reloadData();
}

engine::Array* QOXTableLayer::getUsedCells(engine::TableView* table) const
{
    if (table == nullptr) {
        return nullptr;
    }
    engine::Array* cells = engine::Array::create();
    const ssize_t last = getLastIndex(table);
    // Goes through the indexes in rising order, so the cells come out in row order; getUsedIcons
    // relies on this for its own order.
    for (ssize_t idx = getFirstIndex(table); idx <= last; ++idx) {
        cells->addObject(table->cellAtIndex(idx));
    }
    return cells;
}

ssize_t QOXTableLayer::getFirstIndex(engine::TableView* /*table*/) const
{
    return 0;
}

ssize_t QOXTableLayer::getLastIndex(engine::TableView* table) const
{
    if (table == nullptr || table->getDataSource() == nullptr) {
        return 0;
    }
    // The count comes from the table's data source, which for this layer's own table is the layer
    // itself and so in the end the observer. Three cells give 2; one cell and none both give 0, so
    // the result does not tell an empty table.
    const ssize_t count = table->getDataSource()->numberOfCellsInTableView(table);
    return count > 0 ? count - 1 : 0;
}

// ---- the table's questions and events -----------------------------------------------------------

engine::TableViewCell* QOXTableLayer::tableCellAtIndex(engine::TableView* /*table*/, ssize_t idx)
{
    return _observer != nullptr ? _observer->tableCellAtIndex(this, idx) : nullptr;
}

engine::Size QOXTableLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t idx)
{
    // With no observer a cell would be as large as the layer, though the count of 0 given below
    // means there are no cells to show.
    return _observer != nullptr ? _observer->tableCellSizeAtIndex(this, idx) : getContentSize();
}

ssize_t QOXTableLayer::numberOfCellsInTableView(engine::TableView* /*table*/)
{
    return _observer != nullptr ? _observer->numberOfCellsInTableView(this) : 0;
}

void QOXTableLayer::tableCellTouched(engine::TableView* /*table*/, engine::TableViewCell* cell)
{
    if (_observer != nullptr) {
        _observer->tableCellTouched(this, cell);
    }
}

void QOXTableLayer::tableCellHighlight(engine::TableView* /*table*/, engine::TableViewCell* cell)
{
    if (_observer != nullptr) {
        _observer->tableCellHighlight(this, cell);
    }
}

void QOXTableLayer::tableCellUnhighlight(engine::TableView* /*table*/, engine::TableViewCell* cell)
{
    if (_observer != nullptr) {
        _observer->tableCellUnhighlight(this, cell);
    }
}

void QOXTableLayer::tableCellWillRecycle(engine::TableView* /*table*/, engine::TableViewCell* cell)
{
    // The observer's chance to let go of what it tied to the cell before the table uses it again.
    if (_observer != nullptr) {
        _observer->tableCellWillRecycle(this, cell);
    }
}

void QOXTableLayer::scrollViewDidScroll(engine::ScrollView* view)
{
    if (_observer != nullptr) {
        _observer->scrollViewDidScroll(this, view);
    }
}

void QOXTableLayer::scrollViewDidZoom(engine::ScrollView* view)
{
    if (_observer != nullptr) {
        _observer->scrollViewDidZoom(this, view);
    }
}
