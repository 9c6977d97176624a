#pragma once

class QOXEquipment;

// What the equipment list page hears from its screen: the back and sort buttons, a category tab,
// and a row's equipment picture, equip button and wearer's icon (each naming the row's record).
// All do nothing unless overridden.
class QOXEquipmentListSelectLayerObserver {
public:
    virtual ~QOXEquipmentListSelectLayerObserver() = default;

    virtual void back() {}
    virtual void sort() {}
    virtual void exchangeCategory(int /*category*/) {}
    virtual void pickupEquipmentIcon(QOXEquipment* /*equipment*/) {}
    virtual void pickupEquipment(QOXEquipment* /*equipment*/) {}
    virtual void pickupEquippedUnit(QOXEquipment* /*equipment*/) {}
};
