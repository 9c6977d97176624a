#pragma once

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <string>

// One reward row of the event reward pages: the reward's icon, a mark once it is earned and three
// lines of marked-up text. The row only shows; its scroll layer stacks the rows.
class QOXEventPointRewardNode : public engine::Node,
                                public engine::MemberVariableAssigner,
                                public engine::SelectorResolver {
public:
    // One row as the page document gives it.
    struct Config {
        std::string iconPath;
        std::string topText;
        std::string middleText;
        std::string bottomText;
        bool complete = false;
    };

    static constexpr const char* kLoaderName = "QOXEventPointRewardNode";
    static constexpr const char* kLayoutFile = "ccbi/qox/event/QOXEventPointRewardNode.ccbi";
    // The icon fills a square of this side, whatever its own proportions.
    static constexpr float kIconSide = 110.0f;

    ENGINE_CREATE_FUNC(QOXEventPointRewardNode)

    QOXEventPointRewardNode() = default;
    ~QOXEventPointRewardNode() override;

    // The row read from its layout file; null (with a log line) when the file does not build it.
    static QOXEventPointRewardNode* createFromCcbi();

    bool init() override;

    // "Icon", "Complete" (sprites), "TopTextNode", "MiddleTextNode" and "BottomTextNode".
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // Resolves nothing.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // Resolves nothing.
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    virtual engine::Sprite* getIcon() const { return _icon.get(); }
    virtual void setIcon(engine::Sprite* sprite) { _icon = sprite; }
    virtual engine::Sprite* getComplete() const { return _complete.get(); }
    virtual void setComplete(engine::Sprite* sprite) { _complete = sprite; }
    virtual engine::Node* getTopTextNode() const { return _topTextNode.get(); }
    virtual void setTopTextNode(engine::Node* node) { _topTextNode = node; }
    virtual engine::Node* getMiddleTextNode() const { return _middleTextNode.get(); }
    virtual void setMiddleTextNode(engine::Node* node) { _middleTextNode = node; }
    virtual engine::Node* getBottomTextNode() const { return _bottomTextNode.get(); }
    virtual void setBottomTextNode(engine::Node* node) { _bottomTextNode = node; }

    using engine::Node::update;
    // The icon, the mark and the three texts, in this order.
    void update(const Config& config);
    // The picture squeezed into the icon square; an empty, refused or unloadable path keeps the
    // icon shown.
    void updateIcon(const std::string& path);
    // The mark shown exactly for an earned reward.
    void updateComplete(bool complete);
    // Each holder shows its text as one line hanging at its origin; an empty text leaves it empty.
    void updateTexts(const std::string& top, const std::string& middle, const std::string& bottom);

    std::string getDumpClassName() const override { return "QOXEventPointRewardNode"; }

private:
    engine::RefPtr<engine::Sprite> _icon;
    engine::RefPtr<engine::Sprite> _complete;
    engine::RefPtr<engine::Node> _topTextNode;
    engine::RefPtr<engine::Node> _middleTextNode;
    engine::RefPtr<engine::Node> _bottomTextNode;
};
