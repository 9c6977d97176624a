/*
 * Fills a scroll view with the rows that overlap it, reusing the cells of rows that have left.
 * reloadData asks the data source for row sizes, turns them into running sums in _positions, and
 * sets the content size and offset. The base class calls onScrolled after an offset or zoom
 * change, and that recycles cells outside the visible range into _freeCells and asks the data
 * source for the missing rows. _usedCells stays in ascending row order, which the binary searches
 * depend on. Touches map a point back to a row through the same sums, and at most one cell is
 * highlighted at a time.
 */
#include "engine/ui/TableView.h"

#include "engine/input/Touch.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <new>

namespace engine {

TableView* TableView::create()
{
    return createWithInit<TableView>();
}

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize, Node* container)
{
    auto* table = new (std::nothrow) TableView();
    if (table == nullptr) {
        return nullptr;
    }
    if (!table->initWithViewSize(viewSize, container)) {
        // Nothing has autoreleased the table yet, so this plain delete is its only release.
        delete table;
        return nullptr;
    }
    table->setDataSource(dataSource);
    table->autorelease();
    return table;
}

TableView::~TableView() = default;

bool TableView::initWithViewSize(const Size& viewSize, Node* container)
{
    if (!ScrollView::initWithViewSize(viewSize, container)) {
        return false;
    }
    // The base class starts with Direction::BOTH, so this is a real change, but _filledOnce is
    // still false and setDirection does not reload here.
    setDirection(Direction::VERTICAL);
    return true;
}

void TableView::setDelegate(ScrollViewDelegate* delegate)
{
    ScrollView::setDelegate(delegate);
    // The cast gives null for a plain ScrollViewDelegate: it still hears about scrolling and
    // zooming, while the row callbacks are skipped.
    _tableDelegate = dynamic_cast<TableViewDelegate*>(delegate);
}

void TableView::setDirection(Direction direction)
{
    if (direction == getDirection()) {
        return;
    }
    ScrollView::setDirection(direction);
    if (_filledOnce) {
        reloadData();
    }
}

void TableView::setVerticalFillOrder(VerticalFillOrder order)
{
    if (order == _fillOrder) {
        return;
    }
    _fillOrder = order;
    if (_filledOnce) {
        // The rows change ends, so the view starts again at row 0's end.
        _filledOnce = false;
        reloadData();
    }
}

void TableView::onEnter()
{
    ScrollView::onEnter();
    // A table filled before it entered the scene keeps its rows and offset. Without a data source
    // it stays unfilled, and the next entry tries again.
    if (!_filledOnce && _dataSource != nullptr) {
        reloadData();
    }
}

bool TableView::restsAtTop() const
{
    // Content shorter than the view rests on the edge where row 0 lies: the top for TOP_DOWN, the
    // bottom otherwise.
    return _fillOrder == VerticalFillOrder::TOP_DOWN;
}

