#pragma once

#include "QOX/Common/QOXPageHintDisplay.h"
#include "UnitMenu/List/ActionSynchronizer.h"
#include "UnitMenu/List/QOXUnitListBaseLayer.h"
#include "UnitMenu/Mix/QOXUnitListMixMateSelectLayerObserver.h"

#include "engine/actions/CallFuncN.h"
#include "engine/base/Ref.h"

#include <map>
#include <string>
#include <vector>

class QOXUnitListMixDataSource;
class QOXUnitListMixMateSelectLayer;
class QOXUnitMateIcon;
class Url;

namespace engine {
class Array;
class Dictionary;
class Node;
} // namespace engine

// The training material list (menu page 8, "listmixmate"): once the player has chosen the unit
// to train, it lists the owned units and the counted training materials that can be fed to it,
// lets the player choose several of both (together no more than the list's limit), previews the
// experience, coin cost and level change of the choice and, on the decision button, opens the
// confirmation with the chosen materials. The unit grid and the counted-material grid share the
// screen, one shown at a time; the unit grid's tabs narrow the units (recommended, same skill).
// Locked and leader units are never material. The experience each unit would give is marked on
// its icon, whose skill marks blink in step by the page's one clock.
class QOXUnitListMixMateLayer : public QOXUnitListBaseLayer, public QOXUnitListMixMateSelectLayerObserver {
public:
    static constexpr int kPageId = 8;
    static constexpr const char* kPathMates = "mixj/mates";
    static constexpr int kExpSortId = 21;
    static constexpr const char* kDefaultHint = "Select Unit(s) to use as Materials.";
    static constexpr const char* kNotEnoughCoinMessage = "Not enough Silver.";
    // The experience mark above the icon's own marks.
    static constexpr int kMixInfoZOrder = 107;
    // A counted-material icon's cover once nothing more may be chosen.
    static constexpr unsigned char kMateGrayoutOpacity = 100;
    // Materials of this kind are the recommended ones.
    static constexpr int kRecommendMateType = 1;
    static constexpr const char* kMatesParameter = "mates";
    static constexpr const char* kMixMatesParameter = "mix_mates";

    ENGINE_CREATE_FUNC(QOXUnitListMixMateLayer)

    QOXUnitListMixMateLayer() = default;
    ~QOXUnitListMixMateLayer() override;

    // The base's init; units the filters hide stay chosen, the sort panel offers the gained
    // experience, its locked filter is off, and the page's clock is made.
    bool init() override;
    // The base's enter, then the page's clock runs with the frames.
    void onEnter() override;
    void update(float dt) override;

    void initDataSource() override;
    // This page's select layer (the page its observer), then the hint strip.
    void initSelectLayer(engine::Node* parent) override;
    void setRequestParamOfUnitLists(QOXHttpConnection::RequestParam& param) override;
    // The limit-break flag, the base's set-up, then the unit grid's tabs: units and counted
    // materials apart (202, 203, 201, opening on 202) or together (104, 200, 201, opening on 104).
    void setup(KWJSON* json) override;
    // The base's, then the choice the link brought is restored and, with units and materials
    // apart, the grid it needs is shown.
    void setupDataSource(KWJSON* json) override;
    // The base's modes, and the unit grid's tabs choose units as 104 does.
    void manageSelectionOfUnit(QOXUnit* unit, QOXUnitIcon* icon, int mode) override;
    // Nothing for a locked or leader unit; the units the filters hide may be chosen.
    void selectedUnitWithMultiSelection(QOXUnit* unit, QOXUnitIcon* icon, int mode) override;
    using QOXUnitListBaseLayer::selectedUnitWithMultiSelection;
    // The lock request, and the unit leaves the choice.
    void selectedUnitWithLocked(QOXUnit* unit, QOXUnitIcon* icon, int mode) override;
    // The leader mark moves, and the new leader leaves the choice.
    void updateLeader(QOXUnit* unit) override;
    void updateUnitList() override;
    // The base's redraw, each shown icon's experience mark, then the read-outs.
    void updateUnitIcons(engine::Array* units) override;
    // The back URL with the materials the page arrived with (not the current choice).
    void back() override;

