#pragma once

#include "Connection/QOXHttpConnection.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "UnitMenu/Deck/QOXDeckUILayerObserver.h"
#include "UnitMenu/List/QOXUnitListDetailObserver.h"

#include "engine/base/Ref.h"

#include <optional>
#include <string>

class HttpConnector;
class KWJSON;
class KWScene;
class QOXDeck;
class QOXDeckContainer;
class QOXDeckDataSource;
class QOXDeckUILayer;
class QOXUnit;
class QOXUnitIcon;
class QOXUnitListDetail;
class Url;

namespace engine {
class Dictionary;
class Ref;
} // namespace engine

// The party page (menu page 16, "deck"): every party of the player, a column of party number
// buttons beside the sheet of the main party with its slot cards, a display-type switch and a
// back button. The player makes a party the main one, reorders its slots (a card tapped, then
// the slot it goes to), switches the friend bench, the home and the defence party, chooses the
// form a unit shows, opens unit and equipment details and jumps to the party-building list, the
// tower page, the equipment pages and the collection. Each change is made on the page's own
// parties at once and told to the server without waiting; only the load and a new leader wait
// for their replies.
class QOXDeckLayer : public QOXPageLayer,
                     public QOXDeckUILayerObserver,
                     public QOXUnitListDetailObserver,
                     public KeyEventHandleLayerObserver {
public:
    static constexpr int kPageId = 16;

    static constexpr const char* kTagDeckList = "deck-list";
    static constexpr const char* kTagSetDeck = "set-deck";
    static constexpr const char* kTagSetBench = "set-bench";
    static constexpr const char* kTagSetHome = "set-home";
    static constexpr const char* kTagSetDefence = "set-defence";
    static constexpr const char* kTagSetDisplayUnit = "set-display-unit";
    static constexpr const char* kTagDeckSetAll = "deck-set-all";
    static constexpr const char* kTagUnitLock = "unit-lock";
    static constexpr const char* kTagUnitSetLeader = "unit-set-leader";

    static constexpr const char* kPathDeckList = "mycardj/getDeckData/";
    static constexpr const char* kPathSetDeck = "mycardj/setDeck";
    static constexpr const char* kPathSetBench = "mycardj/setBench";
    static constexpr const char* kPathSetHome = "mycardj/setHomeDeck";
    static constexpr const char* kPathSetDefence = "mycardj/setDefenseDeck";
    static constexpr const char* kPathUnitLock = "mycardj/lock";
    static constexpr const char* kPathUnitSetLeader = "mycardj/setLeader";

    // The link parameters the page reads (each a whole number, 0 when absent).
    static constexpr const char* kParamDeckNo = "deck_no";
    static constexpr const char* kParamDeckTab = "deck_tab";
    static constexpr const char* kParamJumpId = "r";
    static constexpr const char* kParamVsId = "vs_id";
    static constexpr const char* kParamLeague = "league";
    static constexpr const char* kParamBossId = "bossId";
    static constexpr const char* kParamFreeFlg = "free_flg";

    // The pages the party page links to.
    static constexpr int kDeckSetPageId = 15;
    static constexpr int kManyBattlePageId = 21;
    static constexpr int kEquipmentSetPageId = 20;
    static constexpr int kCollectionPageId = 4;
    // The party number the return parameters carry for the tower party.
    static constexpr int kManyBattleReturnDeckNo = 100;

    // The detail panels' modal layers darken the page this much.
    static constexpr unsigned char kDetailBackgroundOpacity = 200;

    ENGINE_CREATE_FUNC(QOXDeckLayer)

    QOXDeckLayer();
    ~QOXDeckLayer() override;

    // The page's init, then the data source.
    bool init() override;
    // Header hidden, the UI layer on the link's display type, the page hidden until the parties
    // come, the load request, the back key, and the detail controller.
    void onEnter() override;
    // The page's leaving; the back key is let go.
    void onExit() override;
    // The page's handling (music), then by tag: the parties set up and shown, or the new leader
    // marked on every party. True.
    bool handleSuccess(HttpConnector* connector) override;
    void setupHeader(engine::Dictionary* header) override;

    // ---- back key --------------------------------------------------------------------------
    // The back key closes a shown modal layer (cancel sound); without one the page goes back.
    void keyClick(int key) override;

    // ---- detail panel ----------------------------------------------------------------------
    void onSetUnitToLock(QOXUnit* unit) override;
    void onSetUnitToLeader(QOXUnit* unit) override;
    // The panel pages over the main party's units in slot order, wrapping round.
    void changeDetailUnit(QOXUnit* unit, int step) override;
    void onSetEquipment(QOXUnit* unit, int category) override;
    void onJummpToCollection(QOXUnit* unit) override;

    // ---- UI layer --------------------------------------------------------------------------
    void selectedDeckNumber(int deckNumber) override;
    void jumpToDeckSet() override;
    void jumpToManyBattle() override;
    void switchBenchSettingOfDeck() override;
    void switchHomeSettingOfDeck() override;
    void switchDefenceSettingOfDeck() override;
    void selectedUnit(int deckNumber, int slot, QOXUnit* unit) override;
    void selectedUnitWithDoubleTouch(int deckNumber, int slot, QOXUnit* unit) override;
    void selectedUnitWithLongTouch(int deckNumber, int slot, QOXUnit* unit) override;
    void selectedUnitWithDisplaySwitching(int deckNumber, QOXUnit* unit, int masterCardId) override;
    void updateDisplayType(QOXDeckUILayer* layer) override;
    void jumpToPreviousPage() override;
    void selectedEquipment(int category, QOXUnit* unit) override;
    void selectedEquipmentWithLongTouch(int category, QOXUnit* unit) override;

    virtual void initDataSource();
    virtual void setRequestParamOfDeckLists(QOXHttpConnection::RequestParam& param);
    virtual void setRequestParamOfSetDeck(QOXHttpConnection::RequestParam& param, int deckNumber);
    virtual void setRequestParamOfSetBench(QOXHttpConnection::RequestParam& param, int deckNumber);
    virtual void setRequestParamOfSetHome(QOXHttpConnection::RequestParam& param, int deckNumber);
    virtual void setRequestParamOfSetDefence(QOXHttpConnection::RequestParam& param, int deckNumber);
    // Nothing is set when the party does not exist or for a null unit.
    virtual void setRequestParamOfSetDisplayUnit(QOXHttpConnection::RequestParam& param, int deckNumber,
                                                 QOXUnit* unit, int masterCardId);
    // Header and footer, the data source, then the UI layer redrawn from it.
    virtual void setup(KWJSON* reply);
    virtual QOXDeckDataSource* getDataSource() const { return _dataSource.get(); }
    virtual QOXDeckUILayer* getUILayer() const { return _uiLayer.get(); }

    QOXUnitListDetail* getDetail() const { return _detail.get(); }

    void setupDataSource(KWJSON* reply);
    // The detail panel of the unit in a modal layer closed by a tap; nothing for a null unit.
    void showUnitDetails(QOXUnit* unit, QOXUnitIcon* icon = nullptr);
    // The detail popup of the unit's equipment of the category; nothing when it wears none.
    void showEquipmentDetails(int category, QOXUnit* unit);
    // The open panel shows the unit and runs its exchange timeline.
    void updateUnitDetails(QOXUnit* unit);
    // The sheet redrawn from the data source, without scrolling to the top.
    void updateDeckUnitScrollLayer();
    // The equipment set page of the unit's slot; nothing for a null or material unit.
    void setEquipment(QOXUnit* unit, int category);
    // The leader request for an owned, shown unit that does not lead yet.
    void setLeader(engine::Ref* object);
    void switchLock(engine::Ref* object);
    void selectedUnitWithNormal(int deckNumber, int slot, QOXUnit* unit);
    void selectedUnitWithEquip(int deckNumber, int slot, QOXUnit* unit);
    // The order change: the selected slot's content goes to the tapped slot.
    void selectedUnitWithSkill(int deckNumber, int slot, QOXUnit* unit);
    // Selects the slot's card for the order change, or ends the selection.
    void selectedUnitWithChangeSkill(int deckNumber, int slot, QOXUnit* unit);
    // The link's party number: 1 outside a menu scene or without parameters, else the parameter.
    int getDeckNoFromUrlParam() const;

    std::string getDumpClassName() const override { return "QOXDeckLayer"; }

private:
    // The UI layer from its layout, on the link's display type; nothing when it does not load.
    void initSubLayers();
    // The link parameter as a whole number; 0 when absent or without parameters.
    int urlParameter(const char* key) const;
    // "r", "deck_tab" and "deck_no" that bring the linked page back to this one.
    void setParameterForReturningToPage(Url* url) const;
    // The link with the return parameters followed.
    void transitionWithReturn(Url* url) const;
    QOXDeckContainer* deckContainer() const;
    QOXDeck* mainDeck() const;
    void startOneWay(QOXHttpConnection::RequestParam& param);
    // The request the setter makes for the party number, sent one way.
    void sendOneWay(void (QOXDeckLayer::*setRequest)(QOXHttpConnection::RequestParam&, int), int deckNumber);
    static void setDeckNumberRequest(QOXHttpConnection::RequestParam& param, const char* path, const char* tag,
                                     int deckNumber);
    // Click sound; the change made to the main party's number on the page's parties and shown. The
    // main party's number, or nothing without parties to change.
    std::optional<int> switchOfMainDeck(void (QOXDeckContainer::*change)(int));
    void handleDeckListReply(KWJSON* reply);
    void handleSetLeaderReply(KWJSON* reply);

    engine::RefPtr<QOXDeckDataSource> _dataSource;
    engine::RefPtr<QOXDeckUILayer> _uiLayer;
    engine::RefPtr<QOXUnitListDetail> _detail;
};
