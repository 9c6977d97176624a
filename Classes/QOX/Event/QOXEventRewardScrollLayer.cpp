/*
 * Fills the scrolled reward screen section by section and keeps the heights from which the page
 * sizes its scroll view. The members are bound by name through onAssignMember, and the update
 * methods write into those that were bound. updateInfoText has to run before updateRewardList,
 * because the rows are placed by the height it stores in _infoTextHeight. getContainerSize adds
 * that height and _rewardListHeight to the fixed parts, so its result is current only after both
 * updates. A tap on the back control travels the other way, through actionOfBackButton to the
 * observer.
 */
#include "QOX/Event/QOXEventRewardScrollLayer.h"

#include "Core/Layout/MemberBinding.h"
#include "QOX/Common/QOXIncentiveNodeLoader.h"
#include "QOX/Common/QOXInfoTextNode.h"
#include "QOX/Common/QOXScrollPageParts.h"
#include "QOX/Event/QOXEventRewardScrollLayerLoader.h"
#include "QOX/Event/QOXEventRewardScrollLayerObserver.h"
#include "QOX/PageMenu/QOXBaseScene.h"

#include "engine/platform/Log.h"

#include <map>

namespace {

constexpr const char* kTag = "QOXEventRewardScrollLayer";

} // namespace

QOXEventRewardScrollLayer::~QOXEventRewardScrollLayer()
{
    _observer = nullptr;
}

// The part of readLayout that does not depend on the wanted class: it returns the root as the
// common base, and the template casts it. Both loaders are needed because the featured scroll
// inside the file has a class of its own. A missing loader gives null, which readLayout passes on
// without the foreign root message.
CCBCustomLayer* QOXEventRewardScrollLayer::readLayoutRoot(const char* file, const char* loaderName,
                                                          engine::NodeLoader* loader)
{
    QOXIncentiveNodeLoader* incentiveLoader = QOXIncentiveNodeLoader::create();
    if (loader == nullptr || incentiveLoader == nullptr) {
        return nullptr;
    }
    return CCBCustomLayer::createFromCcbi(file, {{loaderName, loader}, {QOXIncentiveNode::kLoaderName, incentiveLoader}},
                                          nullptr, engine::Size(0.0f, 0.0f));
}

void QOXEventRewardScrollLayer::logForeignRoot(const char* file, const char* loaderName)
{
    engine::Log::error(kTag, std::string("the root of ") + file + " is not a " + loaderName);
}

QOXEventRewardScrollLayer* QOXEventRewardScrollLayer::createFromCcbi()
{
    return readLayout<QOXEventRewardScrollLayer>(kLayoutFile, kLoaderName, QOXEventRewardScrollLayerLoader::create());
}

bool QOXEventRewardScrollLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // Each map holds the addresses of fields of one node type, so a new member belongs in the map
    // of its own type.
    return MemberBinding::bindListed(
        memberName, node, kTag,
        std::map<std::string, engine::RefPtr<engine::Node>*>{{"TopContainerNode", &_topContainerNode},
                                                             {"InfoTextNode", &_infoTextNode},
                                                             {"RewardListNode", &_rewardListNode}},
        std::map<std::string, engine::RefPtr<QOXIncentiveNode>*>{{"IncentiveNode", &_incentiveNode}},
        std::map<std::string, engine::RefPtr<engine::Sprite>*>{{"TermSprite", &_termSprite}},
        std::map<std::string, engine::RefPtr<engine::Label>*>{{"Term", &_term}},
        std::map<std::string, engine::RefPtr<engine::ControlButton>*>{{"HeaderButton", &_headerButton}});
}

engine::MenuItemHandler QOXEventRewardScrollLayer::onResolveMenuItemSelector(engine::Ref* /*target*/,
                                                                             const std::string& /*selectorName*/)
{
    return {};
}

engine::ControlHandler QOXEventRewardScrollLayer::onResolveControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName)
{
    if (target == this && selectorName == "actionOfBackButton") {
        // The handler captures a plain pointer to this layer, so it may be called only while the
        // layer lives.
        return [this](engine::Ref* sender, int event) {
            actionOfBackButton(sender, static_cast<engine::Control::EventType>(event));
        };
    }
    return {};
}

