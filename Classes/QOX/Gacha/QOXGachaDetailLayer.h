#pragma once

#include "Connection/QOXHttpConnection.h"
#include "Core/Widget/ScrollNavigator.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"
#include "QOX/Gacha/QOXGachaDetailDataSource.h"
#include "QOX/Gacha/QOXGachaDetailScrollLayer.h"
#include "QOX/Gacha/QOXGachaDetailScrollLayerObserver.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollViewDelegate.h"

#include <string>

class HttpConnector;
class KWJSON;

namespace engine {
class Dictionary;
}

// The gacha detail page (menu page 22, "gachadetail"): one gacha's header picture, its featured
// units and equipment, the units newly added to it by rarity and its description, in one vertical
// scroll with an indicator beside it. The link's "gacha_type" and "gacha_id" name the gacha; the
// page stays hidden until its reply is in, and leaves through the reply's back URL. The scene's
// header bar stays hidden: the page's own header picture stands at the top of the scroll.
class QOXGachaDetailLayer : public QOXPageLayer,
                            public KeyEventHandleLayerObserver,
                            public QOXGachaDetailScrollLayerObserver,
                            public engine::ScrollViewDelegate {
public:
    static constexpr int kPageId = 22;
    static constexpr const char* kRequestTag = "gacha-detail";
    static constexpr const char* kRequestPath = "gachaj/detail/";
    static constexpr const char* kGachaTypeParameter = "gacha_type";
    static constexpr const char* kGachaIdParameter = "gacha_id";

    ENGINE_CREATE_FUNC(QOXGachaDetailLayer)

    QOXGachaDetailLayer() = default;
    ~QOXGachaDetailLayer() override;

    // The page base, then the data source, the scroll view, its container and the scroll layer.
    bool init() override;
    // Hides the page, asks for the gacha's document (waiting) and hears the keys.
    void onEnter() override;
    // Stops hearing the keys.
    void onExit() override;
    // The document reply fills the page and shows it; other replies change nothing. Always true.
    bool handleSuccess(HttpConnector* connector) override;
    // The page base's header set-up, then the scene's header bar hidden.
    void setupHeader(engine::Dictionary* header) override;

    // The back key closes a shown modal layer, else leaves by back(); other keys do nothing.
    void keyClick(int key) override;
    void selectedBackButton(QOXGachaDetailScrollLayer* layer) override;
    // Moves the indicator.
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    // "gachaj/detail/<type>/<id>" from the link's parameters (0 for each one missing) and the tag.
    virtual void setRequestParamOfGachaDetail(QOXHttpConnection::RequestParam& param);
    // Header and footer, the data source, the scroll layer's parts, the scroll's size (back at the
    // top) and the indicator from the document.
    virtual void setup(KWJSON* reply);
    // A fresh indicator for the scroll's contents; nothing without a scroll view.
    virtual void updateScrollNavi();

    virtual QOXGachaDetailDataSource* getDataSource() const { return _dataSource.get(); }
    virtual engine::ScrollView* getScrollView() const { return _scrollView.get(); }
    virtual engine::Node* getScrollContainer() const { return _scrollContainer.get(); }
    virtual QOXGachaDetailScrollLayer* getScrollLayer() const { return _scrollLayer.get(); }
    ScrollNavigator* getScrollNavigator() const { return _scrollNavigator.get(); }

    // Follows the document's back URL.
    void back();

    std::string getDumpClassName() const override { return "QOXGachaDetailLayer"; }

private:
    void initDataSource();
    void initScrollLView();
    void initScrollContainer();
    void initScrollLayer();
    // The scroll's view and contents sizes from the page and the scroll layer, showing the top.
    void updateScrollSize();

    engine::RefPtr<QOXGachaDetailDataSource> _dataSource;
    engine::RefPtr<engine::ScrollView> _scrollView;
    engine::RefPtr<engine::Node> _scrollContainer;
    engine::RefPtr<QOXGachaDetailScrollLayer> _scrollLayer;
    engine::RefPtr<ScrollNavigator> _scrollNavigator;
};
