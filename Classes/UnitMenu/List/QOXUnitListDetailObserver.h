#pragma once

class QOXUnit;

// What a page hears from the unit detail controller. Lock, leader, stepping, the equipment slots
// and the collection are the page's own business and do nothing by default; training and
// evolution open their web pages unless a page does otherwise.
class QOXUnitListDetailObserver {
public:
    static constexpr const char* kMixUrl = "/mix/set_base/%lld/";
    static constexpr const char* kEvoUrl = "/evo/conf/%lld";

    virtual ~QOXUnitListDetailObserver() = default;

    // The unit's lock flag has already been flipped; the page tells the server.
    virtual void onSetUnitToLock(QOXUnit* /*unit*/) {}
    virtual void onSetUnitToLeader(QOXUnit* /*unit*/) {}
    // -1 for the previous unit, 1 for the next.
    virtual void changeDetailUnit(QOXUnit* /*unit*/, int /*step*/) {}
    // 1 weapon, 2 armour, 3 accessory.
    virtual void onSetEquipment(QOXUnit* /*unit*/, int /*category*/) {}
    virtual void onJummpToCollection(QOXUnit* /*unit*/) {}
    // The training page with the unit as its base, in the web scene; nothing for a null unit or a
    // material unit, which cannot be trained.
    virtual void onJummpToMix(QOXUnit* unit);
    // The evolution page of the unit, in the web scene; nothing for a null unit or one that
    // cannot evolve.
    virtual void onJummpToEvo(QOXUnit* unit);
};
