#pragma once

class QOXEquipmentExtensionDialog;

// Hears the answer of the equipment slot extension dialog: the extension chosen (the observer
// sends the request) or declined.
class QOXEquipmentExtensionDialogObserver {
public:
    virtual ~QOXEquipmentExtensionDialogObserver() = default;

    virtual void selectedExtension(QOXEquipmentExtensionDialog* dialog) = 0;
    virtual void selectedCancel(QOXEquipmentExtensionDialog* dialog) = 0;
};
