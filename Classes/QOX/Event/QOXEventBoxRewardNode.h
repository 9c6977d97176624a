#pragma once

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Node.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"

#include <string>

class QOXEventBoxRewardNodeObserver;

// One box of the event box reward page: three lines of marked-up text, a button showing the box's
// picture (a tap asks what the box holds) and the button that opens the box. The row only shows
// and reports; its scroll layer numbers it with the node tag and the page acts on its buttons.
class QOXEventBoxRewardNode : public engine::Node,
                              public engine::MemberVariableAssigner,
                              public engine::SelectorResolver {
public:
    // One box row as the page document gives it.
    struct Config {
        std::string iconPath;
        std::string topText;
        std::string middleText;
        std::string bottomText;
        std::string buttonText;
        bool iconEnabled = false;
        bool openEnabled = false;
    };

    static constexpr const char* kLoaderName = "QOXEventBoxRewardNode";
    static constexpr const char* kLayoutFile = "ccbi/qox/event/QOXEventBoxRewardNode.ccbi";
    // The box picture fills a square of this side, whatever its own proportions.
    static constexpr float kIconSide = 110.0f;

    ENGINE_CREATE_FUNC(QOXEventBoxRewardNode)

    QOXEventBoxRewardNode() = default;
    ~QOXEventBoxRewardNode() override;

    // The row read from its layout file; null (with a log line) when the file does not build it.
    static QOXEventBoxRewardNode* createFromCcbi();

    bool init() override;

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // Resolves nothing.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "actionOfIconButton" and "actionOfOpenButton".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    virtual QOXEventBoxRewardNodeObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXEventBoxRewardNodeObserver* observer) { _observer = observer; }
    virtual engine::Node* getTopTextNode() const { return _topTextNode.get(); }
    virtual void setTopTextNode(engine::Node* node) { _topTextNode = node; }
    virtual engine::Node* getMiddleTextNode() const { return _middleTextNode.get(); }
    virtual void setMiddleTextNode(engine::Node* node) { _middleTextNode = node; }
    virtual engine::Node* getBottomTextNode() const { return _bottomTextNode.get(); }
    virtual void setBottomTextNode(engine::Node* node) { _bottomTextNode = node; }
    virtual engine::ControlButton* getIconButton() const { return _iconButton.get(); }
    virtual void setIconButton(engine::ControlButton* button) { _iconButton = button; }
    virtual engine::ControlButton* getOpenButton() const { return _openButton.get(); }
    virtual void setOpenButton(engine::ControlButton* button) { _openButton = button; }

    using engine::Node::update;
    // The texts, the picture and the two buttons' states of the box. An empty text leaves its line
    // empty; an empty or unusable picture path keeps the picture shown; an empty button text keeps
    // the layout's title.
    void update(const Config& config);

    // Passed on to the observer; nothing without one.
    void actionOfIconButton(engine::Ref* sender, engine::Control::EventType event);
    void actionOfOpenButton(engine::Ref* sender, engine::Control::EventType event);

    std::string getDumpClassName() const override { return "QOXEventBoxRewardNode"; }

private:
    void updateIconButton(const Config& config);
    void updateOpenButton(const Config& config);

    QOXEventBoxRewardNodeObserver* _observer = nullptr;
    engine::RefPtr<engine::Node> _topTextNode;
    engine::RefPtr<engine::Node> _middleTextNode;
    engine::RefPtr<engine::Node> _bottomTextNode;
    engine::RefPtr<engine::ControlButton> _iconButton;
    engine::RefPtr<engine::ControlButton> _openButton;
};
