#pragma once

#include "Connection/QOXHttpConnection.h"
#include "Core/Layout/KWCCBAnimationManagerDelegate.h"
#include "Garden/View/GardenLayerResourceDelegate.h"
#include "Garden/View/HomeGardenObserver.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/base/Ref.h"

#include <functional>
#include <string>

class GardenEditData;
class GardenEditorDataSource;
class HomeGarden;
class HttpConnector;
class KWJSON;
class QOXLoginBonus;
class QOXMyPageDataSource;
class QOXMyPageUILayer;
class QOXUnit;
class TouchUtils;

namespace engine {
class Array;
class Dictionary;
class EventListenerTouchOneByOne;
class Event;
class Touch;
} // namespace engine

// The home page (menu page 1, "mypage"): the player's garden full screen behind a layer of
// server-driven buttons, the day's login bonus, and the switch between viewing and editing the
// garden. The garden and its editor only report what the player did; this page sends what needs
// the server and feeds the replies back. The page stays invisible until its first reply.
class QOXMyPageLayer : public QOXPageLayer,
                       public GardenLayerResourceDelegate,
                       public KWCCBAnimationManagerDelegate,
                       public HomeGardenObserver,
                       public KeyEventHandleLayerObserver {
public:
    static constexpr int kPageId = 1;

    static constexpr const char* kTagMyPage = "mypage";
    static constexpr const char* kTagGardenEdit = "garden-edit";
    static constexpr const char* kTagGardenPurchase = "garden-purchase";
    static constexpr const char* kTagGardenUpdateAll = "garden-update-all";
    static constexpr const char* kTagUnitLock = "unit-lock";
    static constexpr const char* kTagUnitSetLeader = "unit-set-leader";

    static constexpr const char* kPathMyPage = "mypagej/getData";
    static constexpr const char* kPathGardenEdit = "gardeneditj/getData";
    static constexpr const char* kPathBuyGuestSlot = "gardeneditj/buyGardenUnitNum";
    static constexpr const char* kPathBuyGardenItem = "gardeneditj/buyGardenItem";
    static constexpr const char* kPathUpdateGardenItems = "gardeneditj/updateGardenItems";
    static constexpr const char* kPathUnitLock = "mycardj/lock";
    static constexpr const char* kPathUnitSetLeader = "mycardj/setLeader";
    static constexpr const char* kShopPath = "/shop/cri/";

    // The link parameters and reply keys the page reads.
    static constexpr const char* kParamCardId = "card_id";
    static constexpr const char* kParamLaunchHomeEdit = "launch_home_edit";
    // The key under which the home page's motion resources keep their units.
    static constexpr const char* kMotionKeepKey = "mypage";

    // The pages the garden's unit card links to.
    static constexpr int kEquipmentSetPageId = 20;
    static constexpr int kCollectionPageId = 4;
    // Garden objects react to a long touch sooner on the home page than the default.
    static constexpr double kObjectLongTouchSeconds = 0.5;
    static constexpr unsigned char kLoginBonusBackgroundOpacity = 200;

    ENGINE_CREATE_FUNC(QOXMyPageLayer)

    QOXMyPageLayer();
    ~QOXMyPageLayer() override;

    // The page's own init only; the parts come when the page enters.
    bool init() override;
    // Builds the data source, the garden and the UI layer, reads the link parameters, listens to
    // touches and the back key, hides the page and asks for the home page's document.
    void onEnter() override;
    void onExit() override;
    // By tag; false only when the document opens the editor at once, which keeps the busy
    // indicator up for the editor's request.
    bool handleSuccess(HttpConnector* connector) override;
    // The page's header, then the header bar is shown.
    void setupHeader(engine::Dictionary* header) override;

    // Header, footer, model, garden and UI layer from the home page's document, then the login
    // bonus when the document has one.
    virtual void setup(KWJSON* json);
    virtual void setupHomeGarden(KWJSON* json);
    // A modal layer with the bonus sheets; nothing for null.
    virtual void showLoginBonus(engine::Array* logins);

    // ---- editing --------------------------------------------------------------------------
    // Asks for the editor's document; the editor opens with its reply.
    virtual void startEditing();
    virtual void activateEditing();
    virtual void inactivateEditing();
    // Saves the edit when something changed, then runs the action (at once when nothing did).
    virtual void saveEditResultOfGarden(std::function<void()> afterSave);
    virtual void cleanUpAfterHomeEditing();
    virtual void moveToShop();
    bool isEdited() const { return _edited; }

    // Opens the card of the unit the link named once the garden is there.
    virtual void showUnitDetailsIfUnitIdSpecified();

    // ---- garden -----------------------------------------------------------------------------
    void beforeUpdateMotionResourceCaches(engine::Array* units, MotionResources* resources) override;
    void onSetUnitToLock(QOXUnit* unit) override;
    void onSetUnitToLeader(QOXUnit* unit) override;
    void onSetEquipment(QOXUnit* unit, int category) override;
    virtual void onJummpToCollection(QOXUnit* unit);
    void onChangedGround(GardenEditGroundData* ground) override;
    void onChangedEffect(GardenEditEffectData* effect) override;
    void onChangedGuest(int frame, GardenEditGuestData* guest) override;
    void onPurchasedGardenItem(GardenEditData* item) override;
    void onFinishedGardenEdit() override;
    void onSelectedShopTransition() override;

    // ---- UI layer's timelines -----------------------------------------------------------------
    using KWCCBAnimationManagerDelegate::completedAnimationSequenceNamed;
    void completedAnimationSequenceNamed(const char* name) override;
    // The end of the UI layer's "appear" gives the page its touches back.
    void completedAnimationSequenceNamed(const char* name, engine::Node* node) override;

    // ---- keys and touches -------------------------------------------------------------------
    // The back key: the editor's back while editing, else it closes a modal layer, else the
    // platform asks whether to quit.
    void keyClick(int key) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    // A touch held still for the long-touch time: the UI layer goes away or comes back.
    virtual void toggleUILayer();

    virtual QOXMyPageDataSource* getDataSource() const { return _dataSource.get(); }
    // The model the page reads its document into (made when the page enters, if none was given).
    void setDataSource(QOXMyPageDataSource* dataSource);
    virtual QOXMyPageUILayer* getUILayer() const { return _uiLayer.get(); }
    virtual QOXLoginBonus* getBonus() const { return _bonus.get(); }
    virtual HomeGarden* getGarden() const { return _garden.get(); }
    virtual TouchUtils* getTouchUtils() const { return _touchUtils.get(); }
    int getLaunchEditNumber() const { return _launchEditNumber; }

    // The request of each call, filled as it is sent (open for the tests of its fields).
    void setRequestParamOfMyPage(QOXHttpConnection::RequestParam& param) const;
    // False when the editor has no data to save.
    bool setRequestParamOfUpdateAll(QOXHttpConnection::RequestParam& param) const;
    static void setRequestParamOfPurchase(QOXHttpConnection::RequestParam& param, GardenEditData* item);

    std::string getDumpClassName() const override { return "QOXMyPageLayer"; }

private:
    static constexpr const char* kToggleKey = "QOXMyPageLayer.toggle";

    void initSubLayers();
    void readUrlParameters();
    void listenForTouches();
    void handleMyPageReply(KWJSON* reply);
    void handleSetLeaderReply();
    GardenEditorDataSource* editorData() const;
    void startUnitRequest(QOXUnit* unit, const char* path, const char* tag, bool bothWays);
    void cancelToggle();
    bool isModalShown() const;

    engine::RefPtr<QOXMyPageDataSource> _dataSource;
    engine::RefPtr<QOXMyPageUILayer> _uiLayer;
    engine::RefPtr<QOXLoginBonus> _bonus;
    engine::RefPtr<HomeGarden> _garden;
    engine::RefPtr<TouchUtils> _touchUtils;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
    bool _edited = false;
    int _launchEditNumber = 0;
    std::function<void()> _afterSave;
};
