#pragma once

class QOXUnit;
class QOXUnitIcon;

// Hears the party page's select layer: its buttons, and each unit icon it has just drawn so the
// page can put its overlay on it.
class QOXUnitListDeckAllSelectLayerObserver {
public:
    virtual ~QOXUnitListDeckAllSelectLayerObserver() = default;

    // The decision button: save the party.
    virtual void decisionSelection() {}
    // The recommendation button: let the server choose a party.
    virtual void recommendSelection() {}
    // A switch button of the command overlay.
    virtual void onSwitchVisibleOfCommand() {}
    // A switch button of the equipment overlay.
    virtual void onSwitchVisibleOfEquip() {}
    // A grid icon was drawn for the unit (null when the container no longer holds the icon's unit).
    virtual void onUpdateUnitIcon(QOXUnit* /*unit*/, QOXUnitIcon* /*icon*/) {}
};