void QOXEventRewardScrollLayer::actionOfBackButton(engine::Ref* /*sender*/, engine::Control::EventType /*event*/)
{
    if (_observer != nullptr) {
        _observer->selectedBackButton(this);
    }
}

void QOXEventRewardScrollLayer::updateHeader(const std::string& path)
{
    QOXScrollPageParts::setHeaderPicture(_headerButton.get(), path, kTag);
}

void QOXEventRewardScrollLayer::updateIncentive(const std::vector<QOXIncentiveNode::Config>& incentives)
{
    if (_incentiveNode) {
        _incentiveNode->update(incentives);
    }
}

void QOXEventRewardScrollLayer::updateInfoText(const std::string& text)
{
    // Reset first, so that a call that yields no frame does not keep the height of an earlier text
    // and push the rows down. A frame 90 high gives 90 + 10 = 100.
    _infoTextHeight = 0.0f;
    if (QOXInfoTextNode* frame = QOXScrollPageParts::fillInfoText(_infoTextNode.get(), text)) {
        _infoTextHeight = frame->getContentSize().height + kInfoTextGap;
    }
}

void QOXEventRewardScrollLayer::updateTerm(const std::string& text)
{
    if (_term && !text.empty()) {
        _term->setString(text);
    }
    if (_termSprite) {
        _termSprite->setVisible(!text.empty());
    }
}

void QOXEventRewardScrollLayer::updateRewardList(const std::vector<QOXEventPointRewardNode::Config>& rows)
{
    // The clearing stands first in the test on purpose: an empty list still removes the old rows
    // and sets their height to 0. With the operands swapped, the earlier rows would stay.
    if (clearRewardList() == nullptr || rows.empty()) {
        return;
    }
    float y = 0.0f;
    for (const QOXEventPointRewardNode::Config& config : rows) {
        QOXEventPointRewardNode* row = QOXEventPointRewardNode::createFromCcbi();
        if (row != nullptr) {
            hangRewardRow(_rewardListNode.get(), row, y);
            row->update(config);
        }
        // A row that does not build leaves its place empty, so the others keep their places.
        y -= kRewardRowPitch;
    }
    // Counts the entries, not the rows that were built, to match the places handed out above.
    // Three entries stand at 0, -160 and -320 and take 480, even if one of them did not build.
    _rewardListHeight = kRewardRowPitch * static_cast<float>(rows.size());
    // The rows start right below the info text.
    _rewardListNode->setPositionY(-_infoTextHeight);
}

engine::Node* QOXEventRewardScrollLayer::clearRewardList()
{
    _rewardListHeight = 0.0f;
    if (!_rewardListNode) {
        return nullptr;
    }
    // Undoes the shift below the info text that an earlier fill left on the holder, so a caller
    // that adds its own rows starts from a known origin.
    _rewardListNode->setPosition(engine::Vec2::ZERO);
    _rewardListNode->removeAllChildren();
    return _rewardListNode.get();
}

// With the anchor at the top middle, y is the row's upper edge and x = 0 centres it on the
// holder's origin. The second row of a list thus begins at -160.
void QOXEventRewardScrollLayer::hangRewardRow(engine::Node* holder, engine::Node* row, float y)
{
    holder->addChild(row);
    row->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    row->setPosition(engine::Vec2(0.0f, y));
}

// A top block that is not bound counts as 0. For example, a footer of 100, a top block of 500, an
// info text height of 100 and two rows give 100 + 500 + 100 + 320 = 1020.
engine::Size QOXEventRewardScrollLayer::getContainerSize() const
{
    const float footer = QOXBaseScene::getFooterLayerRect().size.height;
    const float top = _topContainerNode ? _topContainerNode->getContentSize().height : 0.0f;
    return engine::Size(getContentSize().width, footer + top + _infoTextHeight + _rewardListHeight);
}
