#pragma once

#include "engine/base/Geometry.h"

#include <sys/types.h>

namespace engine {

class TableView;
class TableViewCell;

// Where a TableView gets its rows from. The table asks for the count and every row's size when it
// reloads, and for a cell each time a row comes into view.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    // The size of one row; by default every row has cellSizeForTable's size. Along the table's
    // direction only the height (vertical) or width (horizontal) counts.
    virtual Size tableCellSizeForIndex(TableView* table, ssize_t /*idx*/) { return cellSizeForTable(table); }
    virtual Size cellSizeForTable(TableView* /*table*/) { return Size::ZERO; }
    // The cell to show the row: one from table->dequeueCell() set up again, or a new one. Null
    // leaves the row empty (with a log line).
    virtual TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) = 0;
    virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
};

} // namespace engine
