#pragma once

class GardenEditData;
class GardenEditActionData;
class GardenEditGroundData;
class GardenEditEffectData;
class GardenEditGuestData;

namespace engine {
class Touch;
} // namespace engine

// What the garden editor reports to the garden it edits. The editor never talks to the server:
// the host previews each choice, sends the requests and answers through the editor's setup,
// setupAfterPurchase, changeSelectedItem and changeGuestUnit. The editor does not own it.
class GardenEditLayerObserver {
public:
    virtual ~GardenEditLayerObserver() = default;

    // A confirmed purchase the data allows; the host sends it and passes the reply back.
    virtual void onPurchasedGardenItem(GardenEditData* item) = 0;
    // The purchase dialog was called off; a previewed ground should be undone.
    virtual void onCanceledPurchasingGardenItem(GardenEditData* item) = 0;
    // An owned action other than the gather was chosen: play it on the garden's units.
    virtual void onSelectedAction(GardenEditActionData* action) = 0;
    // A tap on the garden while the gather action is armed: gather the units there.
    virtual void onSelectedGatherAction(engine::Touch* touch) = 0;
    // An owned ground was chosen, or a ground was just bought.
    virtual void onChangedGround(GardenEditGroundData* ground) = 0;
    // A ground not yet bought was chosen; its purchase dialog follows.
    virtual void onPreviewGround(GardenEditGroundData* ground) = 0;
    virtual void onChangedEffect(GardenEditEffectData* effect) = 0;
    // A guest was put on the slot, or taken off it (null).
    virtual void onChangedGuest(int slot, GardenEditGuestData* guest) = 0;
    // Back in the main row: save when changed, then make the editor inactive.
    virtual void onFinishedGardenEdit() = 0;
    virtual void onSelectedShopTransition() = 0;
};
