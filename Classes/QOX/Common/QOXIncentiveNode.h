#pragma once

#include "Core/Widget/WrappingPageStrip.h"
#include "QOX/Common/QOXContents.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Node.h"
#include "engine/ui/Control.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollViewDelegate.h"

#include <string>
#include <vector>

// The rewards of a gacha or an event, one showcase page each, in a horizontal scroll that wraps
// around: past the last reward comes the first again, before the first the last. The strip holds
// a copy of the last reward before the first page and a copy of the first after the last; a slide
// onto a copy jumps, once it has ended, to the real page. A row of dots under the scroll shows
// and picks the page, the prev and next buttons step, and a drag of more than a fifth of the
// view's width turns the page (a shorter one springs back). The strip itself is a
// WrappingPageStrip.
class QOXIncentiveNode : public engine::Node,
                         public engine::MemberVariableAssigner,
                         public engine::SelectorResolver,
                         public engine::ScrollViewDelegate {
public:
    // One reward: its unit or equipment record, the background and belt pictures and the text of
    // its page. Entries whose record is neither a unit nor an equipment get no page.
    struct Config {
        engine::RefPtr<QOXContents> contents;
        std::string bgPath;
        std::string beltPath;
        std::string desc;
    };

    static constexpr const char* kLoaderName = "QOXIncentiveNode";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXIncentiveNode.ccbi";
    static constexpr const char* kDotImage = "phtml/img/qox/common/dot_32_gray.png";
    static constexpr const char* kDotSelectedImage = "phtml/img/qox/common/dot_32_white.png";
    static constexpr float kPageWidth = 640.0f;
    static constexpr float kDotSpacing = 32.0f;
    static constexpr float kDotScale = 0.5f;
    static constexpr float kSlideSeconds = WrappingPageStrip::kSlideSeconds;
    // A drag farther than this share of the view's width turns the page.
    static constexpr float kDragShare = WrappingPageStrip::kDragShare;

    ENGINE_CREATE_FUNC(QOXIncentiveNode)

    QOXIncentiveNode() = default;
    ~QOXIncentiveNode() override = default;

    // The scroll read from its layout file; null (with a log line) without the file.
    static QOXIncentiveNode* createFromCcbi();

    bool init() override;
    // Hears the scroll view and builds the strip in it (once: a later entry keeps the pages).
    void onEnter() override;

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // Resolves nothing.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "actionOfPrevButton" and "actionOfNextButton".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // Turns the page, or springs back, when a drag has ended.
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    virtual engine::Node* getScrollContainer() const { return _strip.getScrollContainer(); }
    virtual engine::Node* getIncentiveNode() const { return _strip.getPageHolder(); }
    virtual engine::Menu* getSwitchMenu() const { return _strip.getSwitchMenu(); }
    virtual void setSwitchMenu(engine::Menu* menu) { _strip.setSwitchMenu(menu); }
    virtual engine::ScrollView* getScrollView() const { return _strip.getScrollView(); }
    virtual void setScrollView(engine::ScrollView* view) { _strip.setScrollView(view); }

    using engine::Node::update;
    // Replaces the pages and dots by those of the rewards and shows the first. Call it once the
    // node has entered the scene; an empty list leaves no page.
    void update(const std::vector<Config>& rewards);

    void slideIncentive(int index);
    void slideIncentivePrev();
    void slideIncentiveNext();
    void actionOfPrevButton(engine::Ref* sender, engine::Control::EventType event);
    void actionOfNextButton(engine::Ref* sender, engine::Control::EventType event);
    // A dot slides to the page of its tag.
    void actionOfMenuItem(engine::Ref* sender);
    void updateMenuSelectStatus(int dot);
    // -1 before the strip is built.
    int getLastIncentiveIndex() const;
    int getLastMenuItemIndex() const;
    int getCurrentIndex() const { return _strip.getPosition(); }

    std::string getDumpClassName() const override { return "QOXIncentiveNode"; }

private:
    // A showcase page of the reward at the holder index; false (nothing added) when its record is
    // neither a unit nor an equipment or its layout does not load.
    bool addIncentive(const Config& config, int index);
    void addDots(int count);

    WrappingPageStrip _strip{kPageWidth, kDragShare};
};
