#pragma once

// What the equipment target page hears from its select layer: a tap on the equipment's picture in
// the panel above the grid, and a tap on the icon of the unit that wears it. Both do nothing
// unless overridden.
class QOXUnitListEquipSelectLayerObserver {
public:
    virtual ~QOXUnitListEquipSelectLayerObserver() = default;

    virtual void selectedEquipedIcon() {}
    virtual void selectedEquipedUnit() {}
};
