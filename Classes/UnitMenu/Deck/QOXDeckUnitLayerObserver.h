#pragma once

class QOXUnit;

// What a party slot card tells the sheet: taps on its unit icon (or on the Select button of an
// empty slot, with a null unit), taps on an evolution form, and taps on its equipment. Every
// operation does nothing unless the sheet overrides it.
class QOXDeckUnitLayerObserver {
public:
    virtual ~QOXDeckUnitLayerObserver() = default;

    virtual void tappedOfUnit(int /*deckNumber*/, int /*slot*/, QOXUnit* /*unit*/) {}
    virtual void doubleTappedOfUnit(int /*deckNumber*/, int /*slot*/, QOXUnit* /*unit*/) {}
    virtual void longTappedOfUnit(int /*deckNumber*/, int /*slot*/, QOXUnit* /*unit*/) {}
    // The master card id is the tapped form's.
    virtual void changeDisplayUnit(int /*deckNumber*/, QOXUnit* /*unit*/, int /*masterCardId*/) {}
    // The category is 1 weapon, 2 armour, 3 accessory.
    virtual void tappedOfEquipment(int /*category*/, QOXUnit* /*unit*/) {}
    virtual void longTappedOfEquipment(int /*category*/, QOXUnit* /*unit*/) {}
};
