#pragma once

#include "engine/ui/ScrollViewDelegate.h"

namespace engine {

class TableView;
class TableViewCell;

// What a TableView tells its owner, beyond the scroll view's notices. All calls do nothing unless
// overridden.
class TableViewDelegate : public ScrollViewDelegate {
public:
    // A finger went down and came up on the cell without scrolling the table.
    virtual void tableCellTouched(TableView* /*table*/, TableViewCell* /*cell*/) {}
    // A finger went down on the cell; the unhighlight follows when it lifts or starts scrolling.
    virtual void tableCellHighlight(TableView* /*table*/, TableViewCell* /*cell*/) {}
    virtual void tableCellUnhighlight(TableView* /*table*/, TableViewCell* /*cell*/) {}
    // The cell left the view (or the table reloads) and goes to the reuse queue.
    virtual void tableCellWillRecycle(TableView* /*table*/, TableViewCell* /*cell*/) {}
};

} // namespace engine
