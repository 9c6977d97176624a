/*
 * Gives an owner that does not override the factory a working default cell.
 */
#include "Core/Widget/DropDownObserver.h"

#include "Core/Widget/DropTableCell.h"

DropTableCell* DropDownObserver::dropDownItemToCreation()
{
    return DropTableCell::create();
}
