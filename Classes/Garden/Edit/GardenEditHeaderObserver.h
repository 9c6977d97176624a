#pragma once

// What the garden editor's header bar reports; each does nothing unless overridden. The header
// does not own its observer.
class GardenEditHeaderObserver {
public:
    virtual ~GardenEditHeaderObserver() = default;

    // The "+" beside the guest slots: buy one more slot.
    virtual void onSelectedPlusGuestFrame() {}
    // The toggle that slides the bar away and back.
    virtual void onTappedHeaderToggleButton() {}
    // The "+" beside the home-coin balance: go to the shop.
    virtual void onSelectedShopTransition() {}
};
