#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <sys/types.h>

namespace engine {

// One row (or column) of a TableView. The table sets the index of the row a cell shows while the
// cell is in use, and resets it to INVALID_INDEX when the cell goes to the reuse queue. Cells are
// placed by their bottom-left corner (anchor (0, 0)).
class TableViewCell : public Node {
public:
    static constexpr ssize_t INVALID_INDEX = -1;

    static TableViewCell* create();
    TableViewCell() = default;

    ssize_t getIdx() const { return _idx; }
    void setIdx(ssize_t idx) { _idx = idx; }
    // Forgets the index; the table calls it when the cell is recycled.
    virtual void reset() { _idx = INVALID_INDEX; }

    std::string getDumpClassName() const override { return "TableViewCell"; }
    // " idx=N".
    std::string getDumpExtra() const override;

private:
    ssize_t _idx = INVALID_INDEX;
};

} // namespace engine
