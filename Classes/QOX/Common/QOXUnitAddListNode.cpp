/*
 * Fills one block of unit icons for a single rarity. The layout reader creates the node,
 * onAssignMember takes over its named children, and update then sets the heading and the icons
 * independently, each step skipping a child that was not bound. Sizing comes last, after every
 * icon has been placed, so the block's height matches its list only after a complete fill.
 */
#include "QOX/Common/QOXUnitAddListNode.h"

#include "Core/Layout/LayoutFileReader.h"
#include "Core/Layout/MemberBinding.h"
#include "QOX/Common/QOXUnitAddListNodeLoader.h"
#include "Resource/ResourcesManager.h"

#include "engine/platform/Log.h"

namespace {

constexpr const char* kTag = "QOXUnitAddListNode";

} // namespace

QOXUnitAddListNode* QOXUnitAddListNode::createFromCcbi()
{
    return LayoutFileReader::readAs<QOXUnitAddListNode>(kLayoutFile, kLoaderName, QOXUnitAddListNodeLoader::create(),
                                                        kTag, "createFromCcbi: no new-unit list from ");
}

bool QOXUnitAddListNode::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    if (memberName == "Bg") {
        return MemberBinding::bindAs(_bg, node, kTag, memberName);
    }
    if (memberName == "Rarity") {
        return MemberBinding::bindAs(_rarity, node, kTag, memberName);
    }
    if (memberName == "UnitNode") {
        return MemberBinding::bindAs(_unitNode, node, kTag, memberName);
    }
    return false;
}

void QOXUnitAddListNode::update(const std::vector<int>& unitIds, int rarity)
{
    updateRarity(rarity);
    updateUnitNode(unitIds);
}

void QOXUnitAddListNode::updateRarity(int rarity)
{
    if (!_rarity) {
        return;
    }
    const std::string file = "phtml/sp/image/gacha/line_new_" + std::to_string(rarity) + ".png";
    // A picture that does not load leaves the heading as it was.
    _rarity->setTexture(file);
}

void QOXUnitAddListNode::updateUnitNode(const std::vector<int>& unitIds)
{
    if (!_unitNode) {
        engine::Log::warning(kTag, "no \"UnitNode\" to hold the unit icons");
        return;
    }
    // The old icons go before any new one is made, so a repeated call replaces the list instead of
    // adding to it.
    _unitNode->removeAllChildren();
    ResourcesManager* resources = ResourcesManager::sharedManager();
    for (std::size_t i = 0; i < unitIds.size(); ++i) {
        engine::Sprite* icon = resources != nullptr
                                   ? engine::Sprite::create(resources->getUnitIconFileNameByID(unitIds[i]))
                                   : nullptr;
        if (icon == nullptr) {
            engine::Log::warning(kTag, "no icon for unit " + std::to_string(unitIds[i]) + "; the list ends before it");
            return;
        }
        // The remainder gives the column and the quotient the row: index 7 lands in column 2, row
        // 1, at (240, -120).
        const int column = static_cast<int>(i) % kIconsPerRow;
        const int row = static_cast<int>(i) / kIconsPerRow;
        icon->setPosition(engine::Vec2(kIconPitch * static_cast<float>(column), -kIconPitch * static_cast<float>(row)));
        _unitNode->addChild(icon);
    }
    updateBg(static_cast<int>(unitIds.size()));
}

void QOXUnitAddListNode::updateBg(int count)
{
    // Integer division toward zero: no units still keep the first row's height.
    const int rows = (count - 1) / kIconsPerRow;
    // Only the height follows the count. The width is the background's, or the node's own when no
    // background is bound.
    const float width = _bg ? _bg->getContentSize().width : getContentSize().width;
    // For example 5 units give 0 further rows and a height of 180, while 11 give (11 - 1) / 5 = 2
    // and a height of 420.
    const engine::Size size(width, kFirstRowHeight + kRowHeight * static_cast<float>(rows));
    if (_bg) {
        _bg->setContentSize(size);
    }
    setContentSize(size);
}
