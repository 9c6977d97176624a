#pragma once

class QOXDeckUILayer;
class QOXUnit;

// What the party page hears from its on-screen body: the party number tapped, the buttons of the
// party sheet, the taps on its slot cards, the display type changed and the back button. The unit
// calls carry the party number, the slot number and the unit (null for an empty slot); the
// display-switching call the party number, the unit and the master card id of the form tapped; the
// equipment calls an equipment category (1 weapon, 2 armour, 3 accessory) and the unit. Every call
// does nothing unless the page overrides it.
class QOXDeckUILayerObserver {
public:
    virtual ~QOXDeckUILayerObserver() = default;

    virtual void selectedDeckNumber(int) {}
    virtual void jumpToDeckSet() {}
    virtual void jumpToManyBattle() {}
    virtual void switchBenchSettingOfDeck() {}
    virtual void switchHomeSettingOfDeck() {}
    virtual void switchDefenceSettingOfDeck() {}
    virtual void selectedUnit(int, int, QOXUnit*) {}
    virtual void selectedUnitWithDoubleTouch(int, int, QOXUnit*) {}
    virtual void selectedUnitWithLongTouch(int, int, QOXUnit*) {}
    virtual void selectedUnitWithDisplaySwitching(int, QOXUnit*, int) {}
    virtual void updateDisplayType(QOXDeckUILayer*) {}
    virtual void jumpToPreviousPage() {}
    virtual void selectedEquipment(int, QOXUnit*) {}
    virtual void selectedEquipmentWithLongTouch(int, QOXUnit*) {}
};
