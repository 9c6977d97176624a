#pragma once

class QOXEquipment;

// What the owned-equipment list hears from its picker: taps on a row's equipment icon, its equip
// button and its wearer's icon, each naming the row's record. All do nothing unless overridden.
class QOXEquipmentPickerObserver {
public:
    virtual ~QOXEquipmentPickerObserver() = default;

    virtual void pickupEquipmentIcon(QOXEquipment* /*equipment*/) {}
    virtual void pickupEquipment(QOXEquipment* /*equipment*/) {}
    virtual void pickupEquippedUnit(QOXEquipment* /*equipment*/) {}
};
