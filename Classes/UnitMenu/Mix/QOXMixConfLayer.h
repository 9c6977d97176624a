#pragma once

#include "Connection/QOXHttpConnection.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"
#include "QOX/Common/QOXDialogObserver.h"
#include "QOX/Common/QOXInfoDialogObserver.h"
#include "QOX/Common/QOXPageHintDisplay.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "UnitMenu/Mix/QOXMixConfDataSource.h"
#include "UnitMenu/Mix/QOXMixConfUILayer.h"
#include "UnitMenu/Mix/QOXMixConfUILayerObserver.h"

#include "engine/base/Ref.h"

#include <string>

class HttpConnector;
class KWJSON;
class KWScene;
class MenuItemImageWithTitle;

namespace engine {
class Array;
class Dictionary;
class MenuItem;
} // namespace engine

// The training confirmation (menu page 9, "mixconf"), the last step of a training. Its link
// carries the chosen base unit and materials; the page asks the server for its verdict with them
// (hidden until the reply comes), shows it through its on-screen layer and, on the decision,
// either explains in a dialog why it will not train (or asks first) or leaves for the server's
// training page with the materials, which runs the training. Every way out is a link: back, base
// and material choice, evolution, limit break and the training itself. The back key closes a
// shown dialog before it leaves the page.
class QOXMixConfLayer : public QOXPageLayer,
                        public QOXMixConfUILayerObserver,
                        public QOXInfoDialogObserver,
                        public QOXDialogObserver,
                        public KeyEventHandleLayerObserver {
public:
    static constexpr int kPageId = 9;
    static constexpr const char* kTagMixConf = "mix-conf";
    // Under the game-server root, which ends in "/".
    static constexpr const char* kPathMixConf = "mixj/conf/";
    static constexpr const char* kMixUrl = "/mix/mixed/";
    static constexpr const char* kBreakthroughUrl = "/breakthrough/conf/";
    static constexpr const char* kBreakthroughNoneUrl = "/breakthrough/none/3";
    static constexpr const char* kEvoUrlFormat = "/evo/conf/%lld";
    static constexpr const char* kHint = "Select the Unit you want to Train and the Materials to use.";

    // The dialogs' buttons.
    static constexpr int kTagTrain = 101;
    static constexpr int kTagClose = 102;
    static constexpr int kTagBreakthrough = 103;
    static constexpr const char* kButtonImageFolder = "phtml/sp/image/com/";
    static constexpr const char* kBlueButton = "phtml/sp/image/com/blue-s-btn.png";
    static constexpr const char* kRedButton = "phtml/sp/image/com/red-s-btn.png";
    static constexpr const char* kOrangeButton = "phtml/sp/image/com/orange-s-btn.png";
    static constexpr const char* kDialogFile = "ccbi/qox/common/QOXInfoDialog.ccbi";
    static constexpr unsigned char kDialogBackgroundOpacity = 120;
    static constexpr float kBreakthroughMenuHeight = 220.0f;

    static constexpr const char* kTextBaseMax = "Cannot be Trained further!";
    static constexpr const char* kTextNotSelected = "No Materials selected.";
    static constexpr const char* kTextBreakthroughable = "Limit Breakable Units\nincluded.\nContinue?";
    static constexpr const char* kTextConfirmation = "3\xE2\x98\x85+ Unit(s) selected.\nContinue?";

    ENGINE_CREATE_FUNC(QOXMixConfLayer)

    QOXMixConfLayer() = default;
    ~QOXMixConfLayer() override;

    // The page's init, then its data source.
    bool init() override;
    // The on-screen layer and the hint strip, the page hidden, the confirmation request, the back
    // key.
    void onEnter() override;
    // The page's leaving, then the back key is let go.
    void onExit() override;
    // The page's handling; a confirmation reply fills the page and shows it. True.
    bool handleSuccess(HttpConnector* connector) override;
    // The header bar filled and shown.
    void setupHeader(engine::Dictionary* header) override;

    // The back key: a shown dialog closes (cancel sound); without one the page goes back.
    void keyClick(int key) override;
    void tappedOfBaseUnit() override;
    void tappedOfMateUnit() override;
    void tappedOfBack() override;
    // The checks in order: the base at its limit, no materials, limit-breakable materials, rare
    // materials; each stops at its dialog, and only when none applies does the training start.
    void tappedOfDecision() override;
    void tappedOfEvo() override;
    void tappedOfSLvButton() override;
    void selectedMenu(QOXInfoDialog* dialog, engine::MenuItem* item) override;
    void selectedMenu(QOXDialog* dialog, engine::MenuItem* item) override;
    void jumpToBreakthroughNone() override;
    virtual QOXMixConfDataSource* getDataSource() const { return _dataSource.get(); }
    virtual QOXMixConfUILayer* getUILayer() const { return _uiLayer.get(); }

    void initDataSource();
    void initSubLayers();
    void initHintDisplay();
    // The link's parameters for this page as a query on the confirmation path (values encoded,
    // keys that could not name one parameter refused).
    void setRequestParamOfMixConf(QOXHttpConnection::RequestParam& param) const;
    // Header, footer, data source, then the on-screen layer.
    void setup(KWJSON* json);
    void setupDataSource(KWJSON* json);

    void jumpToBack();
    void jumpToBaseSet();
    void jumpToMateSet();
    void jumpToEvo();
    // The server's training page with the materials.
    void doMix();
    // The server's limit-break page with the same materials.
    void jumpToBreakthrough();
    // The shown dialog goes; then the button's action: train, close (sound only) or limit break.
    void handleActionOfMenu(int tag);

    // A button with the picture for both states and the title in the menu font.
    static MenuItemImageWithTitle* createMenuItem(const std::string& title, const std::string& image, int tag);
    // An information dialog with the buttons in a close-on-tap modal layer; a menu height above 0
    // sets the button area's height. Nothing outside an in-house scene.
    void showDialog(engine::Array* items, const std::string& text, float menuHeight);
    void showDialogWhenBaseMax();
    void showDialogWhenNotSelected();
    void showDialogWhenContainsBreakthroughableMates();
    void showDialogOfConfirmation();
    void showDialogOfSLvHelp();

    QOXPageHintDisplay* getHintDisplay() const { return _hintDisplay.get(); }

    std::string getDumpClassName() const override { return "QOXMixConfLayer"; }

private:
    // The running scene when it is one of ours; dialogs need it.
    static KWScene* runningScene();
    // Shows the content in a close-on-tap modal layer over a dark background, without close
    // button.
    void showInModal(KWScene* scene, engine::Node* content);
    // The link to the page with the chosen materials as its parameters.
    void transitionWithMates(const char* url) const;
    static void transition(const std::string& url);

    engine::RefPtr<QOXMixConfDataSource> _dataSource;
    engine::RefPtr<QOXMixConfUILayer> _uiLayer;
    engine::RefPtr<QOXPageHintDisplay> _hintDisplay;
};
