#pragma once

#include "Core/Touch/GardenTouchLayerObserver.h"
#include "Core/Widget/WrappingPageStrip.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollViewDelegate.h"

#include <string>
#include <vector>

class GardenTouchLayer;
class QOXBanner;
class QOXGachaTopBannerNodeObserver;

// The carousel of gacha banners on the gacha top page: one banner per gacha, 640 points apart in a
// horizontal scroll that wraps around (a copy of the last banner before the first, a copy of the
// first after the last; see WrappingPageStrip), a row of dots below and prev and next buttons.
// Every slide is told to the observer, which turns the position (0 the copy of the last banner,
// 1 to n the banners, n + 1 the copy of the first) into the gacha shown; a tap on a banner asks it
// to open the banner list. The gacha top's layout holds one, made by its loader.
class QOXGachaTopBannerNode : public engine::Node,
                              public engine::MemberVariableAssigner,
                              public engine::SelectorResolver,
                              public engine::ScrollViewDelegate,
                              public GardenTouchLayerObserver {
public:
    static constexpr const char* kLoaderName = "QOXGachaTopBannerNode";
    static constexpr const char* kLayoutFile = "ccbi/qox/gacha/QOXGachaTopBannerNode.ccbi";
    static constexpr const char* kDotImage = "phtml/img/qox/common/dot_32_gray.png";
    static constexpr const char* kDotSelectedImage = "phtml/img/qox/common/dot_32_white.png";
    static constexpr float kBannerWidth = 640.0f;
    static constexpr float kDotSpacing = 32.0f;
    static constexpr float kDotScale = 0.5f;

    ENGINE_CREATE_FUNC(QOXGachaTopBannerNode)

    QOXGachaTopBannerNode();
    ~QOXGachaTopBannerNode() override;

    // The carousel read from its own layout file; null (with a log line) without the file.
    static QOXGachaTopBannerNode* createFromCcbi();

    bool init() override;
    // Hears the scroll view and builds the strip in it (once: a later entry keeps the banners).
    void onEnter() override;

    // "SwitchMenu", "ScrollView", "PrevButton" and "NextButton".
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // Resolves nothing: the dots are made in code.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "actionOfPrevButton" and "actionOfNextButton": the strip's steps back and on.
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // Turns the carousel, or springs back, when a drag has ended.
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    // A tap on a banner: the observer's selectedBanner.
    void tapped(GardenTouchLayer* layer) override;

    // Replaces the banners and dots by those of the pictures (server paths such as
    // "phtml/img/qox/gacha/banner_1.png") with position `key` shown and its dot selected. Call it
    // once the node has entered the stage. No picture: no banner, nothing slides. A picture the
    // pack refuses or lacks gives a banner of the no-image picture.
    void updateBannerList(const std::vector<std::string>& paths, int key = 1);

    void slideBanner(int position);
    void slideBannerPrev();
    void slideBannerNext();
    // A dot slides to the position of its tag.
    void actionOfMenuItem(engine::Ref* sender);

    virtual int getIndex() const;
    // The number of banners held (copies included) minus 1; -1 before the strip is built.
    int getLastBannerIndex() const;
    // The number of dots minus 1.
    int getLastMenuItemIndex() const;

    // Not retained.
    virtual QOXGachaTopBannerNodeObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXGachaTopBannerNodeObserver* observer) { _observer = observer; }

    virtual engine::Menu* getSwitchMenu() const { return _strip.getSwitchMenu(); }
    virtual engine::ScrollView* getScrollView() const { return _strip.getScrollView(); }
    virtual engine::ControlButton* getPrevButton() const { return _prevButton.get(); }
    virtual engine::ControlButton* getNextButton() const { return _nextButton.get(); }
    virtual engine::Node* getScrollContainer() const { return _strip.getScrollContainer(); }
    virtual engine::Node* getBannerNode() const { return _strip.getPageHolder(); }

    std::string getDumpClassName() const override { return "QOXGachaTopBannerNode"; }

private:
    // The banner of the picture with a tap area of the picture's size, both tagged `tag`; null when
    // not even the no-image picture loads.
    QOXBanner* createBanner(const std::string& path, int tag);
    void setButtonShown(engine::ControlButton* button, bool shown);

    WrappingPageStrip _strip{kBannerWidth};
    engine::RefPtr<engine::ControlButton> _prevButton;
    engine::RefPtr<engine::ControlButton> _nextButton;
    QOXGachaTopBannerNodeObserver* _observer = nullptr;
};
