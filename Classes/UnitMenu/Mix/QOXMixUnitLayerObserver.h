#pragma once

class QOXUnitIcon;

// What the training confirmation's unit panel tells its owner: the unit's icon or the skill-level
// button was tapped. Both do nothing unless the owner overrides them.
class QOXMixUnitLayerObserver {
public:
    virtual ~QOXMixUnitLayerObserver() = default;

    virtual void tappedOfUnit(QOXUnitIcon* /*icon*/) {}
    virtual void tappedOfSLvButton() {}
};
