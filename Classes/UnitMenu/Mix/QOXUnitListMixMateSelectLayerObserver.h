#pragma once

namespace engine {
class Array;
} // namespace engine

class QOXUnit;
class QOXUnitIcon;
class QOXUnitMateIcon;

// What the training material page hears from its select layer: the clear and decision buttons,
// each unit icon as its row is drawn, the tab the player chose on either grid, taps and long taps
// on counted materials, the material rows as they are drawn, and whether the page previews the
// level cap raised by limit-break material. All do nothing unless overridden; the page is not
// integrating limit break by default.
class QOXUnitListMixMateSelectLayerObserver {
public:
    virtual ~QOXUnitListMixMateSelectLayerObserver() = default;

    virtual void resetSelection() {}
    virtual void decisionSelection() {}
    virtual void onUpdateUnitIcon(QOXUnit* /*unit*/, QOXUnitIcon* /*icon*/) {}
    virtual void onChangedListWithAll() {}
    virtual void onChangedListWithRecommend() {}
    virtual void onChangedListWithSkill() {}
    virtual void onChangedListWithUnit() {}
    virtual void onChangedListWithMate() {}
    virtual void onSelectedMate(QOXUnitMateIcon* /*icon*/) {}
    virtual void onShowDetailMate(QOXUnitMateIcon* /*icon*/) {}
    virtual void onUpdateMateIcons(engine::Array* /*icons*/) {}
    virtual bool isLimitBreakIntegration() { return false; }
};
