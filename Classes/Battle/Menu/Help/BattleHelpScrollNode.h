#pragma once

#include "Core/Widget/PageSwipe.h"

#include "engine/actions/Action.h"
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

class ScrollItem;

// The help carousel: the pages side by side in a scroll view, one page width W apart, with a copy
// of the last page before the first and a copy of the first after the last, so that sliding past
// either end lands on a copy and then jumps silently to the real page. Page dots, previous and
// next buttons and swipes choose the page. Its slides run on its own action list, stepped by the
// frame's unscaled time so that they keep moving while the battle is paused.
class BattleHelpScrollNode : public engine::Node,
                             public engine::MemberVariableAssigner,
                             public engine::SelectorResolver,
                             public engine::ScrollViewDelegate {
public:
    static constexpr const char* kLoaderName = "BattleHelpScrollNode";
    static constexpr const char* kLayoutFile = "ccbi/battle/help/BattleHelpScrollNode.ccbi";
    static constexpr const char* kDotImage = "phtml/img/qox/common/dot_32_gray.png";
    static constexpr const char* kDotSelectedImage = "phtml/img/qox/common/dot_32_white.png";
    static constexpr float kDotSpacing = 32.0f;
    static constexpr float kDotScale = 0.5f;
    static constexpr float kSlideSeconds = 0.4f;
    // A swipe farther than this share of the page width turns the page.
    static constexpr float kSwipeShare = 0.2f;
    // The longest step the slides take in one frame: a stall is not a jump.
    static constexpr float kMaxStepSeconds = 0.1f;

    ENGINE_CREATE_FUNC(BattleHelpScrollNode)

    // The carousel read from its layout file; null (with a log line) without the file.
    static BattleHelpScrollNode* createFromCcbi();

    BattleHelpScrollNode() = default;
    ~BattleHelpScrollNode() override;

    bool init() override;
    // Builds the container and the page holder in the scroll view and starts the frame update.
    void onEnter() override;
    void onExit() override;
    // Steps the slides by the frame's unscaled time.
    void update(float dt) override;

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // Turns the page when a drag ends far enough from where it began.
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    engine::Node* getScrollContainer() const { return _scrollContainer.get(); }
    engine::Node* getIncentiveNode() const { return _incentiveNode.get(); }
    engine::Menu* getSwitchMenu() const { return _switchMenu.get(); }
    void setSwitchMenu(engine::Menu* menu);
    engine::ScrollView* getScrollView() const { return _scrollView.get(); }
    void setScrollView(engine::ScrollView* view);
    engine::Node* getButtonNode() const { return _buttonNode.get(); }
    void setButtonNode(engine::Node* node);

    // Installs the pages (and the wrap-around copies and the dots) and shows the first page.
    // Call it after the node entered the scene.
    void addScrollItem(const std::vector<ScrollItem*>& items);
    void addItem(ScrollItem* item, int position);

    void actionOfPrevButton(engine::Ref* sender, engine::Control::EventType event);
    void actionOfNextButton(engine::Ref* sender, engine::Control::EventType event);
    void actionOfMenuItem(engine::Ref* sender);

    void slideIncentive(int position);
    void slideIncentivePrev();
    void slideIncentiveNext();
    void resetIncentiveForFront();
    void resetIncentiveForBack();
    void updateMenuSelectStatus(int dot);
    int getLastIncentiveIndex() const;
    int getLastMenuItemIndex() const;
    int getCurrentPosition() const { return _currentPosition; }
    float getPageWidth() const { return _pageWidth; }

    // Starts the action on the target on this node's own list.
    void addAction(engine::Action* action, engine::Node* target);
    void removeAction(engine::Action* action);
    std::size_t getRunningActionCount() const { return _actions.size(); }

    std::string getDumpClassName() const override { return "BattleHelpScrollNode"; }

private:
    void stepActions(float seconds);
    void setScrollTouchEnabled(bool enabled);

    engine::RefPtr<engine::Menu> _switchMenu;
    engine::RefPtr<engine::ScrollView> _scrollView;
    engine::RefPtr<engine::Node> _buttonNode;
    engine::RefPtr<engine::Node> _scrollContainer;
    engine::RefPtr<engine::Node> _incentiveNode;
    int _currentPosition = 0;
    PageSwipe _swipe{kSwipeShare};
    std::vector<engine::RefPtr<engine::Action>> _actions;
    float _pageWidth = 0.0f;
};
