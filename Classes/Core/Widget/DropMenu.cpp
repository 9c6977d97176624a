/*
 * Answers the table layer's questions about rows from the menu's own copy of them, and keeps the
 * panel and the table at the menu's size. Changes to the rows, the maximum size or the cell height
 * pass through recalcContentSize() and setContentSize() to layOutParts(); the cells themselves are
 * refreshed by update(). A tap comes back through tableCellTouched(), which moves the selection,
 * repaints the cells in use and only then tells the observer. Opening and closing just animate the
 * vertical scale, so the content keeps its size while folded.
 */
#include "Core/Widget/DropMenu.h"

#include "Core/Widget/DropMenuObserver.h"
#include "Core/Widget/DropTableCell.h"
#include "Core/Widget/QOXTableLayer.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/base/Array.h"
#include "engine/platform/Log.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/TableView.h"

#include <algorithm>

namespace {
constexpr const char* kTag = "DropMenu";
} // namespace

DropMenu::~DropMenu() = default;

bool DropMenu::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    _maxSize = engine::Size(kDefaultMaxWidth, kDefaultMaxHeight);
    _cellHeight = kDefaultCellHeight;
    // The layer starts as large as the screen; a menu without rows is empty, not a full-screen panel.
    recalcContentSize();
    return true;
}

void DropMenu::onEnter()
{
    engine::Layer::onEnter();
    initBackground();
    initTableLayer();
    // With the anchor in force at the middle of the top edge, scaling in y keeps that edge still
    // and the menu unfolds downwards.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    // An action left from an earlier stay on stage would go on writing the scale after it is set
    // to 0 here.
    stopActionByTag(kFoldActionTag);
    setScale(1.0f, 0.0f);
}

// Runs before initTableLayer() in onEnter(), so that the table is added later and draws over the
// panel.
void DropMenu::initBackground()
{
    if (_background) {
        removeChild(_background.get(), true);
        _background.reset();
    }
    _background = engine::LayerColor::create(kBackgroundColor);
    if (!_background) {
        engine::Log::error(kTag, "the background cannot be made; the menu shows without it");
        return;
    }
    _background->ignoreAnchorPointForPosition(false);
    _background->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    addChild(_background.get());
    layOutParts();
}

void DropMenu::initTableLayer()
{
    if (_tableLayer) {
        // The old layer may outlive its removal if something else holds it; without an observer it
        // can no longer ask this menu for rows.
        _tableLayer->setObserver(nullptr);
        removeChild(_tableLayer.get(), true);
        _tableLayer.reset();
    }
    _tableLayer = QOXTableLayer::create();
    if (!_tableLayer) {
        engine::Log::error(kTag, "the table cannot be made; the menu shows no rows");
        return;
    }
    // Sized before it enters, so the table it builds on entering already has the menu's size.
    _tableLayer->setContentSize(getContentSize());
    _tableLayer->setObserver(this);
    addChild(_tableLayer.get());
    // Asked only after addChild(), because the layer builds its table on entering.
    if (engine::TableView* table = _tableLayer->getTable()) {
        table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::BOTTOM_UP);
    }
}

void DropMenu::setContentSize(const engine::Size& size)
{
    engine::Layer::setContentSize(size);
    layOutParts();
}

void DropMenu::layOutParts()
{
    const engine::Size& size = getContentSize();
    // Both parts may still be null: init() sizes the menu before onEnter() makes them.
    if (_background) {
        _background->setContentSize(size);
        // The panel hangs from its own middle-top point: in a menu of 100 by 65 it is placed at
        // (50, 65) and covers the menu exactly.
        _background->setPosition(engine::Vec2(size.width / 2.0f, size.height));
    }
    if (_tableLayer) {
        _tableLayer->setContentSize(size);
    }
}

// Does not reload the table; update() has to follow for the new rows to be shown.
void DropMenu::setCellsData(const std::vector<DropCellData>& rows, int64_t selectedId)
{
    _rows = rows;
    _selectedId = selectedId;
    recalcContentSize();
}

void DropMenu::setMaxContentSize(const engine::Size& size)
{
    _maxSize = size;
    recalcContentSize();
}

void DropMenu::setCellHeight(float height)
{
    _cellHeight = height;
    // The height follows the rows whichever was set last.
    recalcContentSize();
}

void DropMenu::recalcContentSize()
{
    // With the default sizes one row gives a height of 65, two rows give 130 and are cut to 100,
    // and the table scrolls the rest. No rows give 0.
    const float rowsHeight = static_cast<float>(_rows.size()) * _cellHeight;
    setContentSize(engine::Size(_maxSize.width, std::min(_maxSize.height, rowsHeight)));
}

void DropMenu::update()
{
    if (_tableLayer) {
        _tableLayer->reload();
    }
}

