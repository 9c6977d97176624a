#pragma once

class QOXEquipmentIcon;

// What the equipment set page hears from its picker: a tap and a long tap on an icon of the grid.
class QOXEquipmentSetListPickerObserver {
public:
    virtual ~QOXEquipmentSetListPickerObserver() = default;

    virtual void pickupEquipment(QOXEquipmentIcon* /*icon*/) {}
    virtual void pickupEquipmentWithLongTap(QOXEquipmentIcon* /*icon*/) {}
};
