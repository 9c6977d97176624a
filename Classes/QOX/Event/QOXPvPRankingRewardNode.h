#pragma once

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"

#include <string>
#include <vector>

class QOXPvPRankingRewardNodeObserver;

// One ranking band of the PvP ranking reward page: its reward icons spread evenly across the icon
// holder, the ranking and its description, and a button leading to the ranking when the band has
// one. The row only shows and reports its button; the page follows the ranking's address.
class QOXPvPRankingRewardNode : public engine::Node,
                                public engine::MemberVariableAssigner,
                                public engine::SelectorResolver {
public:
    // One ranking row as the page document gives it.
    struct Config {
        std::string rankingText;
        std::string rankingUrl;
        std::string desc;
        std::vector<std::string> iconPaths;
    };

    static constexpr const char* kLoaderName = "QOXPvPRankingRewardNode";
    static constexpr const char* kLayoutFile = "ccbi/qox/event/QOXPvPRankingRewardNode.ccbi";
    // Each reward icon fills a square of this side, whatever its own proportions.
    static constexpr float kIconSide = 110.0f;

    ENGINE_CREATE_FUNC(QOXPvPRankingRewardNode)

    QOXPvPRankingRewardNode() = default;
    ~QOXPvPRankingRewardNode() override;

    // The row read from its layout file; null (with a log line) when the file does not build it.
    static QOXPvPRankingRewardNode* createFromCcbi();

    bool init() override;

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // Resolves nothing.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "actionOfRankingButton".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    virtual QOXPvPRankingRewardNodeObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXPvPRankingRewardNodeObserver* observer) { _observer = observer; }
    virtual engine::Node* getRewardNode() const { return _rewardNode.get(); }
    virtual void setRewardNode(engine::Node* node) { _rewardNode = node; }
    virtual engine::Label* getRanking() const { return _ranking.get(); }
    virtual void setRanking(engine::Label* label) { _ranking = label; }
    virtual engine::Label* getDesc() const { return _desc.get(); }
    virtual void setDesc(engine::Label* label) { _desc = label; }
    virtual engine::ControlButton* getRankingButton() const { return _rankingButton.get(); }
    virtual void setRankingButton(engine::ControlButton* button) { _rankingButton = button; }

    using engine::Node::update;
    // The icons in place of those shown (a picture that does not load is left out and takes no
    // place), both labels with their texts even when empty, and the button shown only with a URL.
    // Without all four members (a layout that lacks one) nothing changes.
    void update(const Config& config);

    // Passed on to the observer; nothing without one.
    void actionOfRankingButton(engine::Ref* sender, engine::Control::EventType event);

    std::string getDumpClassName() const override { return "QOXPvPRankingRewardNode"; }

private:
    void updateRewardIcons(const std::vector<std::string>& paths);

    QOXPvPRankingRewardNodeObserver* _observer = nullptr;
    engine::RefPtr<engine::Node> _rewardNode;
    engine::RefPtr<engine::Label> _ranking;
    engine::RefPtr<engine::Label> _desc;
    engine::RefPtr<engine::ControlButton> _rankingButton;
};
