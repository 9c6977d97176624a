#pragma once

class QOXMatePicker;
class QOXUnitMateIcon;
class QOXUnitMateIconTableCell;

// What the training-material page hears from its material grid: taps and long taps on material
// icons, each filled row, and the modes the player chooses. All do nothing unless overridden.
class QOXMatePickerObserver {
public:
    virtual ~QOXMatePickerObserver() = default;

    virtual void pickupMate(QOXUnitMateIcon* /*icon*/, QOXMatePicker* /*picker*/) {}
    virtual void pickupMateWithLongTapped(QOXUnitMateIcon* /*icon*/, QOXMatePicker* /*picker*/) {}
    virtual void updateMateIconTableCell(QOXUnitMateIconTableCell* /*cell*/) {}
    virtual void updateModeType(int /*mode*/, QOXMatePicker* /*picker*/) {}
};
