#pragma once

// Hears the unit list page's select layer: the mode the player chose on the picker's mode buttons.
class QOXUnitListSelectLayerObserver {
public:
    virtual ~QOXUnitListSelectLayerObserver() = default;
    virtual void updateModeType(int /*mode*/) {}
};