void TableView::reloadData()
{
    // Data source and delegate callbacks run below and may drop the last outside reference to the
    // table.
    RefPtr<TableView> keep(this);
    releaseTouchedCell();
    while (!_usedCells.empty()) {
        recycle(0);
    }

    // Read before the sums are replaced, because the offset correction at the end needs the old
    // content length.
    const float oldTotal = _positions.back();
    ssize_t count = _dataSource != nullptr ? _dataSource->numberOfCellsInTableView(this) : 0;
    if (count < 0) {
        Log::error("TableView", "the data source gave a negative row count; the table is empty");
        count = 0;
    }
    // Row i spans _positions[i] to _positions[i + 1], so count rows need count + 1 entries. An
    // empty table still holds one 0, which keeps back() valid.
    _positions.assign(static_cast<std::size_t>(count) + 1, 0.0f);
    for (ssize_t i = 0; i < count; ++i) {
        const Size size = _dataSource->tableCellSizeForIndex(this, i);
        // A negative size counts as 0. The sums must never decrease, or the binary searches over
        // them would break.
        const float length = std::max(0.0f, isHorizontal() ? size.width : size.height);
        _positions[static_cast<std::size_t>(i) + 1] = _positions[static_cast<std::size_t>(i)] + length;
    }
    const float total = _positions.back();
    const Size& view = getViewSize();
    setContentSize(isHorizontal() ? Size(total, view.height) : Size(view.width, total));

    const float oldViewHeight = _filledViewHeight;
    _filledViewHeight = view.height;
    // The first fill and a change of direction start at row 0 instead of keeping the old offset.
    // Top-down with 1000 points of rows in a view 300 high, that is y = 300 - 1000 = -700.
    if (!_filledOnce || _filledDirection != getDirection()) {
        _filledOnce = true;
        _filledDirection = getDirection();
        const bool fromTop = !isHorizontal() && _fillOrder == VerticalFillOrder::TOP_DOWN;
        setContentOffset(clampOffset(Vec2(0.0f, fromTop ? minContainerOffset().y : 0.0f)));
        return;
    }
    // Row 0's end of a top-down table is the content's top, which moves with the content's height,
    // and the rows are read from the view's top, which moves with the view's height: the rows at
    // the view's top stay where they were.
    Vec2 offset = getContentOffset();
    if (!isHorizontal() && _fillOrder == VerticalFillOrder::TOP_DOWN) {
        // With zoom 1 and an unchanged view, growing from 1000 to 1200 points takes an offset of
        // -700 to -900, so the same distance from the content's top stays in view.
        offset.y += (oldTotal - total) * getZoomScale() + (view.height - oldViewHeight);
    }
    // Setting the offset also leads to onScrolled, which puts cells back after the recycling
    // above.
    setContentOffset(clampOffset(offset));
}

TableViewCell* TableView::dequeueCell()
{
    if (_freeCells.empty()) {
        return nullptr;
    }
    // The front is the cell that has waited longest, as recycle appends at the back.
    TableViewCell* cell = _freeCells.front().get();
    // The caller gets the cell for the rest of the frame even if it drops it.
    cell->retain();
    cell->autorelease();
    _freeCells.pop_front();
    return cell;
}

TableViewCell* TableView::cellAtIndex(ssize_t idx) const
{
    // An index of -1, which indexFromOffset gives for a point on no row, matches no cell and
    // yields null.
    auto it = std::lower_bound(_usedCells.begin(), _usedCells.end(), idx,
                               [](const RefPtr<TableViewCell>& cell, ssize_t i) { return cell->getIdx() < i; });
    if (it == _usedCells.end() || (*it)->getIdx() != idx) {
        return nullptr;
    }
    return it->get();
}

std::vector<TableViewCell*> TableView::getCellsInUse() const
{
    std::vector<TableViewCell*> cells;
    for (const RefPtr<TableViewCell>& cell : _usedCells) {
        cells.push_back(cell.get());
    }
    return cells;
}

Vec2 TableView::offsetFromIndex(ssize_t idx) const
{
    if (idx < 0 || idx >= getNumberOfCells()) {
        return Vec2::ZERO;
    }
    const auto i = static_cast<std::size_t>(idx);
    if (isHorizontal()) {
        return Vec2(_positions[i], 0.0f);
    }
    if (_fillOrder == VerticalFillOrder::BOTTOM_UP) {
        return Vec2(0.0f, _positions[i]);
    }
    // Gives the row's bottom edge, measured up from the content's bottom. Rows of 10, 20 and 30
    // give sums 0, 10, 30, 60, so row 0 sits at y = 60 - 10 = 50 and row 2 at 0.
    return Vec2(0.0f, _positions.back() - _positions[i + 1]);
}

