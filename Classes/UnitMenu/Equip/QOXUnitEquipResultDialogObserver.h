#pragma once

// What the equipment change's result dialog asks of its page: the way on after the change, to the
// equipment list or to the unit's own equipment page.
class QOXUnitEquipResultDialogObserver {
public:
    virtual ~QOXUnitEquipResultDialogObserver() = default;

    virtual void onSelectedJumpToEquipmentList() = 0;
    virtual void onSelectedJumpToEquipmentSet() = 0;
};
