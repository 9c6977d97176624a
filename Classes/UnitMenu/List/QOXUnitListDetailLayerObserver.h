#pragma once

class QOXUnitListDetailLayer;

// What the unit detail panel reports: each of its buttons but the tab buttons ends here. Only
// closing must be answered; the other events do nothing unless overridden.
class QOXUnitListDetailLayerObserver {
public:
    virtual ~QOXUnitListDetailLayerObserver() = default;

    virtual void close(QOXUnitListDetailLayer* panel) = 0;
    virtual void unitLock(QOXUnitListDetailLayer* /*panel*/) {}
    virtual void equipment(QOXUnitListDetailLayer* /*panel*/) {}
    // A slot button: 1 weapon, 2 armour, 3 accessory.
    virtual void multiEquipment(int /*category*/) {}
    virtual void mix(QOXUnitListDetailLayer* /*panel*/) {}
    virtual void evo(QOXUnitListDetailLayer* /*panel*/) {}
    virtual void leader(QOXUnitListDetailLayer* /*panel*/) {}
    virtual void collection(QOXUnitListDetailLayer* /*panel*/) {}
    // -1 for the previous unit, 1 for the next.
    virtual void changeUnit(int /*step*/) {}
};
