#pragma once

class QOXUnitListEquipUnitSelectLayer;

// What the unit equipment page hears from its select layer: the player confirmed taking one kind
// of equipment off every unit (category 1 weapons, 2 armour, 3 accessories, 4 everything). Does
// nothing unless overridden.
class QOXUnitListEquipUnitSelectLayerObserver {
public:
    virtual ~QOXUnitListEquipUnitSelectLayerObserver() = default;

    virtual void setConnectionByBothDirection(QOXUnitListEquipUnitSelectLayer* /*layer*/, int /*category*/) {}
};
