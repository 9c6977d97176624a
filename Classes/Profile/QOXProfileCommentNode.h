#pragma once

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"

#include <string>

class QOXProfileCommentNodeObserver;

namespace engine {
class AnimationManager;
} // namespace engine

// The comment balloon of a profile. Its two buttons only tell the observer (the page keeps the
// player's choice); the page then folds or unfolds the balloon, and a fold or unfold asked for
// while one of its timelines still runs is dropped, so the balloon never jumps mid-move.
class QOXProfileCommentNode : public engine::Node,
                              public engine::MemberVariableAssigner,
                              public engine::SelectorResolver {
public:
    static constexpr const char* kLoaderName = "QOXProfileCommentNode";
    static constexpr const char* kLayoutFile = "ccbi/qox/profile/QOXProfileCommentNode.ccbi";
    static constexpr const char* kHideTimeline = "hide";
    static constexpr const char* kAppearTimeline = "appear";
    static constexpr const char* kHidingTimeline = "hiding";

    ENGINE_CREATE_FUNC(QOXProfileCommentNode)

    QOXProfileCommentNode() = default;
    ~QOXProfileCommentNode() override;

    // The node read from its own layout file; null (with a log line) when it does not build.
    static QOXProfileCommentNode* createFromCcbi();

    bool init() override;

    // "Text".
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // None.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "actionOfHideButton" and "actionOfAppearButton".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    void actionOfHideButton(engine::Ref* sender, engine::Control::EventType event);
    void actionOfAppearButton(engine::Ref* sender, engine::Control::EventType event);

    using engine::Node::update;
    // The comment on the text label.
    void update(const std::string& text);
    // The animated fold and unfold, each only while no timeline of the node runs.
    void hide();
    void appear();
    // The folded state at once, whatever runs.
    void hiding();
    bool isRunningAnimation() const;

    // Not retained.
    virtual QOXProfileCommentNodeObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXProfileCommentNodeObserver* observer) { _observer = observer; }
    virtual engine::Label* getText() const { return _text.get(); }
    // The manager of the node's own layout document; null for a node not read from one.
    virtual engine::AnimationManager* getCCBAnimationManager() const;

    std::string getDumpClassName() const override { return "QOXProfileCommentNode"; }

private:
    void run(const char* timeline);

    QOXProfileCommentNodeObserver* _observer = nullptr;
    engine::RefPtr<engine::Label> _text;
};
