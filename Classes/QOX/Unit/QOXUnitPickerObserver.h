#pragma once

class QOXUnit;
class QOXUnitIcon;
class QOXUnitIconTableCell;
class QOXUnitPicker;

// The page behind a unit picker (its select layer): hears the taps on the picker's icons with the
// picker's mode, each row as it is filled, the modes the player chooses, and gives the sort id
// whose text each icon shows.
class QOXUnitPickerObserver {
public:
    virtual ~QOXUnitPickerObserver() = default;

    virtual void pickupUnit(QOXUnit* /*unit*/, QOXUnitIcon* /*icon*/, QOXUnitPicker* /*picker*/) {}
    virtual void pickupUnitWithLongTapped(QOXUnit* /*unit*/, QOXUnitIcon* /*icon*/, QOXUnitPicker* /*picker*/) {}
    // A row was just filled: the page greys out or marks its icons here.
    virtual void updateUnitIconTableCell(QOXUnitIconTableCell* /*cell*/) {}
    // The player tapped a mode button of a picker with a mode menu.
    virtual void updateModeType(int /*mode*/) {}
    virtual int getSortType() = 0;
};
