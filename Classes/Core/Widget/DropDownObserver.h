#pragma once

class DropCellData;
class DropTableCell;

// The owner of a DropDown: it may make the row cells of its own kind and hears the row the player
// picked.
class DropDownObserver {
public:
    virtual ~DropDownObserver() = default;

    // A new row cell: a plain DropTableCell unless overridden.
    virtual DropTableCell* dropDownItemToCreation();
    // The picked row, after the drop-down has shown it and folded its menu.
    virtual void selectedDropMenuItem(const DropCellData& /*row*/) {}
};
