#pragma once

class QOXEquipment;
class QOXEquipmentChangeDialog;
class QOXUnit;

// What the page that shows the equipment change dialog hears from it.
class QOXEquipmentChangeDialogObserver {
public:
    virtual ~QOXEquipmentChangeDialogObserver() = default;

    // The player chose to replace `equipment`, one of the unit's current equipments, with the new
    // one.
    virtual void changeEquipment(QOXUnit* unit, QOXEquipment* equipment) = 0;
    // The dialog's close button was pressed.
    virtual void selectedClose(QOXEquipmentChangeDialog* dialog) = 0;
};