void DropMenu::runFoldAction(float duration, float scaleY, bool easeOut)
{
    // Two scale actions at once would both write the scale. ScaleTo starts from the present scale,
    // so closing a half-open menu folds it from where it stands.
    stopActionByTag(kFoldActionTag);
    engine::ScaleTo* scale = engine::ScaleTo::create(duration, 1.0f, scaleY);
    if (scale == nullptr) {
        return;
    }
    // The casts give both branches one common type, which the conditional operator needs.
    engine::Action* action = easeOut ? static_cast<engine::Action*>(engine::EaseOut::create(scale, kEaseRate))
                                     : static_cast<engine::Action*>(engine::EaseIn::create(scale, kEaseRate));
    if (action == nullptr) {
        return;
    }
    action->setTag(kFoldActionTag);
    runAction(action);
}

void DropMenu::open()
{
    runFoldAction(kOpenDuration, 1.0f, true);
}

void DropMenu::close()
{
    runFoldAction(kCloseDuration, 0.0f, false);
}

// ---- rows ---------------------------------------------------------------------------------------

ssize_t DropMenu::numberOfCellsInTableView(QOXTableLayer* /*layer*/)
{
    return static_cast<ssize_t>(_rows.size());
}

// One height for every row; scrollToCellInSelection() relies on this when it finds a row by
// multiplying.
engine::Size DropMenu::tableCellSizeAtIndex(QOXTableLayer* /*layer*/, ssize_t /*idx*/)
{
    return engine::Size(getContentSize().width, _cellHeight);
}

engine::TableViewCell* DropMenu::tableCellAtIndex(QOXTableLayer* layer, ssize_t idx)
{
    engine::TableView* table = layer != nullptr ? layer->getTable() : nullptr;
    if (table == nullptr) {
        return nullptr;
    }
    // The cast gives null both when there is no cell to reuse and when the reused one is of
    // another kind; a new cell is made in either case.
    auto* cell = dynamic_cast<DropTableCell*>(table->dequeueCell());
    if (cell == nullptr) {
        cell = _observer != nullptr ? _observer->dropDownItemToCreation() : DropTableCell::create();
    }
    updateCell(cell, idx);
    return cell;
}

void DropMenu::updateCell(DropTableCell* cell, ssize_t idx)
{
    if (cell == nullptr || idx < 0 || idx >= static_cast<ssize_t>(_rows.size())) {
        return;
    }
    const DropCellData& row = _rows[static_cast<std::size_t>(idx)];
    const bool last = idx == static_cast<ssize_t>(_rows.size()) - 1;
    // The selection is compared by id, not by index, so rows sharing the selected id are
    // highlighted together.
    cell->update(tableCellSizeAtIndex(_tableLayer.get(), idx), row, row.getDataID() == _selectedId, last);
}

void DropMenu::updateUsedCells()
{
    if (!_tableLayer) {
        return;
    }
    engine::Array* cells = _tableLayer->getUsedCells(_tableLayer->getTable());
    if (cells == nullptr) {
        return;
    }
    for (engine::Ref* object : *cells) {
        if (auto* cell = dynamic_cast<DropTableCell*>(object)) {
            updateCell(cell, cell->getIdx());
        }
    }
}

void DropMenu::tableCellTouched(QOXTableLayer* /*layer*/, engine::TableViewCell* cell)
{
    if (cell == nullptr || cell->getIdx() < 0 || cell->getIdx() >= static_cast<ssize_t>(_rows.size())) {
        return;
    }
    // A copy: the observer may hand the menu new rows while it hears of this one.
    const DropCellData row = _rows[static_cast<std::size_t>(cell->getIdx())];
    // Set before the cells are repainted, since updateCell() reads it to decide which row is
    // highlighted.
    _selectedId = row.getDataID();
    updateUsedCells();
    if (_observer != nullptr) {
        _observer->tappedDropMenuCell(row);
    }
}

void DropMenu::scrollToCellInSelection(float duration)
{
    engine::TableView* table = _tableLayer ? _tableLayer->getTable() : nullptr;
    if (table == nullptr || _rows.size() < 2 || _selectedId == 0) {
        return;
    }
    std::size_t index = 0;
    while (index < _rows.size() && _rows[index].getDataID() != _selectedId) {
        ++index;
    }
    const float a = table->minContainerOffset().y;
    const float b = table->maxContainerOffset().y;
    // Sorted because std::clamp needs its lower bound first, whichever of the two offsets is
    // larger.
    const float maxY = std::max(a, b);
    const float minY = std::min(a, b);
    const float h = _cellHeight;
    // Moves the row's centre to the middle of the view. Ten rows of 65 in a height of 100, with
    // offsets from -550 to 0: row 4 has its centre at 292.5, so the offset is -292.5 + 50 =
    // -242.5. Row 0 would want 17.5 and is held at 0; row 9 would want -567.5 and is held at -550.
    const float wanted = maxY - (h / 2.0f + static_cast<float>(index) * h) + getContentSize().height / 2.0f;
    const engine::Vec2 offset(table->getContentOffset().x, std::clamp(wanted, minY, maxY));
    if (duration > 0.0f) {
        table->setContentOffsetInDuration(offset, duration);
        return;
    }
    table->setContentOffset(offset, false);
}
