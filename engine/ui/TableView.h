#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableViewCell.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

#include <deque>
#include <string>
#include <sys/types.h>
#include <vector>

namespace engine {

class Event;
class Touch;

// A scroll view that shows a list of rows one after another along its direction (vertical unless
// set; BOTH counts as vertical), asking its data source for the rows. Only the rows that overlap the
// view have a cell: a row that scrolls out of view gives its cell to the reuse queue (the delegate
// hears tableCellWillRecycle) and a row that scrolls in asks the data source for a cell, which
// takes one from the queue with dequeueCell() when it can.
//
// Vertical tables fill from the top down (row 0 at the top of the content) unless set to fill
// from the bottom up (row 0 at the bottom). Horizontal tables fill from left to right.
//
// reloadData() recycles every cell, asks the data source again for the count and the sizes, sizes
// the content to the rows (the view's width or height across) and fills the view; a table that
// was never loaded runs it itself when it enters the stage. The first reload (and the first after
// the direction or the fill order changed) shows row 0's end of the content (the top for top-down
// tables, the bottom for bottom-up ones, the left for horizontal ones); later reloads keep the
// distance scrolled from row 0's end, brought back into the bounds. A table lower than its view
// rests against the view's top edge, or its bottom edge when it fills from the bottom up.
//
// Touches: a finger that goes down on a cell highlights it; if the finger then scrolls the table
// the cell is unhighlighted; if it lifts without scrolling, inside the view, the cell is
// unhighlighted and touched.
class TableView : public ScrollView {
public:
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

    // Without data source and of view size zero, to be set up with the setters.
    static TableView* create();
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize, Node* container = nullptr);
    TableView() = default;
    ~TableView() override;

    bool initWithViewSize(const Size& viewSize, Node* container = nullptr) override;

    // Neither is retained; the owner keeps them alive while the table can call them.
    void setDataSource(TableViewDataSource* dataSource) { _dataSource = dataSource; }
    TableViewDataSource* getDataSource() const { return _dataSource; }
    // The table delegate is also the scroll delegate; a plain scroll delegate hears only scrolls.
    void setDelegate(ScrollViewDelegate* delegate) override;
    TableViewDelegate* getTableViewDelegate() const { return _tableDelegate; }

    // Each refills a table that was filled before when the value changes.
    void setDirection(Direction direction) override;
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return _fillOrder; }

    void reloadData();
    // A table that was never filled fills itself when it enters the stage.
    void onEnter() override;
    // A cell from the reuse queue (alive until the frame ends, unless kept), or null.
    TableViewCell* dequeueCell();
    // The cell that shows the row now, or null when the row is out of view or out of range.
    TableViewCell* cellAtIndex(ssize_t idx) const;
    // The cells in use, by row.
    std::vector<TableViewCell*> getCellsInUse() const;
    std::size_t getQueuedCellCount() const { return _freeCells.size(); }
    // The number of rows found by the last reload.
    ssize_t getNumberOfCells() const { return static_cast<ssize_t>(_positions.size()) - 1; }

    // Where a row's cell sits in the container (its bottom-left corner).
    Vec2 offsetFromIndex(ssize_t idx) const;
    // The row at a point of the container's space, or -1 outside the rows.
    ssize_t indexFromOffset(const Vec2& point) const;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    std::string getDumpClassName() const override { return "TableView"; }

protected:
    void onScrolled() override;
    // A bottom-up table lower than its view rests against the view's bottom edge.
    bool restsAtTop() const override;

private:
    bool isHorizontal() const { return getDirection() == Direction::HORIZONTAL; }
    // The rows that overlap the view, as a first and last index; first > last when none does.
    void visibleRange(ssize_t* first, ssize_t* last) const;
    void recycle(std::size_t usedIndex);
    void showRow(ssize_t idx);
    // Ends the highlight of the pressed cell, if any.
    void releaseTouchedCell();

    TableViewDataSource* _dataSource = nullptr;
    TableViewDelegate* _tableDelegate = nullptr;
    VerticalFillOrder _fillOrder = VerticalFillOrder::TOP_DOWN;
    // _positions[i] is where row i starts along the direction, from row 0's end; one entry more
    // than rows, the last being the total length.
    std::vector<float> _positions = {0.0f};
    // In use, sorted by row.
    std::vector<RefPtr<TableViewCell>> _usedCells;
    std::deque<RefPtr<TableViewCell>> _freeCells;
    RefPtr<TableViewCell> _touchedCell;
    bool _filledOnce = false;
    Direction _filledDirection = Direction::NONE;
    // The view height of the last fill, so a reload after the view changed keeps the top rows.
    float _filledViewHeight = 0.0f;
};

} // namespace engine
