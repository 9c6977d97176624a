#pragma once

class GardenEditData;
class GardenEditEffectData;
class GardenEditGroundData;
class GardenEditGuestData;
class QOXUnit;

// What the home garden asks of the page that hosts it: every change that needs the game server.
// The garden has already shown the change; the host only sends it. Every operation does nothing
// unless overridden, so a host that shows the garden read-only implements none.
class HomeGardenObserver {
public:
    virtual ~HomeGardenObserver() = default;

    // The unit's lock flag has already been flipped and shown on the card.
    virtual void onSetUnitToLock(QOXUnit* /*unit*/) {}
    // Never sent for a material unit, which cannot lead.
    virtual void onSetUnitToLeader(QOXUnit* /*unit*/) {}
    // A slot button of the card: 1 weapon, 2 armour, 3 accessory.
    virtual void onSetEquipment(QOXUnit* /*unit*/, int /*category*/) {}
    virtual void onChangedGround(GardenEditGroundData* /*ground*/) {}
    virtual void onChangedEffect(GardenEditEffectData* /*effect*/) {}
    // The guest frame number and the guest now on it; null when the frame was emptied.
    virtual void onChangedGuest(int /*frame*/, GardenEditGuestData* /*guest*/) {}
    virtual void onPurchasedGardenItem(GardenEditData* /*item*/) {}
    virtual void onFinishedGardenEdit() {}
    virtual void onSelectedShopTransition() {}
};
