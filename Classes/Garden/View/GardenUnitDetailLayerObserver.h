#pragma once

class GardenUnitDetailLayer;

// What the garden's unit card reports: each of its buttons ends here, the card itself acts on
// none. Closing and stepping to another unit must be answered; the other events do nothing
// unless overridden.
class GardenUnitDetailLayerObserver {
public:
    virtual ~GardenUnitDetailLayerObserver() = default;

    virtual void close() = 0;
    virtual void leader(GardenUnitDetailLayer* /*card*/) {}
    virtual void unitLock(GardenUnitDetailLayer* /*card*/) {}
    virtual void equipment(GardenUnitDetailLayer* /*card*/) {}
    // A slot button: 1 weapon, 2 armour, 3 accessory.
    virtual void multiEquipment(int /*category*/) {}
    virtual void collection(GardenUnitDetailLayer* /*card*/) {}
    virtual void mix(GardenUnitDetailLayer* /*card*/) {}
    virtual void evo(GardenUnitDetailLayer* /*card*/) {}
    // -1 for the previous unit of the garden, +1 for the next.
    virtual void changeUnit(GardenUnitDetailLayer* card, int step) = 0;
};
