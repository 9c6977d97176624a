#pragma once

#include "Connection/QOXHttpConnection.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"
#include "ManyBattle/MBConfUILayerObserver.h"
#include "ManyBattle/MBMapUILayerObserver.h"
#include "QOX/Common/QOXRecoveryActDialogObserver.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "UnitMenu/List/QOXUnitListDetailObserver.h"

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

class HttpConnector;
class KWJSON;
class ManyBattleDataSource;
class MBConfUILayer;
class MBFloorData;
class MBMapUILayer;
class QOXUnit;
class QOXUnitListDetail;
class Url;

namespace engine {
class Dictionary;
class Node;
}

// The tower page (menu page 21, "manybattle", jump id 200): a ladder of floors, one battle each,
// for one difficulty at a time. It owns the tower's data source and shows exactly one of two
// layers, the map of floors or the confirmation of one floor. The battle button asks the server
// whether the battle may start; the answer names the dialog to show (stamina, storage) or the link
// where the battle road goes on. The page stays hidden until its first reply is in.
class ManyBattleLayer : public QOXPageLayer,
                        public MBMapUILayerObserver,
                        public MBConfUILayerObserver,
                        public QOXUnitListDetailObserver,
                        public QOXRecoveryActDialogObserver,
                        public KeyEventHandleLayerObserver {
public:
    static constexpr int kPageId = 21;
    static constexpr int kJumpId = 200;
    static constexpr const char* kPageKey = "manybattle";

    // The page's own document; a link's "request_url" replaces it only when it names a path on
    // the game server.
    static constexpr const char* kPathIndex = "manybattlej/index";
    static constexpr const char* kPathUnitLock = "mycardj/lock";
    static constexpr const char* kPathUnitSetLeader = "mycardj/setLeader";
    static constexpr const char* kPathShop = "/shop/cri";
    static constexpr const char* kPathFreeCoin = "/shop/free";

    static constexpr const char* kTagGetData = "get-data";
    static constexpr const char* kTagUnitLock = "unit-lock";
    static constexpr const char* kTagUnitSetLeader = "unit-set-leader";
    static constexpr const char* kTagRecoveryByCoin = "recovery-by-coin";
    static constexpr const char* kTagRecoveryByItem = "recovery-by-item";
    static constexpr const char* kTagCheckBattle = "check-battle";

    static constexpr const char* kParamRequestUrl = "request_url";
    static constexpr const char* kParamStageId = "stage_id";
    static constexpr const char* kParamStageOpen = "stage_open";

    // What the battle check's "starting_error" says.
    static constexpr int kStartingErrorStamina = 1;
    static constexpr int kStartingErrorUnitFull = 2;
    static constexpr int kStartingErrorEquipmentFull = 3;
    static constexpr int kStartingErrorBothFull = 4;

    // The layer not shown waits this far off to the left.
    static constexpr float kHiddenLayerX = -900.0f;

    // Black behind the dialogs, at these opacities (of 255).
    static constexpr int kRewardOpacity = 190;
    static constexpr int kRecoveryOpacity = 190;
    static constexpr int kPossessionFullOpacity = 200;
    static constexpr int kRankingOpacity = 120;
    static constexpr int kDetailOpacity = 200;

    // The recovery dialog's "buy coins" choice, which its observer's actions do not name.
    static constexpr int kRecoveryActionBuyGold = 3;

    // The reward dialog's choices.
    static constexpr int kRewardActionExchange = 1;
    static constexpr int kRewardActionPVPExchange = 2;

    // The native pages the unit detail leads to.
    static constexpr int kEquipmentSetPageId = 20;
    static constexpr int kCollectionPageId = 4;

    ENGINE_CREATE_FUNC(ManyBattleLayer)

    ManyBattleLayer();
    ~ManyBattleLayer() override;

    // The page base, then the data source.
    bool init() override;
    // Hides the scene's header and the page, builds the unit detail controller, asks for the
    // tower and hears the keys.
    void onEnter() override;
    // Stops hearing the keys.
    void onExit() override;

    // The page base, then the reply by its tag; an unknown tag changes nothing. Always true.
    bool handleSuccess(HttpConnector* connector) override;
    void setupHeader(engine::Dictionary* header) override;
    // The back key closes a shown modal layer, else takes the confirmation back to the map, else
    // leaves by the back URL (the first two with the cancel sound); other keys do nothing.
    void keyClick(int key) override;

    // ---- the map ----
    void onSelectBack(MBMapUILayer* layer) override;
    void onSelectReward(MBMapUILayer* layer) override;
    void onSelectHowto(MBMapUILayer* layer) override;
    void onSelectExchange(MBMapUILayer* layer) override;
    void onSelectDifficulty(MBMapUILayer* layer) override;
    // A locked floor shakes on the map; any other becomes the selected floor and is confirmed.
    void onTappedFloor(MBFloorData* floor) override;

    // ---- the confirmation ----
    void onSelectBack(MBConfUILayer* layer) override;
    // The battle check: sent only for a selected floor and a party with a leader within the cost.
    void onSelectBattle(MBConfUILayer* layer) override;
    void onSelectDeck(MBConfUILayer* layer) override;
    void onSelectUnitRanking(MBConfUILayer* layer) override;
    void tappedDeckSelectionNumber(int number) override;
    void longTappedDeckSelectionNumber(int number) override;

    // ---- the unit detail ----
    void onSetUnitToLock(QOXUnit* unit) override;
    void onSetUnitToLeader(QOXUnit* unit) override;
    void changeDetailUnit(QOXUnit* unit, int direction) override;
    void onSetEquipment(QOXUnit* unit, int category) override;
    void onJummpToCollection(QOXUnit* unit) override;

    // ---- the stamina recovery dialog ----
    void onClosedActDialog(QOXRecoveryActDialogObserver::Action action) override;

    virtual ManyBattleDataSource* getDataSource() const { return _dataSource.get(); }
    // Null until first shown.
    virtual MBMapUILayer* getMapLayer() const;
    virtual MBConfUILayer* getConfLayer() const;
    QOXUnitListDetail* getUnitDetail() const { return _detail.get(); }

    // Header and footer of the reply, the data source, then the confirmation of a floor the link
    // asked to open, else the map.
    void setup(KWJSON* json);
    void switchUILayerToMap();
    void switchUILayerToConf();
    // True when the confirmation layer exists and is shown.
    bool whetherUILayerIsConf() const;

    // The reward dialog closes: its choice may lead to an exchange page; the modal layer goes.
    void onCloseRewardDialog(engine::Node* node);
    // Shows the page with empty bars and the data source's sample tower; the normal road never
    // calls it.
    void setupForDebug();

    // The request path of the tower document for the page's link parameters.
    std::string makeRequestPathOfIndex() const;

    void jumpToPreviousPage();
    void jumpToHowtoPage();
    void jumpToExchangePage();
    void jumpToPVPExchangePage();
    void jumpToShopPage();
    void jumpToFreeCoin();
    void jumpToDeckPage();

    // Each does nothing while the scene shows a modal layer, except the ranking and the unit
    // detail, which replace it.
    void showDialogOfRewardList();
    void showDialogOfActShortage();
    void showDialogOfFullPossessionUnit(bool unitFull, bool equipmentFull);
    void showDialogOfUnitRanking();
    void showUnitDetails(QOXUnit* unit);

    std::string getDumpClassName() const override { return "ManyBattleLayer"; }

private:
    void handleResultOfBattleStartCheck(KWJSON* json);
    void handleSetLeaderReply(KWJSON* json);
    // The party slot's unit, when there is one, in the detail view.
    void showDeckUnit(int number);
    void sendRecovery(const std::string& path, const char* tag);
    // The selected floor's id, 0 without one.
    std::int64_t selectedFloorId() const;
    // True when the running scene shows a modal layer.
    bool isShowingModal() const;
    // Follows a link through the URL transition; nothing for an empty one.
    static void follow(const std::string& url);
    // The link with "r" (this page's jump id) and "stage_id", so the page comes back to the floor.
    void followWithReturn(Url* url) const;

    engine::RefPtr<ManyBattleDataSource> _dataSource;
    engine::RefPtr<MBMapUILayer> _mapLayer;
    engine::RefPtr<MBConfUILayer> _confLayer;
    engine::RefPtr<QOXUnitListDetail> _detail;
};
