#pragma once

#include "Core/Widget/QOXBannerListObserver.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"
#include "QOX/Common/QOXRichInfoDialogObserver.h"
#include "QOX/Gacha/QOXGachaTopBannerNodeObserver.h"
#include "QOX/Gacha/QOXGachaTopDataSource.h"
#include "QOX/Gacha/QOXGachaTopUILayerObserver.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/base/Ref.h"

#include <string>

class HttpConnector;
class KWJSON;
class QOXBanner;
class QOXBannerList;
class QOXGachaTopUILayer;

namespace engine {
class ControlButton;
class Dictionary;
class MenuItem;
} // namespace engine

// The gacha top page (menu page 28, "gachatop"): the gachas the server offers as a carousel of
// banners, the chosen gacha's pictures, navigation text and one exec button per way to draw, and
// the player's counters with the friend and exchange buttons. An exec button opens a confirmation
// dialog whose buttons follow the server's URLs (the draw itself is one of them). The page stays
// hidden until its reply is in; every reply rebuilds it.
class QOXGachaTopLayer : public QOXPageLayer,
                         public KeyEventHandleLayerObserver,
                         public QOXGachaTopUILayerObserver,
                         public QOXGachaTopBannerNodeObserver,
                         public QOXRichInfoDialogObserver,
                         public QOXBannerListObserver {
public:
    static constexpr int kPageId = 28;
    static constexpr const char* kRequestTag = "gacha-top";
    static constexpr const char* kRequestPath = "gachaj/index/";
    static constexpr const char* kDialogButtonFont = "fonts/mplus-1c-bold.ttf";
    // For a 640-point-wide design.
    static constexpr float kDialogButtonFontSize = 24.0f;
    static constexpr float kDialogButtonPadding = 40.0f;
    static constexpr unsigned char kDialogBackgroundOpacity = 170;

    ENGINE_CREATE_FUNC(QOXGachaTopLayer)

    QOXGachaTopLayer();
    ~QOXGachaTopLayer() override;

    // The page base's init, then the data source and the screen (this page hears both its buttons
    // and its carousel).
    bool init() override;
    // Hides the page, asks for the gachas and hears the keys.
    void onEnter() override;
    // Stops hearing the keys.
    void onExit() override;
    // The gacha reply fills the page and shows it; other replies are the base's. Always true.
    bool handleSuccess(HttpConnector* connector) override;

    // The back key closes a shown modal layer with the cancel sound, else leaves by back(); other
    // keys do nothing.
    void keyClick(int key) override;

    // ---- the dialog -----------------------------------------------------------------------------
    // Follows the pressed button's URL (only the click sound without one), then closes the dialog.
    void selectedMenu(QOXRichInfoDialog* dialog, engine::MenuItem* item) override;
    // Closes the dialog with the cancel sound.
    void selectedCloseButton(QOXRichInfoDialog* dialog) override;

    // ---- the screen's buttons -------------------------------------------------------------------
    // Detail, rate and exchange follow their URL; an empty one does nothing.
    void selectedDetailButton(QOXGachaTopUILayer* layer) override;
    void selectedRateButton(QOXGachaTopUILayer* layer) override;
    void selectedFriendButton(QOXGachaTopUILayer* layer) override;
    void selectedFriendMateButton(QOXGachaTopUILayer* layer) override;
    void selectedExchangeButton(QOXGachaTopUILayer* layer) override;
    // The dialog of the current gacha's exec button whose number is the button's tag.
    void selectedExecButton(engine::ControlButton* button) override;

    // ---- the carousel and the banner list -------------------------------------------------------
    // A slide to another gacha shows it with the click sound; the same gacha does nothing.
    void slideBanner(QOXGachaTopBannerNode* node) override;
    // A tap on the carousel opens the banner list.
    void selectedBanner(QOXGachaTopBannerNode* node) override;
    // The carousel slides to the tapped banner's gacha; the list closes when the touch ends.
    void tappedBanner(QOXBanner* banner) override;
    void touchEndedBanner(QOXBanner* banner) override;
    // The list closed itself (its button or the back key): a new one may open.
    void selectedCloseButton(QOXBannerList* list) override;

    // Header, footer and data source from the reply, the screen filled, then the medal effect and
    // the reply's opening dialog when it has them. Nothing for null.
    void setup(KWJSON* reply);
    // Everything the screen shows of the reply; the gacha of the first view key becomes current.
    void setupUILayer();
    // The pictures, text and buttons of the current gacha.
    void updateUILayer();
    // The carousel's position (0 to count + 1, a copy of the last banner before the first and of
    // the first after the last) as a gacha key.
    int convertToGachaKey(int position) const;
    // The dialog in a modal layer that closes on a tap, in place of any shown one; it becomes the
    // data source's display dialog, whose buttons the presses look up.
    void showDialog(const QOXGachaTopDataSource::DialogConfig& dialog);
    // The list of every gacha's banner above the footer, below the screen's header; nothing when
    // one is shown or outside a menu scene.
    void showBannerList();
    // Follows the data source's back URL.
    void back();

    QOXGachaTopDataSource* getDataSource() const { return _dataSource.get(); }
    QOXGachaTopUILayer* getUILayer() const { return _uiLayer.get(); }
    // The banner list shown, or null.
    QOXBannerList* getBannerList() const { return _bannerList.get(); }
    int getCurrentGachaKey() const { return _currentGachaKey; }
    bool isBannerTapped() const { return _bannerTapped; }

    std::string getDumpClassName() const override { return "QOXGachaTopLayer"; }

private:
    void initDataSource();
    void initUILayer();
    static void followUrl(const std::string& url);
    // Of the list's banners (the key "list", each with "path", "url" and "text"), "scale_img" 1.
    engine::Dictionary* createBannerListDictionary() const;
    void forgetBannerList();

    int _currentGachaKey = 1;
    engine::RefPtr<QOXGachaTopDataSource> _dataSource;
    engine::RefPtr<QOXGachaTopUILayer> _uiLayer;
    engine::RefPtr<QOXBannerList> _bannerList;
    bool _bannerTapped = false;
};
