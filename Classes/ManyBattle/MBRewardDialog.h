#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Core/Widget/ScrollNavigator.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ScrollViewDelegate.h"

#include <functional>
#include <string>

class ManyBattleDataSource;

namespace engine {
class ScrollView;
class Touch;
} // namespace engine

// The tower's floor rewards: one row per reward floor of the selected difficulty, the first at the
// bottom, in a window that grows with the rows up to the dialog's height less 300 points and
// scrolls beyond it with an indicator. Two buttons lead to the exchange pages through the page's
// close callback; the close button, the back key or a tap outside the window close it.
class MBRewardDialog : public CCBCustomLayer,
                       public engine::MemberVariableAssigner,
                       public engine::SelectorResolver,
                       public engine::ScrollViewDelegate,
                       public KeyEventHandleLayerObserver {
public:
    // Called with the dialog when an exchange button is pressed, before the dialog closes.
    using CloseCallback = std::function<void(engine::Node*)>;

    enum SelectAction : int { kSelectNone = 0, kSelectExchange = 1, kSelectPVPExchange = 2 };

    static constexpr const char* kLoaderName = "MBRewardDialog";
    static constexpr const char* kLayoutFile = "ccbi/manyBattle/MBRewardDialog.ccbi";
    static constexpr float kRowHeight = 150.0f;
    // The list leaves this much of the dialog's height to the window's head and foot.
    static constexpr float kListHeightMargin = 300.0f;
    // The indicator stands this far inside the list's right edge.
    static constexpr float kNavigatorInset = 6.0f;

    ENGINE_CREATE_FUNC(MBRewardDialog)

    MBRewardDialog() = default;
    ~MBRewardDialog() override;

    // The dialog read from its layout file, keeping the data source (not retained: the page's
    // outlives it) and the callback; null (with a log line) without the file or when its root is of
    // another class.
    static MBRewardDialog* createFromCcbi(ManyBattleDataSource* dataSource, CloseCallback callback);

    bool init() override;
    // Touches, the back key of the menu scene, then the list.
    void onEnter() override;
    // Lets go of the back key and of every listener of the dialog.
    void onExit() override;

    // "WindowScaleSprite", "UpperNode", "LowerNode" and "ContentNode".
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "actionOfMBExchangeButton", "actionOfPVPExchangeButton" and "actionOfCloseButton".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    virtual engine::Scale9Sprite* getWindowScaleSprite() const { return _windowScaleSprite.get(); }
    virtual engine::Node* getUpperNode() const { return _upperNode.get(); }
    virtual engine::Node* getLowerNode() const { return _lowerNode.get(); }
    virtual engine::Node* getContentNode() const { return _contentNode.get(); }
    // 0 until a button is pressed, then 1 for the exchange, 2 for the PvP exchange.
    virtual int getSelectAction() const { return _selectAction; }
    // The back key closes the dialog; other keys do nothing.
    void keyClick(int key) override;

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    void actionOfMBExchangeButton(engine::Ref* sender);
    void actionOfPVPExchangeButton(engine::Ref* sender);
    void actionOfCloseButton(engine::Ref* sender);

    // The running scene's modal layer goes.
    void close();
    // A swallowing listener that takes only the touches inside the window frame.
    void initTouch();
    void addHandleLayerObserver();
    void removeHandleLayerObserver();
    // The frame h taller, the upper node h / 2 up and the lower node h / 2 down.
    void extendWindowSize(float h);
    // The rows, their scroll view and (when they scroll) the indicator, and the window grown by
    // the view's height.
    void setupContent();
    // Per axis: offset / (min + max), or 0 when either is 0.
    static engine::Vec2 calclateOffsetPercentage(const engine::Vec2& offset, const engine::Vec2& min,
                                                 const engine::Vec2& max);
    void updateScrolledOfNavigator(engine::ScrollView* view);

    ScrollNavigator* getScrollNavigator() const { return _scrollNavigator.get(); }
    // The list's scroll view once the content is set up, or null.
    engine::ScrollView* getScrollView() const { return _scrollView; }

    std::string getDumpClassName() const override { return "MBRewardDialog"; }

private:
    // Whether the touch lies on the window frame, in the frame's parent's space.
    bool isOnWindow(const engine::Touch* touch) const;
    // The action chosen, the page's callback, then one close unless the callback closed already.
    void selectAndClose(int action);

    engine::RefPtr<engine::Scale9Sprite> _windowScaleSprite;
    engine::RefPtr<engine::Node> _upperNode;
    engine::RefPtr<engine::Node> _lowerNode;
    engine::RefPtr<engine::Node> _contentNode;
    engine::RefPtr<ScrollNavigator> _scrollNavigator;
    // Owned by the content node.
    engine::ScrollView* _scrollView = nullptr;
    ManyBattleDataSource* _dataSource = nullptr;
    CloseCallback _closeCallback;
    int _selectAction = kSelectNone;
    bool _contentBuilt = false;
};
