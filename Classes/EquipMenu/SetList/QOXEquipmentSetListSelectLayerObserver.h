#pragma once

// What the equipment set page hears from its screen: one call per button, so the page decides
// what each press does to its model and its requests. Every call does nothing unless overridden.
class QOXEquipmentSetListSelectLayerObserver {
public:
    virtual ~QOXEquipmentSetListSelectLayerObserver() = default;

    virtual void selectedBack() {}
    virtual void selectedSort() {}
    virtual void selectedUnitIcon() {}
    virtual void selectedEqNum() {}
    virtual void selectedExtension() {}
    virtual void selectedUnset() {}
    virtual void selectedAllUnset() {}
    virtual void selectedJumpToUnit() {}
    virtual void selectedDecision() {}
    virtual void selectedCancel() {}
    // 0 for the overview of all slots, 1 to 3 for one slot.
    virtual void selectedCategory(int category) { (void)category; }
    virtual void selectedPrev() {}
    virtual void selectedNext() {}
};
