#pragma once

class QOXUnit;
class QOXUnitIcon;

// What the sell page hears from its select layer: the clear and decision buttons, and each unit
// icon as its row is drawn. All do nothing unless overridden.
class QOXSellListSelectLayerObserver {
public:
    virtual ~QOXSellListSelectLayerObserver() = default;

    virtual void resetSelection() {}
    virtual void decisionSelection() {}
    virtual void onUpdateUnitIcon(QOXUnit* /*unit*/, QOXUnitIcon* /*icon*/) {}
};
