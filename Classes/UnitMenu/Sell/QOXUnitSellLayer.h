#pragma once

#include "QOX/Common/QOXPageHintDisplay.h"
#include "UnitMenu/List/QOXUnitListBaseLayer.h"
#include "UnitMenu/Sell/QOXSellListSelectLayerObserver.h"
#include "UnitMenu/Sell/QOXUnitPickerBySellListObserver.h"

#include "engine/base/Ref.h"

#include <string>

class QOXSellListDataSource;
class QOXSellListSelectLayer;
class QOXUnitPickerBySellList;

namespace engine {
class Array;
class Node;
} // namespace engine

// The unit sale page (menu page 6, "listsell"): the player chooses several owned units, by hand or
// with one tap for every unit of rarity 1, of rarity 2 or every sell material (no more than the
// list's limit, in list order), sees how many are chosen and the Silver they bring, and confirms
// in a dialog; the page then sends the sale. The server's reply either leads elsewhere or the list
// comes again, which clears the choice. Locked and leader units are never sold. The sort panel
// offers no locked filter on this page.
class QOXUnitSellLayer : public QOXUnitListBaseLayer,
                         public QOXSellListSelectLayerObserver,
                         public QOXUnitPickerBySellListObserver {
public:
    static constexpr int kPageId = 6;
    static constexpr const char* kPathSellList = "mycardj/getCardDataWithSell";
    static constexpr const char* kPathSell = "mycardj/sell";
    static constexpr const char* kTagSell = "exec-sell";
    static constexpr const char* kMateParameter = "mate";
    static constexpr const char* kDefaultHint = "Select the Unit(s) you wish to sell, then tap Confirm.(CLIENT_CPP_INVERT_ALL)";
    static constexpr const char* kNotSelectedMessage = "Select Unit(s) to sell.";
    static constexpr unsigned char kDialogBackgroundOpacity = 190;
    // The price badge above the icon's own marks.
    static constexpr int kSellInfoZOrder = 107;
    static constexpr int kSellMaterialType = 3;

    ENGINE_CREATE_FUNC(QOXUnitSellLayer)

    QOXUnitSellLayer() = default;
    ~QOXUnitSellLayer() override;

    // The base's init, then the locked filter leaves the sort panel.
    bool init() override;
    void initDataSource() override;
    // This page's select layer (the page its observer and its picker's), then the hint strip.
    void initSelectLayer(engine::Node* parent) override;
    void setRequestParamOfUnitLists(QOXHttpConnection::RequestParam& param) override;
    void setup(KWJSON* json) override;
    void updateUnitList() override;
    // The base's redraw, each shown icon's price badge, then the read-outs.
    void updateUnitIcons(engine::Array* units) override;
    // The leader mark moves, and the new leader leaves the choice.
    void updateLeader(QOXUnit* unit) override;
    // The base's modes, and a tap in an automatic mode toggles the unit as 104 does.
    void manageSelectionOfUnit(QOXUnit* unit, QOXUnitIcon* icon, int mode) override;
    // The lock request, and the unit leaves the choice.
    void selectedUnitWithLocked(QOXUnit* unit, QOXUnitIcon* icon, int mode) override;
    // Nothing for a locked or leader unit.
    void selectedUnitWithMultiSelection(QOXUnit* unit, QOXUnitIcon* icon, int mode) override;
    using QOXUnitListBaseLayer::selectedUnitWithMultiSelection;
    // The base's handling; then a list reply resets the choice, and a sale reply follows its
    // "redirect" or asks for the list again (false: the busy indicator stays up meanwhile).
    bool handleSuccess(HttpConnector* connector) override;

    // ---- the select layer's and the picker's events -----------------------------------------
    // The choice cleared; an automatic mode goes back to manual choice with its filters.
    void resetSelection() override;
    // The dialog with a choice, the alert without.
    void decisionSelection() override;
    void choseRare1InAutomatic() override;
    void choseRare2InAutomatic() override;
    void choseMaterialInAutomatic() override;
    void cancelAutomaticSelection() override;
    void onUpdateUnitIcon(QOXUnit* unit, QOXUnitIcon* icon) override;

    // ---- own operations ---------------------------------------------------------------------
    // The unit's price on its icon, the badge made on first need; nothing without an icon.
    void updateUnitSellPoint(QOXUnit* unit, QOXUnitIcon* icon);
    void updateSelectionInfo();
    // The confirmation in a modal layer; nothing while a modal layer shows.
    void showDialogOfSellConfirmation();
    // The alert "Select Unit(s) to sell." in a modal layer; nothing while a modal layer shows.
    void showDialogWhenNotSelected();
    // The chosen units' member card ids, joined by ",", as "mate".
    void setRequestParamOfSell(QOXHttpConnection::RequestParam& param);
    // The dialog's Yes: the sale goes out.
    void onPressSell(engine::Node* dialog);
    // The dialog's No and the alert's OK: the modal layer goes.
    void onPressCancel(engine::Node* dialog);

    QOXSellListDataSource* getSellDataSource() const;
    QOXSellListSelectLayer* getSellSelectLayer() const;
    QOXUnitPickerBySellList* getSellPicker() const;
    QOXPageHintDisplay* getHintDisplay() const { return _hintDisplay.get(); }

    std::string getDumpClassName() const override { return "QOXUnitSellLayer"; }

private:
    void initHintDisplay();
    // The default filters become exactly those `addFilters` adds, the list is sorted and filtered
    // again, and the automatic choice `select` replaces the old choice.
    template <typename AddFilters, typename Select> void chooseAutomatically(AddFilters&& addFilters, Select&& select);
    void chooseRareAutomatically(int rarity);

    engine::RefPtr<QOXPageHintDisplay> _hintDisplay;
};
