#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "QOX/Common/QOXIncentiveNode.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Node.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"

#include <string>
#include <utility>
#include <vector>

class QOXGachaDetailScrollLayerObserver;

// The scrolled contents of the gacha detail page: the top block of its layout (the header picture
// as a button and the featured units and equipment), then, downwards from the top block's foot, the
// lists of added units, one block per rarity, and under them the framed description. It reports the
// height of all that so the page can size its scroll view.
class QOXGachaDetailScrollLayer : public CCBCustomLayer,
                                  public engine::MemberVariableAssigner,
                                  public engine::SelectorResolver {
public:
    static constexpr const char* kLoaderName = "QOXGachaDetailScrollLayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/gacha/QOXGachaDetailScrollLayer.ccbi";
    // Room kept above the top block in the contents height.
    static constexpr float kTopMargin = 130.0f;
    // The gap under each added-unit block.
    static constexpr float kAddListGap = 20.0f;

    ENGINE_CREATE_FUNC(QOXGachaDetailScrollLayer)

    QOXGachaDetailScrollLayer() = default;
    ~QOXGachaDetailScrollLayer() override;

    // The layer read from its layout file with its own and the featured scroll's loaders; null
    // (with a log line) when the file does not build or its root is another class.
    static QOXGachaDetailScrollLayer* createFromCcbi();

    // "TopContainerNode", "UnitAddListNode", "InfoTextNode", "IncentiveNode" and "HeaderButton";
    // a node of the wrong kind is logged and leaves the member empty.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // Resolves nothing.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "actionOfBackButton".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // Not retained: the page owns this layer.
    virtual QOXGachaDetailScrollLayerObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXGachaDetailScrollLayerObserver* observer) { _observer = observer; }
    virtual engine::Node* getTopContainerNode() const { return _topContainerNode.get(); }
    virtual engine::Node* getUnitAddListsNode() const { return _unitAddListNode.get(); }
    virtual engine::Node* getInfoTextNode() const { return _infoTextNode.get(); }
    virtual QOXIncentiveNode* getIncentiveNode() const { return _incentiveNode.get(); }
    virtual engine::ControlButton* getHeaderButton() const { return _headerButton.get(); }

    // The header picture as the button's background in every state; a path that is empty, refused
    // or found nowhere, or a picture that does not load, leaves the one shown.
    void updateHeader(const std::string& path);
    // The featured pages; call it once the layer is on the stage.
    void updateIncentive(const std::vector<QOXIncentiveNode::Config>& incentives);
    // One added-unit block per rarity, stacked downwards with a gap under each.
    void updateAddlist(const std::vector<std::pair<int, std::vector<int>>>& lists);
    // The framed description right under the added-unit blocks; none for an empty text.
    void updateInfoText(const std::string& text);
    // The layer's width by the top margin, the top block, the added-unit blocks and the description.
    engine::Size getContainerSize() const;

    float getAddListHeight() const { return _addListHeight; }
    float getInfoTextHeight() const { return _infoTextHeight; }

    void actionOfBackButton(engine::Ref* sender, engine::Control::EventType event);

    std::string getDumpClassName() const override { return "QOXGachaDetailScrollLayer"; }

private:
    QOXGachaDetailScrollLayerObserver* _observer = nullptr;
    engine::RefPtr<engine::Node> _topContainerNode;
    engine::RefPtr<engine::Node> _unitAddListNode;
    engine::RefPtr<engine::Node> _infoTextNode;
    engine::RefPtr<QOXIncentiveNode> _incentiveNode;
    engine::RefPtr<engine::ControlButton> _headerButton;
    float _addListHeight = 0.0f;
    float _infoTextHeight = 0.0f;
};
