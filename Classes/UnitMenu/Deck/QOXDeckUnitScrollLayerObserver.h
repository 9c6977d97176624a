#pragma once

class QOXDeckUnitScrollLayer;
class QOXUnit;

// What the party sheet tells the page's UI layer: its buttons, and every event of its slot cards
// with the card's own arguments. Every operation does nothing unless the UI layer overrides it.
class QOXDeckUnitScrollLayerObserver {
public:
    virtual ~QOXDeckUnitScrollLayerObserver() = default;

    virtual void tappedOfDeckButton(QOXDeckUnitScrollLayer* /*sheet*/) {}
    virtual void tappedOfBenchButton(QOXDeckUnitScrollLayer* /*sheet*/) {}
    virtual void tappedOfHomeButton(QOXDeckUnitScrollLayer* /*sheet*/) {}
    virtual void tappedOfDefenceButton(QOXDeckUnitScrollLayer* /*sheet*/) {}
    virtual void tappedOfManyButton(QOXDeckUnitScrollLayer* /*sheet*/) {}
    virtual void tappedOfUnit(int /*deckNumber*/, int /*slot*/, QOXUnit* /*unit*/) {}
    virtual void doubleTappedOfUnit(int /*deckNumber*/, int /*slot*/, QOXUnit* /*unit*/) {}
    virtual void longTappedOfUnit(int /*deckNumber*/, int /*slot*/, QOXUnit* /*unit*/) {}
    virtual void tappedOfUnitWithDisplaySwitching(int /*deckNumber*/, QOXUnit* /*unit*/, int /*masterCardId*/) {}
    virtual void tappedOfEquipment(int /*category*/, QOXUnit* /*unit*/) {}
    virtual void longTappedOfEquipment(int /*category*/, QOXUnit* /*unit*/) {}
};
