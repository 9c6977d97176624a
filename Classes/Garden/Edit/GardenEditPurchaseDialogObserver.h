#pragma once

class GardenEditData;

// What the garden editor's purchase dialog reports, each with the item it offers; each does
// nothing unless overridden. The dialog does not own its observer.
class GardenEditPurchaseDialogObserver {
public:
    virtual ~GardenEditPurchaseDialogObserver() = default;

    virtual void onPurchasedGardenItem(GardenEditData* /*item*/) {}
    // The cancel button or the back key.
    virtual void onCanceledPurchasingGardenItem(GardenEditData* /*item*/) {}
    // The shop button; the dialog stays open.
    virtual void onSelectedShopTransition(GardenEditData* /*item*/) {}
};
