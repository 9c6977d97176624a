#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Core/Widget/KWScrollView.h"
#include "ManyBattle/MBConfContainerLayerObserver.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/text/Label.h"

#include <optional>
#include <string>

class MBConfContainerLayer;
class MBConfUILayerObserver;
class ManyBattleDataSource;

// A floor's confirmation on the tower page: the floor's name over a vertical scroll view of its
// content (the boss, reward, party, stamina and buttons). Everything the content hears goes on to
// the observer, with this layer where the observer takes one.
class MBConfUILayer : public CCBCustomLayer,
                      public MBConfContainerLayerObserver,
                      public engine::MemberVariableAssigner,
                      public engine::SelectorResolver {
public:
    static constexpr const char* kLoaderName = "MBConfUILayer";
    static constexpr const char* kLayoutFile = "ccbi/manyBattle/MBConfUILayer.ccbi";
    // The scroll view reaches this much into the footer's top edge.
    static constexpr float kViewExtraHeight = 10.0f;
    // A content shorter than the view moves its lower block down by the spare height, at most this.
    static constexpr float kMaxBottomContentMove = 140.0f;

    ENGINE_CREATE_FUNC(MBConfUILayer)

    MBConfUILayer() = default;
    ~MBConfUILayer() override;

    // The confirmation read from its layout file (its content included); null (with a log line)
    // without the file or when its root is of another class.
    static MBConfUILayer* createFromCcbi();

    bool init() override;
    // The content's observer becomes this layer; the scroll view takes the space above the footer.
    void onEnter() override;

    // The selected floor's name in the title, the content filled, and the content at its top;
    // null does nothing.
    using engine::Node::update;
    void update(ManyBattleDataSource* dataSource);
    // The scroll view's content, when it is the confirmation's content.
    MBConfContainerLayer* getContainerLayer() const;
    // The content's top edge at the view's top, at once.
    void scrollToTop();
    void setupScrollView();

    void onSelectBack() override;
    void onSelectBattle() override;
    void onSelectDeck() override;
    void onSelectUnitRanking() override;
    void tappedDeckSelectionNumber(int number) override;
    void longTappedDeckSelectionNumber(int number) override;

    void actionOfBackButton(engine::Ref* sender);

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // Not retained.
    virtual MBConfUILayerObserver* getObserver() const { return _observer; }
    virtual void setObserver(MBConfUILayerObserver* observer) { _observer = observer; }
    virtual engine::Label* getTitleLabel() const { return _titleLabel.get(); }
    virtual KWScrollView* getMainScrollView() const { return _mainScrollView.get(); }

    std::string getDumpClassName() const override { return "MBConfUILayer"; }

private:
    MBConfUILayerObserver* _observer = nullptr;
    engine::RefPtr<engine::Label> _titleLabel;
    engine::RefPtr<KWScrollView> _mainScrollView;
    std::optional<float> _bottomContentBaseY;
};