    // ---- the select layer's events ----------------------------------------------------------
    void resetSelection() override;
    // The confirmation with the chosen materials, or the alert when the player's Silver falls short.
    void decisionSelection() override;
    void onUpdateUnitIcon(QOXUnit* unit, QOXUnitIcon* icon) override;
    void onChangedListWithAll() override;
    void onChangedListWithRecommend() override;
    void onChangedListWithSkill() override;
    void onChangedListWithUnit() override;
    void onChangedListWithMate() override;
    // One more piece of the material, or one piece back once the trained unit would reach its
    // cap; a tap past the pieces held or the list's limit is ignored silently.
    void onSelectedMate(QOXUnitMateIcon* icon) override;
    // The material's card in a dialog closed by a tap outside it; nothing while a modal layer shows.
    void onShowDetailMate(QOXUnitMateIcon* icon) override;
    void onUpdateMateIcons(engine::Array* icons) override;
    bool isLimitBreakIntegration() override { return getLimitBreakIntegration(); }
    virtual bool getLimitBreakIntegration() const { return _limitBreakIntegration; }

    // ---- own operations ---------------------------------------------------------------------
    // Whether the player's Silver (the menu scene's header) pays for the choice; false outside the
    // menu scene or without a data source.
    bool hasCoinRequiredForSelection() const;
    // The player's Silver from the running menu scene's header; false outside the menu scene or
    // before its header has data.
    static bool heldSilver(int& points);
    // The alert "Not enough Silver." in a modal layer; nothing while a modal layer shows.
    void showDialogOfNotEnoughCoin();
    // The alert's OK: the click, and the modal layer goes.
    void onPressCancel(engine::Node* sender);
    // Every counted-material icon on screen greyed (100) once nothing more may be chosen or the
    // unit would reach its cap, else not (0).
    void updateGrayoutOfMateIcons();
    void updateGrayoutOfMateIcons(engine::Array* icons);
    // The experience number and skill mark on the unit's icon, made on first need.
    void updateUnitExp(QOXUnit* unit, QOXUnitIcon* icon);
    void updateSelectionInfo();
    void switchListToUnits(bool reset);
    void switchListToMates(bool reset);
    // Default filters of the recommended materials: material kind 1 of the trained unit's attribute.
    void addFilterOfRecommendMaterial();
    // A default filter of the trained unit's leader skill (materials of kind 5 pass always).
    void addFilterOfSameSkill();
    // Every counted material's selection cleared and the grid redrawn.
    void unselectOfMixMateSelection();
    // Each id to the dictionary's whole number under the id in decimal (0 when absent or without
    // a dictionary).
    static std::map<int, int> getCommonMates(engine::Dictionary* dictionary, const std::vector<int>& ids);

    QOXUnitListMixDataSource* getMixDataSource() const;
    QOXUnitListMixMateSelectLayer* getMixSelectLayer() const;
    ActionSynchronizer* getActionSynchronizer() const { return _actionSynchronizer.get(); }
    QOXPageHintDisplay* getHintDisplay() const { return _hintDisplay.get(); }

    std::string getDumpClassName() const override { return "QOXUnitListMixMateLayer"; }

private:
    void initHintDisplay();
    // The list of units again under the tab's default filters, after the unit grid is shown.
    void showUnitsWithDefaultFilters(void (QOXUnitListMixMateLayer::*addFilters)());
    // The choice the link brought ("mates" and "mix_mates"), kept and restored.
    void setupSelectionFromUrlParameter();
    // Follows a URL built from `base` with its parameters added by `fill`.
    template <typename Fill> static void transitionTo(const std::string& base, Fill&& fill);

    bool _limitBreakIntegration = false;
    engine::RefPtr<ActionSynchronizer> _actionSynchronizer;
    engine::RefPtr<QOXPageHintDisplay> _hintDisplay;
};
