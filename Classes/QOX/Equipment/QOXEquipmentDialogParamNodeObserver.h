#pragma once

class QOXEquipment;

// What the owner of a compact equipment panel hears from it.
class QOXEquipmentDialogParamNodeObserver {
public:
    virtual ~QOXEquipmentDialogParamNodeObserver() = default;

    // The panel's change button was pressed; the record is the one the panel shows (null when it
    // shows none).
    virtual void tappedChangeButton(QOXEquipment* /*equipment*/) {}
};
