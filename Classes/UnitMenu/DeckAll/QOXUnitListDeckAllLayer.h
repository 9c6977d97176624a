#pragma once

#include "Connection/QOXHttpConnection.h"
#include "QOX/Unit/QOXUnitPickerByDeckObserver.h"
#include "UnitMenu/DeckAll/QOXDeckAllFooterAction.h"
#include "UnitMenu/DeckAll/QOXDeckRecommendDialogObserver.h"
#include "UnitMenu/DeckAll/QOXUnitListDeckAllSelectLayerObserver.h"
#include "UnitMenu/List/QOXUnitListBaseLayer.h"

#include "engine/base/Ref.h"

#include <functional>
#include <string>

class HttpConnector;
class KWJSON;
class MenuItemImageWithTitle;
class QOXInfoDialog;
class QOXUnit;
class QOXUnitIcon;
class QOXUnitListDeckAllDataSource;
class QOXUnitListDeckAllSelectLayer;

namespace engine {
class Array;
class Dictionary;
class MenuItem;
class Node;
} // namespace engine

// The party-building page (menu page 15, "listdeckall"): the player's whole unit list under the
// slots of one party. The player fills, reorders and empties the slots within the party's cost
// limit (slot 1 leads; its skill shows under the slots), may let the server propose a party, may
// lay the units' commands or equipment over every icon, and sends the whole party in one request.
// A unit is in the party while its selection number is above 0, and the number is its slot. Every
// way out of the page (back, the footer, the detail panel's jumps, the back key) first asks
// whether to save a party changed since it was last stored, and goes on once the player answered.
class QOXUnitListDeckAllLayer : public QOXUnitListBaseLayer,
                                public QOXUnitListDeckAllSelectLayerObserver,
                                public QOXUnitPickerByDeckObserver,
                                public QOXDeckRecommendDialogObserver {
public:
    static constexpr int kPageId = 15;

    static constexpr const char* kTagDeckRecommend = "deck-recommend";
    static constexpr const char* kTagDeckSetAll = "deck-set-all";
    static constexpr const char* kPathDeckAll = "mycardj/getCardDataWithDeckAll/";
    static constexpr const char* kPathManyBattleDeck = "manybattlej/getDeck/";
    static constexpr const char* kDeckPageFormat = "mycard/deck/%d";
    static constexpr const char* kDeckNumberParameter = "deck_no";

    // The stored overlay choices, shared by every party-building page.
    static constexpr const char* kCommandVisibleKey = "ptCommandVisible";
    static constexpr const char* kEquipVisibleKey = "ptEquipVisible";

    static constexpr int kHintDisplayTag = 200;
    static constexpr float kHintHeight = 30.0f;
    static constexpr const char* kDefaultHint = "Select Units to put in your Party.";

    static constexpr const char* kNoUnitsText = "No Units selected.";
    static constexpr const char* kNoLeaderText = "No Leader selected.";
    static constexpr const char* kChangedConfirmText = "Party changed.\nSave changes to update Party.";
    // The buttons of the warnings and of the confirmation.
    static constexpr int kOkButtonTag = 101;
    static constexpr int kBackButtonTag = 102;
    static constexpr int kDiscardButtonTag = 103;
    static constexpr int kSetButtonTag = 104;
    static constexpr const char* kBlueButtonImage = "phtml/sp/image/com/blue-s-btn.png";
    static constexpr const char* kRedButtonImage = "phtml/sp/image/com/red-s-btn.png";
    static constexpr float kConfirmFontSize = 24.0f;
    static constexpr unsigned char kModalBackgroundOpacity = 170;

    ENGINE_CREATE_FUNC(QOXUnitListDeckAllLayer)

    QOXUnitListDeckAllLayer() = default;
    ~QOXUnitListDeckAllLayer() override;

    // The base's init; then no material filter, emptied slots keep their gaps, filtered units
    // stay selectable, and the stored overlay choices.
    bool init() override;
    // The base's enter; the header stays hidden.
    void onEnter() override;
    // The footer gets its default action back: this page is leaving.
    void onExit() override;
    // The back key closes any modal layer shown (dropping a pending way out); else as the base.
    void keyClick(int key) override;
    // The warnings' OK, and the confirmation's Back, Discard and Set.
    void selectedMenu(QOXInfoDialog* dialog, engine::MenuItem* item) override;
    // Opened from a party slot, the panel pages over the party members in slot order.
    void changeDetailUnit(QOXUnit* unit, int step) override;
    // Guarded: the equipment set page for the slot, with the party number.
    void onSetEquipment(QOXUnit* unit, int category) override;
    // Guarded.
    void onJummpToCollection(QOXUnit* unit) override;
    // Guarded.
    void back() override;
    // The base's, opened from the list.
    void showUnitDetails(QOXUnit* unit, QOXUnitIcon* icon) override;
    void initDataSource() override;
    // The party select layer, with the page as its observer, then the hint strip.
    void initSelectLayer(engine::Node* parent) override;
    void setRequestParamOfUnitLists(QOXHttpConnection::RequestParam& param) override;
    // The base's set-up (with the party picker), then the cost and this page's footer action.
    void setup(KWJSON* json) override;
    // The base's, then the party picker for the reply's slot count.
    void setupDataSource(KWJSON* json) override;
    void updateUnitList() override;
    void updateUnitIcons(engine::Array* units) override;
    void selectedUnitWithLocked(QOXUnit* unit, QOXUnitIcon* icon, int mode) override;
    // Within the cost limit only; else the base's toggle.
    void selectedUnitWithMultiSelection(QOXUnit* unit, QOXUnitIcon* icon, int mode) override;
    using QOXUnitListBaseLayer::selectedUnitWithMultiSelection;
    void setupHeader(engine::Dictionary* header) override;
    // The recommendation and save replies as well as the base's.
    bool handleSuccess(HttpConnector* connector) override;

    // ---- party slots -----------------------------------------------------------------------
    // A tap empties the slot.
    void tappedDeckSelectionNumber(int slot) override;
    // The detail panel of the slot's unit.
    void longTappedDeckSelectionNumber(int slot) override;
    // The two slots exchange their units.
    void replaceDeckSelectionOrder(int from, int to) override;
    // Dropped on the list: the slot is emptied.
    void unselectDeckSelectionNumber(int slot) override;

    // ---- select layer ----------------------------------------------------------------------
    // Saves the party.
    void decisionSelection() override;
    // The recommendation dialog.
    void recommendSelection() override;
    void onSwitchVisibleOfCommand() override;
    void onSwitchVisibleOfEquip() override;
    void onUpdateUnitIcon(QOXUnit* unit, QOXUnitIcon* icon) override;

    // ---- recommendation dialog -------------------------------------------------------------
    void decisionRecommend(int attribute, int type, bool healer, bool leader) override;
    void cancelRecommend() override {}

    // ---- detail panel jumps (guarded) ------------------------------------------------------
    void onJummpToMix(QOXUnit* unit) override;
    void onJummpToEvo(QOXUnit* unit) override;

    QOXUnitListDeckAllDataSource* getDeckAllDataSource() const;
    QOXUnitListDeckAllSelectLayer* getDeckAllSelectLayer() const;
    bool isCommandInfoVisible() const { return _commandInfoVisible; }
    bool isEquipInfoVisible() const { return _equipInfoVisible; }
    bool isDetailOpenedFromDeck() const { return _detailOpenedFromDeck; }
    bool hasActionOfAfterChangedConfirm() const { return static_cast<bool>(_actionOfAfterChangedConfirm); }

    void initHintDisplay();
    void setupPicker();
    void updateSelectionInfo();
    void updateDeckInUnits();
    void updateCommandInfos(engine::Array* units);
    // The overlay the flags ask for (or none), greyed with the icon; nothing for a null icon.
    void updateCommandInfo(QOXUnit* unit, QOXUnitIcon* icon);
    // As updateUnitIcons, but the party slots are left as they are.
    void updateUnitIconsOnlyList(engine::Array* units);
    void showDeckUnitDetails(QOXUnit* unit, QOXUnitIcon* icon);
    // The units of the ids take slots 1, 2, 3, ... in their order; ids not in the list are skipped.
    void setSelectedCards(const std::vector<long long>& memberCardIds);
    void revertToBeforeOfDeckSets();
    void toggleVisibleOfCommand();
    void toggleVisibleOfEquip();

    void setRequestParamOfDeckSetAll(QOXHttpConnection::RequestParam& param) const;
    void setRequestParamOfRecommend(QOXHttpConnection::RequestParam& param, int attribute, int type, bool healer,
                                    bool leader) const;

    void showDialogWhenAnyoneNotSet();
    void showDialogWhenLeaderNotSet();
    void showDialogWhenChangedConfirm();
    // With the party changed and no answer pending: keeps the action for after the answer, asks,
    // and returns true (the caller stops). False otherwise (the caller goes on).
    bool showDialogIfChangedDeckSets(std::function<void()> action);
    // Closes the modal layer shown and forgets the pending action.
    void initBack();
    // Closes the modal layer shown, runs the pending action, then forgets it.
    void executeActionOfAfterChangedConfirm();

    std::string getDumpClassName() const override { return "QOXUnitListDeckAllLayer"; }

private:
    static MenuItemImageWithTitle* createButton(const std::string& title, const std::string& image, float fontSize,
                                                int tag);
    void showWarningDialog(const std::string& message);
    // The dialog in a modal layer over what is shown.
    void displayDialog(QOXInfoDialog* dialog);
    void storeVisibleFlags(bool command, bool equip);
    void showNoLayoutAlert();
    void handleRecommendReply(KWJSON* json);
    void handleDeckSetAllReply(KWJSON* json);
    QOXUnitIcon* pickerIconOf(const QOXUnit* unit) const;

    bool _commandInfoVisible = false;
    bool _equipInfoVisible = false;
    bool _detailOpenedFromDeck = false;
    std::function<void()> _actionOfAfterChangedConfirm;
    engine::RefPtr<QOXDeckAllFooterAction> _footerAction;
};
