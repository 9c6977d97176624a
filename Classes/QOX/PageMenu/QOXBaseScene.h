#pragma once

#include "Core/Scene/KWScene.h"
#include "Core/Scene/KWSceneChangeLayerInterface.h"
#include "Core/Widget/QOXMenuTopLayer.h"
#include "Core/Widget/QOXMenuTopLayerDelegate.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>

class KWLayer;
class QOXFooter;
class QOXHeader;
class QOXPageLayer;

// The base of the scenes that host native menu pages, one page at a time, between a header bar
// (130 points high) and a footer bar (120 points high). Entering lays out the frame: background,
// the contents container with an empty first layer (so every page is stacked on it and the stack
// is never empty), the header bar and the footer bar, both hidden. A page change is a request that
// the scene's next update carries out: it builds the page of the page id and puts it in place of
// the page shown; asking for the page shown changes nothing. The scene also keeps the query of the
// last "native://page/" link under that link's page id, and can lay a menu top over the page.
//
// A bar whose layout cannot be loaded (the header and footer layouts come with the resource
// download, and the resource-update page is shown before it) is left out: the scene runs without
// it and every call that would reach it does nothing.
class QOXBaseScene : public KWScene, public KWSceneChangeLayerInterface, public QOXMenuTopLayerDelegate {
public:
    static constexpr float kHeaderHeight = 130.0f;
    static constexpr float kFooterHeight = 120.0f;

    ~QOXBaseScene() override;

    // The engine's entering, the three layout loaders, the frame, the per-frame update, and the
    // units' motion resources when the resources manager has none yet.
    void onEnter() override;
    // The engine's hand-over, then the page of the page id is asked for (built on the next update).
    void onEnterTransitionDidFinish() override;
    // The layout loaders go, then the engine's exit.
    void onExit() override;

    // The page of the current page id, pushed when no layer is stacked, else in place of the top
    // layer, and made running. Null (the shown page stays) when no page could be made.
    KWLayer* changeToContentsLayer() override;
    // The page layer for the scene's page id (the argument is not used); null for none.
    virtual QOXPageLayer* createPageLayer(int pageId);
    // Asks for the page of the page id as the running contents layer, on the next update.
    virtual void changePage();

    // Dismisses the menu top, then follows the URL.
    void onPressButtonOfMenuTop(const std::string& url) override;
    void onPressCloseOfMenuTop() override;

    // The loaders of "CCBLabelTTFShadow", "CCBLabelTTFStroke" and "KWControlButton", registered in
    // the shared loader library while the scene is on stage.
    virtual void registerCustomCCBLoaderInScene();
    virtual void unregisterCustomCCBLoaderInScene();

    // The page id the scene shows or is about to show (0 at construction).
    virtual int getPageId() const { return _pageId; }
    virtual void setPageId(int pageId) { _pageId = pageId; }

    // The bars on the header and footer frame layers (owned by those layers); null before entering
    // and for a bar that was left out.
    virtual QOXHeader* getHeaderParts() const { return _headerParts; }
    virtual QOXFooter* getFooterParts() const { return _footerParts; }
    virtual QOXMenuTopLayer* getMenuTop() const { return _menuTop.get(); }
    // The one-entry dictionary of the last link's query; null before the first link.
    virtual engine::Dictionary* getUrlParameters() const { return _urlParameters.get(); }

    // Keeps the query of the last link, and only that, under the page id in decimal; nothing for
    // a null query.
    void setUrlParameters(int pageId, engine::Dictionary* query);
    // The kept query when it was kept under this page id; null otherwise.
    engine::Dictionary* getUrlParametersById(int pageId) const;

    // Lays the menu top over the page (a shown one is dismissed first), shows the header and
    // brings the header and footer frames above it. Nothing for null.
    void displayMenuTop(QOXMenuTopLayer* layer);
    // Takes the shown menu top away and gives the header back its kept state; nothing when none is
    // shown.
    void dismissMenuTop();

    // The footer frame hidden, and its bar no longer stops the touches on it.
    void hideFooter() override;
    // The footer frame shown, and its bar stops the touches on it.
    void displayFooter() override;

    // The frame, in this order: background, contents container, header, footer; then both bars
    // hidden.
    void initFrameLayers() override;
    // The background frame at its rectangle with the common background picture.
    void initFrameBG() override;
    // The contents container at its rectangle with the empty, invisible first contents layer.
    void initContainer() override;
    // The header frame at its rectangle, with the header bar.
    void initFrameHeader() override;
    // The footer bar on the footer frame, which keeps its own size and position.
    void initFrameFooter() override;

    // ---- the frame's rectangles, from the visible size W x H ----------------------------------
    // The visible rectangle.
    static engine::Rect getBackgroundLayerRect();
    static engine::Rect getContentsLayerRect();
    // x 0, y H - 130, W x 130.
    static engine::Rect getHeaderLayerRect();
    // x 0, y 0, W x 120: what lies above the footer (the hint strips) is placed from its height.
    static engine::Rect getFooterLayerRect();
    // x 0, y 120, W x (H - 250): between the footer and the header.
    static engine::Rect getSpaceOfBetweenHeaderAndFooter();
    // x 0, y 120, W x (H - 120): everything above the footer.
    static engine::Rect getSpaceExceptForFooter();

private:
    int _pageId = 0;
    QOXHeader* _headerParts = nullptr;
    QOXFooter* _footerParts = nullptr;
    engine::RefPtr<QOXMenuTopLayer> _menuTop;
    engine::RefPtr<engine::Dictionary> _urlParameters;
};
