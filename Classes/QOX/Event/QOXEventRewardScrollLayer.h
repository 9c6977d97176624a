#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "QOX/Common/QOXIncentiveNode.h"
#include "QOX/Event/QOXEventPointRewardNode.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"

#include <string>
#include <vector>

class QOXEventRewardScrollLayerObserver;

namespace engine {
class NodeLoader;
}

// The scrolled contents of the event reward page: the top block of its layout (the header picture
// as a button, the featured units and equipment, the term in its frame), then, downwards from the
// top block's foot, the framed info text and under it the reward rows. It reports the height of
// all that so the page can size its scroll view. The point, box and ranking pages' screens derive
// from it and add their own members.
class QOXEventRewardScrollLayer : public CCBCustomLayer,
                                  public engine::MemberVariableAssigner,
                                  public engine::SelectorResolver {
public:
    static constexpr const char* kLoaderName = "QOXEventRewardScrollLayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/event/QOXEventRewardScrollLayer.ccbi";
    // Each reward row stands this much lower than the one before.
    static constexpr float kRewardRowPitch = 160.0f;
    // The gap left under the framed info text.
    static constexpr float kInfoTextGap = 10.0f;

    ENGINE_CREATE_FUNC(QOXEventRewardScrollLayer)

    QOXEventRewardScrollLayer() = default;
    ~QOXEventRewardScrollLayer() override;

    // The layer read from its layout file with its own and the featured scroll's loaders; null
    // (with a log line) when the file does not build or its root is another class.
    static QOXEventRewardScrollLayer* createFromCcbi();

    // "TopContainerNode", "InfoTextNode", "RewardListNode", "IncentiveNode", "TermSprite", "Term"
    // and "HeaderButton"; a node of the wrong kind is logged and leaves the member empty. The
    // variants bind these first, then their own.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // Resolves nothing.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "actionOfBackButton", for the layer itself only.
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // The header picture as the button's background in every state; a path that is empty, refused
    // or found nowhere, or a picture that does not load, leaves the one shown.
    virtual void updateHeader(const std::string& path);
    // The featured pages; call it once the layer is on the stage.
    virtual void updateIncentive(const std::vector<QOXIncentiveNode::Config>& incentives);
    // The framed info text at the top block's foot; none (and no gap) for an empty text.
    virtual void updateInfoText(const std::string& text);
    // A non-empty text goes into the term label; the term's frame shows exactly for one. An empty
    // text keeps the label's text.
    virtual void updateTerm(const std::string& text);
    // One row per entry, stacked downwards from under the info text.
    virtual void updateRewardList(const std::vector<QOXEventPointRewardNode::Config>& rows);
    // The layer's width by the footer's height, the top block, the info text and the rows.
    virtual engine::Size getContainerSize() const;

    // Not retained: the page owns this layer.
    virtual QOXEventRewardScrollLayerObserver* getObserver() const { return _observer; }
    void setObserver(QOXEventRewardScrollLayerObserver* observer) { _observer = observer; }
    // Passed on to the observer; nothing without one.
    virtual void actionOfBackButton(engine::Ref* sender, engine::Control::EventType event);

    virtual engine::Node* getTopContainerNode() const { return _topContainerNode.get(); }
    virtual engine::Node* getInfoTextNode() const { return _infoTextNode.get(); }
    virtual engine::Node* getRewardListNode() const { return _rewardListNode.get(); }
    virtual QOXIncentiveNode* getIncentiveNode() const { return _incentiveNode.get(); }
    virtual engine::Sprite* getTermSprite() const { return _termSprite.get(); }
    virtual engine::Label* getTerm() const { return _term.get(); }
    virtual engine::ControlButton* getHeaderButton() const { return _headerButton.get(); }

    float getInfoTextHeight() const { return _infoTextHeight; }
    float getRewardListHeight() const { return _rewardListHeight; }

    std::string getDumpClassName() const override { return "QOXEventRewardScrollLayer"; }

protected:
    // The variants' own row lists set the height their rows take.
    void setRewardListHeight(float height) { _rewardListHeight = height; }
    // Empties the row holder, puts it back at its place and forgets the rows' height; the holder,
    // or null when the layout has none.
    engine::Node* clearRewardList();
    // The row added to the holder, hanging by its top middle y below the holder's origin.
    static void hangRewardRow(engine::Node* holder, engine::Node* row, float y);

    // A screen's layout read with its own loader under its class name plus the featured scroll's,
    // no owner and the window size; null when the file does not build (logged) or its root is
    // another class than Layer (logged under the loader name).
    template <class Layer>
    static Layer* readLayout(const char* file, const char* loaderName, engine::NodeLoader* loader)
    {
        CCBCustomLayer* root = readLayoutRoot(file, loaderName, loader);
        auto* layer = dynamic_cast<Layer*>(root);
        if (root != nullptr && layer == nullptr) {
            logForeignRoot(file, loaderName);
        }
        return layer;
    }

private:
    static CCBCustomLayer* readLayoutRoot(const char* file, const char* loaderName, engine::NodeLoader* loader);
    static void logForeignRoot(const char* file, const char* loaderName);

    QOXEventRewardScrollLayerObserver* _observer = nullptr;
    engine::RefPtr<engine::Node> _topContainerNode;
    engine::RefPtr<engine::Node> _infoTextNode;
    engine::RefPtr<engine::Node> _rewardListNode;
    engine::RefPtr<QOXIncentiveNode> _incentiveNode;
    engine::RefPtr<engine::Sprite> _termSprite;
    engine::RefPtr<engine::Label> _term;
    engine::RefPtr<engine::ControlButton> _headerButton;
    float _infoTextHeight = 0.0f;
    float _rewardListHeight = 0.0f;
};