ssize_t TableView::indexFromOffset(const Vec2& point) const
{
    // A cell holds its left and bottom edges but not its right and top ones, as every touch test
    // does, so a touch on the edge two cells share picks one of them, the same one every time.
    const float total = _positions.back();
    if (getNumberOfCells() <= 0) {
        return -1;
    }
    auto indexOf = [this](std::vector<float>::const_iterator it) {
        return std::clamp<ssize_t>((it - _positions.begin()) - 1, 0, getNumberOfCells() - 1);
    };
    if (!isHorizontal() && _fillOrder == VerticalFillOrder::TOP_DOWN) {
        // Measured down from the top, a cell's bottom edge is its far end.
        const float down = total - point.y;
        if (down <= 0.0f || down > total) {
            return -1;
        }
        // With sums 0, 10, 30, 60, y = 50 is 10 down. lower_bound stops at entry 1, giving row 0,
        // whose bottom edge that is.
        return indexOf(std::lower_bound(_positions.begin(), _positions.end(), down));
    }
    const float along = isHorizontal() ? point.x : point.y;
    if (along < 0.0f || along >= total) {
        return -1;
    }
    // upper_bound gives a shared edge to the later row: with sums 0, 10, 30, 60, a point at 10
    // stops at entry 2 and picks row 1. Rows of zero length are never picked.
    return indexOf(std::upper_bound(_positions.begin(), _positions.end(), along));
}

void TableView::visibleRange(ssize_t* first, ssize_t* last) const
{
    const ssize_t count = getNumberOfCells();
    *first = 0;
    *last = -1;
    const float scale = getZoomScale();
    if (count <= 0 || scale <= 0.0f) {
        return;
    }
    const Vec2 offset = getContentOffset();
    const Size& view = getViewSize();
    float lo = 0.0f;
    float hi = 0.0f;
    if (isHorizontal()) {
        // The offset is the container's position in the view's units, so negating it and dividing
        // by the scale gives the view's near edge in the unscaled units of _positions.
        lo = -offset.x / scale;
        hi = lo + view.width / scale;
    } else {
        lo = -offset.y / scale;
        hi = lo + view.height / scale;
        if (_fillOrder == VerticalFillOrder::TOP_DOWN) {
            const float total = _positions.back();
            // Flips the range to distances from the top. With total 1000, a view of 300 and offset
            // -700, lo and hi go from 700 and 1000 to 0 and 300, so rows of 100 give 0 to 2.
            const float top = total - lo;
            lo = total - hi;
            hi = top;
        }
    }
    // Row i overlaps the view when it starts before hi and ends after lo.
    ssize_t start = (std::upper_bound(_positions.begin(), _positions.end(), lo) - _positions.begin()) - 1;
    // Past the near edge lo is negative and the search gives -1. Past the far edge start reaches
    // count, so first exceeds last and the range is empty.
    start = std::max<ssize_t>(start, 0);
    while (start < count && _positions[static_cast<std::size_t>(start) + 1] <= lo) {
        ++start;
    }
    ssize_t end = (std::lower_bound(_positions.begin(), _positions.end(), hi) - _positions.begin()) - 1;
    *first = start;
    *last = std::min(end, count - 1);
}

void TableView::recycle(std::size_t usedIndex)
{
    // Holds the cell through the erase and the callbacks. It leaves _usedCells first, so a
    // delegate that calls cellAtIndex no longer finds it.
    RefPtr<TableViewCell> cell = _usedCells[usedIndex];
    _usedCells.erase(_usedCells.begin() + static_cast<std::ptrdiff_t>(usedIndex));
    if (cell == _touchedCell) {
        releaseTouchedCell();
    }
    if (_tableDelegate != nullptr) {
        _tableDelegate->tableCellWillRecycle(this, cell.get());
    }
    // The delegate may already have detached the cell.
    if (cell->getParent() == getContainer()) {
        getContainer()->removeChild(cell.get(), true);
    }
    cell->reset();
    _freeCells.push_back(cell);
}

