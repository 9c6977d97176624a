#pragma once

#include "Connection/QOXHttpConnection.h"
#include "Garden/View/GardenLayerResourceDelegate.h"
#include "Garden/View/GardenObjectEffectEventListener.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"
#include "Profile/QOXProfileUILayerObserver.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/base/Ref.h"

#include <string>

class GardenObject;
class HomeGarden;
class HttpConnector;
class KWJSON;
class MotionResources;
class QOXProfileCommentNode;
class QOXProfileUILayer;
class QOXUnit;
class TouchUtils;

namespace engine {
class Array;
class Dictionary;
class Event;
class Touch;
} // namespace engine

// The profile page (menu page 3, "profile"): a player's profile card over the garden that the
// same reply describes. The garden is read-only here (its units speak a line of their own when
// tapped); the card asks this page to send its requests, to open the shown unit's detail and to
// remember whether the player folded the comment away. The page stays hidden until its reply, and
// a long still touch on it hides or shows the card.
class QOXProfileLayer : public QOXPageLayer,
                        public GardenLayerResourceDelegate,
                        public GardenObjectEffectEventListener,
                        public QOXProfileUILayerObserver,
                        public KeyEventHandleLayerObserver {
public:
    static constexpr int kPageId = 3;

    static constexpr const char* kProfileRequestTag = "profile";
    static constexpr const char* kProfilePath = "profj/getData";
    // The stored flag: the player folded the profile comment away.
    static constexpr const char* kCommentHideKey = "profileCommentHideFLg";
    // The key under which the card learns the stored flag.
    static constexpr const char* kCommentHideFlagKey = "comment_hide_flg";
    // The key under which the page's motion resources keep the garden's units.
    static constexpr const char* kMotionKeepKey = "profile";
    // Garden objects here answer a long touch sooner than the default.
    static constexpr double kObjectLongTouchSeconds = 0.5;

    ENGINE_CREATE_FUNC(QOXProfileLayer)

    QOXProfileLayer();
    ~QOXProfileLayer() override;

    // The page's own init only; its parts come when it enters.
    bool init() override;
    // Builds the garden and the card, listens to touches, hides the page, asks for the profile
    // and takes the back key.
    void onEnter() override;
    // Lets go of the keys and touches and of the motions the garden's units kept cached.
    void onExit() override;
    // "profile" builds the page and shows it; "friend" replaces the shown profile. Always true.
    bool handleSuccess(HttpConnector* connector) override;
    // The page base's header, then the header bar is hidden: the card stands alone.
    void setupHeader(engine::Dictionary* header) override;

    // Header, footer, unit masters, card and garden from a "profile" reply; nothing for null.
    virtual void setup(KWJSON* json);
    // The card shows the profile, told the stored comment flag; nothing without card or profile.
    virtual void setupUILayer(engine::Dictionary* profile);
    // The garden read-only from the reply; nothing without the garden's layer.
    virtual void setupHomeGarden(KWJSON* json);

    // ---- garden ------------------------------------------------------------------------------
    void beforeUpdateMotionResourceCaches(engine::Array* objects, MotionResources* resources) override;
    // A tapped unit says one of its lines at random; nothing when it has none.
    void serif(GardenObject* object) override;

    // ---- the card's events -------------------------------------------------------------------
    void bothRequest(const QOXHttpConnection::RequestParam& param) override;
    void unidirectionalRequest(const QOXHttpConnection::RequestParam& param) override;
    // To the profile's return URL in the web scene.
    void back() override;
    void selectedUnit(QOXUnit* unit) override;
    void selectedUnitWithLongTouch(QOXUnit* unit) override;
    void selectedHide(QOXProfileCommentNode* commentNode) override;
    void selectedAppear(QOXProfileCommentNode* commentNode) override;

    // ---- keys and touches --------------------------------------------------------------------
    // The back key closes the card's dialog, else a modal layer, else goes back.
    void keyClick(int key) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    // A touch held still for the long-touch time: the card goes away or comes back; nothing over
    // a modal layer or without the card.
    virtual void toggleUILayer();

    virtual QOXProfileUILayer* getUILayer() const { return _uiLayer.get(); }
    virtual HomeGarden* getGarden() const { return _garden.get(); }
    virtual TouchUtils* getTouchUtils() const { return _touchUtils.get(); }

    // The profile request as it is sent (open for the tests of its fields).
    static void setRequestParamOfProfile(QOXHttpConnection::RequestParam& param);

    std::string getDumpClassName() const override { return "QOXProfileLayer"; }

private:
    static constexpr const char* kToggleKey = "QOXProfileLayer.toggle";

    void initSubLayers();
    void releaseSubLayers();
    void showUnitDetail(QOXUnit* unit);
    void storeCommentHidden(bool hidden);
    void cancelToggle();
    bool isModalShown() const;

    engine::RefPtr<QOXProfileUILayer> _uiLayer;
    engine::RefPtr<HomeGarden> _garden;
    engine::RefPtr<TouchUtils> _touchUtils;
};
