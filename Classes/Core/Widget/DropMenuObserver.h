#pragma once

class DropCellData;
class DropTableCell;

// The owner of a DropMenu (the drop-down): it makes the row cells and hears which row was tapped.
class DropMenuObserver {
public:
    virtual ~DropMenuObserver() = default;

    // A new row cell; the menu sets it up. Null leaves the row empty.
    virtual DropTableCell* dropDownItemToCreation() = 0;
    // A row was tapped and is now the selected one; the row is the caller's copy.
    virtual void tappedDropMenuCell(const DropCellData& /*row*/) {}
};
