#pragma once

#include "QOX/Common/QOXPageHintDisplay.h"
#include "UnitMenu/Breakthrough/QOXUnitListBreakthroughMateSelectLayerObserver.h"
#include "UnitMenu/List/QOXUnitListBaseLayer.h"

#include "engine/base/Ref.h"

#include <string>

class KWJSON;
class QOXUnit;
class QOXUnitIcon;
class QOXUnitListBreakthroughDataSource;
class QOXUnitListBreakthroughMateSelectLayer;

namespace engine {
class Array;
class Node;
} // namespace engine

// The limit-break material list (menu page 12, "listbreakmate"): the base unit comes with the
// list, and the player picks the units fed to it to raise its level cap. The board at the bottom
// shows the Silver price and the cap before and after; units that cannot be used (locked, the
// leader, or any further one once the cap reaches its ceiling) are greyed and refused. The
// decision hands the chosen materials to the server's confirmation page; the materials the link
// brought start selected, and go back out with the back button.
class QOXUnitListBreakthroughMateLayer : public QOXUnitListBaseLayer,
                                         public QOXUnitListBreakthroughMateSelectLayerObserver {
public:
    static constexpr int kPageId = 12;
    static constexpr const char* kPathMates = "breakthroughj/mates";
    static constexpr const char* kConfirmPath = "/breakthrough/conf/?";
    static constexpr const char* kDefaultHint = "Select Materials.";
    static constexpr const char* kNotEnoughCoinMessage = "Not enough Silver.";
    // The skill mark above the icon's own marks.
    static constexpr int kMixInfoZOrder = 107;

    ENGINE_CREATE_FUNC(QOXUnitListBreakthroughMateLayer)

    QOXUnitListBreakthroughMateLayer() = default;
    ~QOXUnitListBreakthroughMateLayer() override;

    // The base init, then the rarity and locked filters taken off the sort panel.
    bool init() override;
    void initDataSource() override;
    // The base's, then the materials the link brought start selected, in the link's order.
    void setupDataSource(KWJSON* json) override;
    void setRequestParamOfUnitLists(QOXHttpConnection::RequestParam& param) override;
    // This page's select layer (the page its observer), then the hint strip.
    void initSelectLayer(engine::Node* parent) override;
    // The back URL with the materials the page arrived with (not the current choice).
    void back() override;
    void updateUnitList() override;
    // The base's redraw, each shown icon's skill mark, then the board.
    void updateUnitIcons(engine::Array* units) override;
    // The leader mark moves, and the new leader leaves the choice.
    void updateLeader(QOXUnit* unit) override;
    // The lock request, and the unit leaves the choice.
    void selectedUnitWithLocked(QOXUnit* unit, QOXUnitIcon* icon, int mode) override;
    // The base's toggle, only for a unit `canSelect` allows.
    void selectedUnitWithMultiSelection(QOXUnit* unit, QOXUnitIcon* icon, int mode) override;
    using QOXUnitListBaseLayer::selectedUnitWithMultiSelection;

    // ---- the select layer's events ----------------------------------------------------------
    void resetSelection() override;
    // The confirmation with the chosen materials, or the alert when the player's Silver falls short.
    void decisionSelection() override;
    void onUpdateUnitIcon(QOXUnit* unit, QOXUnitIcon* icon) override;

    // ---- own operations ---------------------------------------------------------------------
    // Never a locked unit or the leader; no further unit once the cap reaches its ceiling; a
    // selected unit can always be unselected.
    bool canSelect(QOXUnit* unit) const;
    // Whether the player's Silver (the menu scene's header) pays for the choice; false outside the
    // menu scene or without a data source.
    bool hasCoinRequiredForSelection() const;
    // The alert "Not enough Silver." in a modal layer; nothing while a modal layer shows.
    void showDialogOfNotEnoughCoin();
    // The alert's OK: the click, and the modal layer goes.
    void onPressCancel(engine::Node* sender);
    // The same-skill mark on the unit's icon, its badge made on first need.
    void updateSkillMark(QOXUnit* unit, QOXUnitIcon* icon);
    void updateSelectionInfo();

    QOXUnitListBreakthroughDataSource* getBreakthroughDataSource() const;
    QOXUnitListBreakthroughMateSelectLayer* getBreakthroughSelectLayer() const;
    QOXPageHintDisplay* getHintDisplay() const { return _hintDisplay.get(); }

    std::string getDumpClassName() const override { return "QOXUnitListBreakthroughMateLayer"; }

private:
    void initHintDisplay();

    engine::RefPtr<QOXPageHintDisplay> _hintDisplay;
};
