#pragma once

#include "Connection/QOXHttpConnection.h"
#include "Core/Widget/ScrollNavigator.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"
#include "QOX/Event/QOXEventRewardDataSource.h"
#include "QOX/Event/QOXEventRewardScrollLayer.h"
#include "QOX/Event/QOXEventRewardScrollLayerObserver.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/base/Ref.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollViewDelegate.h"

#include <string>

class HttpConnector;
class KWJSON;

// The event reward page (menu page 23, "eventreward"): what an event gives out, as a header
// picture, the featured units and equipment, a framed info text, the term and the reward rows in
// one vertical scroll with an indicator beside it, over a dimmed background picture. The link's
// "event_id" names the event; the page stays hidden until its reply is in, and leaves through the
// reply's back URL. The point, box and ranking reward pages derive from it and swap the request,
// the data source, the scroll layer and the filling of the scroll layer.
class QOXEventRewardLayer : public QOXPageLayer,
                           public KeyEventHandleLayerObserver,
                           public QOXEventRewardScrollLayerObserver,
                           public engine::ScrollViewDelegate {
public:
    static constexpr int kPageId = 23;
    static constexpr const char* kEventIdParameter = "event_id";
    // The overlay dims the background by this opacity (of 255).
    static constexpr int kOverlayOpacity = 120;

    ENGINE_CREATE_FUNC(QOXEventRewardLayer)

    QOXEventRewardLayer() = default;
    ~QOXEventRewardLayer() override;

    // The page base, then the data source, background, scroll view, its container and the scroll
    // layer, each by its virtual step.
    bool init() override;
    // Hides the page, asks for the event's document (waiting) and hears the keys.
    void onEnter() override;
    // Stops hearing the keys.
    void onExit() override;
    // A reply with the page's tag fills the page and shows it; other replies change nothing.
    // Always true.
    bool handleSuccess(HttpConnector* connector) override;

    // The back key closes a shown modal layer (with the cancel sound), else leaves by back();
    // other keys do nothing.
    void keyClick(int key) override;
    void selectedBackButton(QOXEventRewardScrollLayer* layer) override;
    // Moves the indicator.
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    virtual void initDataSource();
    // The background (no picture yet) and the dimming overlay over it, both hidden.
    virtual void initBg();
    // A vertical scroll view without bounce, the page as its delegate.
    virtual void initScrollLView();
    virtual void initScrollContainer();
    // The scroll layer in the container, the page as its observer.
    virtual void initScrollLayer();
    // getRequestUrlOfEventReward() and the link's event id (0 without), and the tag.
    virtual void setRequestParamOfEventReward(QOXHttpConnection::RequestParam& param);
    // Header and footer, the data source, then updateBg, updateScrollLayer, updateScroll and
    // updateScrollNavi.
    virtual void setup(KWJSON* reply);
    // The background picture centred on the page with its overlay, or both hidden without one.
    virtual void updateBg();
    // Header, featured entries, info text, term and reward rows to the scroll layer.
    virtual void updateScrollLayer();
    // The scroll's view and contents sizes from the page and the scroll layer, showing the top.
    virtual void updateScroll();
    // A fresh indicator for the scroll's contents; nothing without a scroll view.
    virtual void updateScrollNavi();
    // Follows the document's back URL; nothing for an empty one.
    virtual void back();
    virtual std::string getRequestUrlOfEventReward() const { return "eventj/reward/"; }
    virtual std::string getRequestTagOfEventReward() const { return "event-reward"; }

    virtual QOXEventRewardDataSource* getDataSource() const { return _dataSource.get(); }
    // The data source as a variant's class; null when it is of another class.
    template <class T> T* getDataSource() const { return dynamic_cast<T*>(getDataSource()); }
    virtual engine::Sprite* getBg() const { return _bg.get(); }
    virtual engine::LayerColor* getBgOverLay() const { return _bgOverLay.get(); }
    virtual engine::ScrollView* getScrollView() const { return _scrollView.get(); }
    virtual engine::Node* getScrollContainer() const { return _scrollContainer.get(); }
    virtual QOXEventRewardScrollLayer* getScrollLayer() const { return _scrollLayer.get(); }
    ScrollNavigator* getScrollNavigator() const { return _scrollNavigator.get(); }

    std::string getDumpClassName() const override { return "QOXEventRewardLayer"; }

protected:
    // The variants' initDataSource and initScrollLayer install their own classes here.
    void setDataSource(QOXEventRewardDataSource* dataSource);
    // The layer replaces the one held (which leaves the container and its observer); the caller
    // adds the new one to the container and observes it.
    void setScrollLayer(QOXEventRewardScrollLayer* layer);

private:
    engine::RefPtr<QOXEventRewardDataSource> _dataSource;
    engine::RefPtr<engine::Sprite> _bg;
    engine::RefPtr<engine::LayerColor> _bgOverLay;
    engine::RefPtr<engine::ScrollView> _scrollView;
    engine::RefPtr<engine::Node> _scrollContainer;
    engine::RefPtr<QOXEventRewardScrollLayer> _scrollLayer;
    engine::RefPtr<ScrollNavigator> _scrollNavigator;
};
