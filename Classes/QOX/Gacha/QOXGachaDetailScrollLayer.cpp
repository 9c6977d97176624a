/*
 * Lays out the gacha detail contents and reports the back control. The layout file supplies the
 * holders through onAssignMember, and the update methods fill them; a part whose holder is missing
 * is skipped. updateAddlist and updateInfoText each record the height they take up, and
 * getContainerSize adds these to the top part. The description hangs below the added units, so
 * updateAddlist has to run before updateInfoText, and both before the size is read.
 */
#include "QOX/Gacha/QOXGachaDetailScrollLayer.h"

#include "Core/Layout/MemberBinding.h"
#include "QOX/Common/QOXIncentiveNodeLoader.h"
#include "QOX/Common/QOXInfoTextNode.h"
#include "QOX/Common/QOXScrollPageParts.h"
#include "QOX/Common/QOXUnitAddListNode.h"
#include "QOX/Gacha/QOXGachaDetailScrollLayerLoader.h"
#include "QOX/Gacha/QOXGachaDetailScrollLayerObserver.h"

#include "engine/platform/Log.h"

#include <map>

namespace {

constexpr const char* kTag = "QOXGachaDetailScrollLayer";

} // namespace

QOXGachaDetailScrollLayer::~QOXGachaDetailScrollLayer()
{
    _observer = nullptr;
}

QOXGachaDetailScrollLayer* QOXGachaDetailScrollLayer::createFromCcbi()
{
    QOXGachaDetailScrollLayerLoader* loader = QOXGachaDetailScrollLayerLoader::create();
    QOXIncentiveNodeLoader* incentiveLoader = QOXIncentiveNodeLoader::create();
    // The layout needs both loaders, one for the root and one for the incentive node inside it, so
    // nothing is read unless both exist.
    if (loader == nullptr || incentiveLoader == nullptr) {
        return nullptr;
    }
    CCBCustomLayer* root = CCBCustomLayer::createFromCcbi(
        kLayoutFile, {{kLoaderName, loader}, {QOXIncentiveNode::kLoaderName, incentiveLoader}}, nullptr,
        engine::Size(0.0f, 0.0f));
    auto* layer = dynamic_cast<QOXGachaDetailScrollLayer*>(root);
    // A root of another class is logged here and gives null; a file that gives no root at all
    // returns null without a line from this method.
    if (root != nullptr && layer == nullptr) {
        engine::Log::error(kTag, std::string("the root of ") + kLayoutFile + " is not the gacha detail screen");
    }
    return layer;
}

bool QOXGachaDetailScrollLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // Members meant for another target are refused, so that only this layer's own names are bound.
    if (target != this) {
        return false;
    }
    // The maps are split by node type, since each name is bound to a pointer of the type its
    // member has.
    return MemberBinding::bindListed(
        memberName, node, kTag,
        std::map<std::string, engine::RefPtr<engine::Node>*>{{"TopContainerNode", &_topContainerNode},
                                                             {"UnitAddListNode", &_unitAddListNode},
                                                             {"InfoTextNode", &_infoTextNode}},
        std::map<std::string, engine::RefPtr<QOXIncentiveNode>*>{{"IncentiveNode", &_incentiveNode}},
        std::map<std::string, engine::RefPtr<engine::ControlButton>*>{{"HeaderButton", &_headerButton}});
}

engine::MenuItemHandler QOXGachaDetailScrollLayer::onResolveMenuItemSelector(engine::Ref* /*target*/,
                                                                             const std::string& /*selectorName*/)
{
    return {};
}

engine::ControlHandler QOXGachaDetailScrollLayer::onResolveControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName)
{
    if (target == this && selectorName == "actionOfBackButton") {
        // The handler receives the event as a plain int and turns it back into the enum. It
        // captures this without retaining it, so it must not be called after the layer is gone.
        return [this](engine::Ref* sender, int event) {
            actionOfBackButton(sender, static_cast<engine::Control::EventType>(event));
        };
    }
    return {};
}

void QOXGachaDetailScrollLayer::actionOfBackButton(engine::Ref* /*sender*/, engine::Control::EventType /*event*/)
{
    if (_observer != nullptr) {
        _observer->selectedBackButton(this);
    }
}

void QOXGachaDetailScrollLayer::updateHeader(const std::string& path)
{
    QOXScrollPageParts::setHeaderPicture(_headerButton.get(), path, kTag);
}

void QOXGachaDetailScrollLayer::updateIncentive(const std::vector<QOXIncentiveNode::Config>& incentives)
{
    if (_incentiveNode) {
        _incentiveNode->update(incentives);
    }
}

void QOXGachaDetailScrollLayer::updateAddlist(const std::vector<std::pair<int, std::vector<int>>>& lists)
{
    // Reset before the check, so that without a holder the description moves up to 0 and no height
    // is counted.
    _addListHeight = 0.0f;
    if (!_unitAddListNode) {
        return;
    }
    _unitAddListNode->removeAllChildren();
    float y = 0.0f;
    for (const auto& [rarity, unitIds] : lists) {
        QOXUnitAddListNode* block = QOXUnitAddListNode::createFromCcbi();
        if (block == nullptr) {
            // A block that does not build takes no place: y stays where it was for the next one.
            continue;
        }
        _unitAddListNode->addChild(block);
        // Filled before its height is read below, so any change of size that update makes to the
        // background is counted.
        block->update(unitIds, rarity);
        block->setPosition(engine::Vec2(0.0f, y));
        // The background's height stands for the block's; without a background only the gap
        // separates it from the next.
        const float height = block->getBg() != nullptr ? block->getBg()->getContentSize().height : 0.0f;
        y -= height + kAddListGap;
    }
    // The gap after the last block is included: blocks of 300 and 200 stand at 0 and -(300 + gap),
    // and the height is 500 plus two gaps. That keeps the description clear of the last block.
    _addListHeight = -y;
}

void QOXGachaDetailScrollLayer::updateInfoText(const std::string& text)
{
    // Stays 0 when no frame comes back, so the contents do not keep the space of an earlier text.
    _infoTextHeight = 0.0f;
    QOXInfoTextNode* frame = QOXScrollPageParts::fillInfoText(_infoTextNode.get(), text);
    if (frame == nullptr) {
        return;
    }
    // An added list 520 high puts the description at -520, right under it. Calling updateAddlist
    // later does not move it again.
    _infoTextNode->setPositionY(-_addListHeight);
    _infoTextHeight = frame->getContentSize().height;
}

engine::Size QOXGachaDetailScrollLayer::getContainerSize() const
{
    const float top = _topContainerNode ? _topContainerNode->getContentSize().height : 0.0f;
    // With a top part of 400, an added list of 520 and a description of 180, the height is 1100
    // plus the top margin. The incentive node has no term of its own.
    return engine::Size(getContentSize().width, kTopMargin + top + _addListHeight + _infoTextHeight);
}
