#pragma once

// Hears the evolution base list's select layer: the mode the player chose (each a default filter
// of the list, or the list of held materials) and the decide button.
class QOXUnitListEvoBaseSelectLayerObserver {
public:
    virtual ~QOXUnitListEvoBaseSelectLayerObserver() = default;
    virtual void changeFilterToEvoPossible() {}
    virtual void changeFilterToEvoImpossible() {}
    virtual void changeFilterToEvoSpecialMate() {}
    virtual void showMaterialList() {}
    virtual void resetEvoFilter() {}
    virtual void decisionSelection() {}
};
