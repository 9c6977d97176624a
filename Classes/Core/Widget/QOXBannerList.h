#pragma once

#include "Core/Scene/ModalBaseLayer.h"
#include "Core/Touch/GardenTouchLayerObserver.h"
#include "Core/Widget/QOXBanner.h"
#include "Core/Widget/ScrollNavigator.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollViewDelegate.h"

#include <cstdint>
#include <string>
#include <vector>

class QOXBannerListObserver;

namespace engine {
class Array;
class Dictionary;
class Node;
} // namespace engine

// The full-screen list of every banner: a dimmed background, the banners with their captions one
// under the other in a vertical scroll view with its scroll indicator, and a close button. The
// back key closes it too while it is on stage in a menu scene. A tap follows a banner's link; a
// banner without link is reported to the observer.
class QOXBannerList : public ModalBaseLayer,
                      public GardenTouchLayerObserver,
                      public engine::ScrollViewDelegate,
                      public KeyEventHandleLayerObserver {
public:
    static constexpr int kBannerTagBase = 100;
    static constexpr const char* kCloseButtonImage = "phtml/sp/image/com/close.png";
    static constexpr float kBannerGap = 40.0f;
    static constexpr float kCaptionHeight = 22.0f;
    static constexpr float kBottomSpace = 140.0f;
    static constexpr float kCloseButtonSize = 80.0f;
    static constexpr float kNavigatorShortening = 80.0f;
    static constexpr float kNavigatorInset = 36.0f;
    static constexpr std::uint8_t kBackgroundOpacity = 200;

    ENGINE_CREATE_FUNC(QOXBannerList)

    QOXBannerList() = default;
    ~QOXBannerList() override;

    // Builds the whole list at the size from the definitions.
    void setup(const engine::Size& size, const engine::Dictionary* definitions);

    // A banner of scale 1 for each parameter that has a picture, tagged 100 plus the parameter's
    // index, with its caption unless that is empty or the marker of a caption left out.
    engine::Array* createBanners(std::vector<QOXBanner::Parameter>& parameters);
    // The banners one under the other, the first at the top, in a node of the width; null for no
    // banners.
    engine::Node* createContentsNode(engine::Array* banners, float width);
    void setupContentsNode(engine::Array* banners);
    void setupBackGround(engine::Node* parent);
    void setBackGroundColor(const engine::Color3B& color, int opacity);
    void setupScrollView(engine::Node* parent, engine::Node* contents);
    void setupScrollNavi(engine::Node* parent, engine::ScrollView* view);
    void setupCloseButton(engine::Node* parent);
    // A touch area over each banner that lets the scroll view have the touch too.
    void setupTouchLayer(engine::Array* banners);
    QOXBanner* getBannerByTag(int tag) const;

    // The content offset as a share of the offsets' range on each axis (1 at the minimum offset,
    // 0 at the maximum); 0 on an axis whose offset or range is 0.
    static engine::Vec2 calclateOffsetPercentage(const engine::ScrollView* view);

    void setObserver(QOXBannerListObserver* observer) { _observer = observer; }
    QOXBannerListObserver* getObserver() const { return _observer; }
    engine::LayerColor* getBackGround() const { return _background.get(); }
    engine::Node* getContentsNode() const { return _contentsNode.get(); }
    engine::ScrollView* getScrollView() const { return _scrollView.get(); }
    ScrollNavigator* getScrollNavigator() const { return _scrollNavigator.get(); }

    void tapped(GardenTouchLayer* layer) override;
    void touchBegan(GardenTouchLayer* layer) override;
    void touchMoved(GardenTouchLayer* layer) override;
    void touchEnded(GardenTouchLayer* layer) override;
    void touchCancelled(GardenTouchLayer* layer) override;

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    void actionOfCloseButton(engine::Ref* sender, engine::Control::EventType event);
    // The back key closes the list; other keys do nothing.
    void keyClick(int key) override;
    // Leaves its parent.
    void close();

    // The modal base's entering, then the keys of the running menu scene.
    void onEnter() override;
    // The modal base's leaving; the keys go back to whoever had them.
    void onExit() override;

    std::string getDumpClassName() const override { return "QOXBannerList"; }

private:
    QOXBanner* bannerOf(GardenTouchLayer* layer) const;

    QOXBannerListObserver* _observer = nullptr;
    engine::RefPtr<engine::LayerColor> _background;
    engine::RefPtr<engine::Node> _contentsNode;
    engine::RefPtr<engine::ScrollView> _scrollView;
    engine::RefPtr<ScrollNavigator> _scrollNavigator;
    // The key layer this list is registered with while on stage, kept until the list leaves it
    // even if its scene goes first.
    engine::RefPtr<KeyEventHandleLayer> _keyLayer;
};
