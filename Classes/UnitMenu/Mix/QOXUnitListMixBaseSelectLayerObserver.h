#pragma once

// Hears the training base list's select layer: the tab the player chose, each a default filter of
// the list (all units, units at their level cap, units below it).
class QOXUnitListMixBaseSelectLayerObserver {
public:
    virtual ~QOXUnitListMixBaseSelectLayerObserver() = default;
    virtual void changeFilterToEqualLevelMax() {}
    virtual void changeFilterToOtherLevelMax() {}
    virtual void resetMixFilter() {}
};