void TableView::showRow(ssize_t idx)
{
    if (_dataSource == nullptr) {
        return;
    }
    RefPtr<TableViewCell> cell = _dataSource->tableCellAtIndex(this, idx);
    if (!cell) {
        Log::error("TableView", "the data source gave no cell for row " + std::to_string(idx));
        // The row stays blank, and since cellAtIndex still finds nothing, the next onScrolled asks
        // for it again.
        return;
    }
    if (std::find(_usedCells.begin(), _usedCells.end(), cell) != _usedCells.end()) {
        Log::error("TableView", "the data source gave a cell that shows another row");
        return;
    }
    if (cell->getParent() != nullptr && cell->getParent() != getContainer()) {
        Log::error("TableView", "the data source gave a cell that belongs to another node");
        return;
    }
    // A queued cell handed out without dequeueCell leaves the queue now.
    auto queued = std::find(_freeCells.begin(), _freeCells.end(), cell);
    if (queued != _freeCells.end()) {
        // Left in the queue, the cell could be dequeued for another row while it shows this one.
        _freeCells.erase(queued);
    }
    cell->setIdx(idx);
    cell->setPosition(offsetFromIndex(idx));
    if (cell->getParent() == nullptr) {
        getContainer()->addChild(cell.get());
    }
    // Inserting at the sorted place keeps _usedCells ordered when rows appear before the ones
    // already shown.
    auto at = std::lower_bound(_usedCells.begin(), _usedCells.end(), idx,
                               [](const RefPtr<TableViewCell>& used, ssize_t i) { return used->getIdx() < i; });
    _usedCells.insert(at, cell);
}

void TableView::onScrolled()
{
    ssize_t first = 0;
    ssize_t last = -1;
    visibleRange(&first, &last);
    for (std::size_t k = 0; k < _usedCells.size();) {
        const ssize_t idx = _usedCells[k]->getIdx();
        if (idx < first || idx > last) {
            // The erase moves the next cell into slot k, so k stays put. All recycling comes
            // before showRow, so a cell freed here can serve a new row in the same pass.
            recycle(k);
        } else {
            ++k;
        }
    }
    for (ssize_t idx = first; idx <= last; ++idx) {
        if (cellAtIndex(idx) == nullptr) {
            showRow(idx);
        }
    }
}

void TableView::releaseTouchedCell()
{
    if (!_touchedCell) {
        return;
    }
    // The field is emptied before the delegate call, so a nested call returns early and each
    // highlight is undone once.
    RefPtr<TableViewCell> cell = std::move(_touchedCell);
    _touchedCell.reset();
    if (_tableDelegate != nullptr) {
        _tableDelegate->tableCellUnhighlight(this, cell.get());
    }
}

bool TableView::onTouchBegan(Touch* touch, Event* event)
{
    if (!ScrollView::onTouchBegan(touch, event)) {
        return false;
    }
    // The container's node space accounts for both offset and zoom, so the point can be compared
    // with _positions directly.
    const ssize_t idx = indexFromOffset(getContainer()->convertToNodeSpace(touch->getLocation()));
    TableViewCell* cell = cellAtIndex(idx);
    if (cell != nullptr) {
        _touchedCell = cell;
        if (_tableDelegate != nullptr) {
            _tableDelegate->tableCellHighlight(this, cell);
        }
    }
    // A touch that hits no cell is still claimed, so it can drag the content.
    return true;
}

void TableView::onTouchMoved(Touch* touch, Event* event)
{
    // The base class runs first because it updates isTouchMoved. Once the finger passes the
    // threshold the cell is let go, so lifting it after a drag reports no tap.
    ScrollView::onTouchMoved(touch, event);
    if (_touchedCell && isTouchMoved()) {
        releaseTouchedCell();
    }
}

void TableView::onTouchEnded(Touch* touch, Event* event)
{
    RefPtr<TableView> keep(this);
    if (_touchedCell) {
        // The delegate hears the unhighlight before the tap, and this reference keeps the cell
        // alive if either callback reloads the table.
        RefPtr<TableViewCell> cell = _touchedCell;
        releaseTouchedCell();
        const bool inside = getViewRect().containsPoint(touch->getLocation());
        if (inside && _tableDelegate != nullptr) {
            _tableDelegate->tableCellTouched(this, cell.get());
        }
    }
    ScrollView::onTouchEnded(touch, event);
}

void TableView::onTouchCancelled(Touch* touch, Event* event)
{
    // A cancelled touch removes the highlight without reporting a tap.
    releaseTouchedCell();
    ScrollView::onTouchCancelled(touch, event);
}

} // namespace engine
