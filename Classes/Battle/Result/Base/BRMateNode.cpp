/*
 * Shows a gained material unit with its picture and count, adding the "count" label to the members
 * BRNode binds.
 */
#include "Battle/Result/Base/BRMateNode.h"

#include "Battle/Result/Base/BRMateNodeLoader.h"
#include "Battle/Result/Base/BattleResultMember.h"

#include "engine/text/Label.h"

BRMateNode* BRMateNode::createFromCcbiWithItemData(const BattleResultData::getItemData& item)
{
    return readFromCcbi<BRMateNode>(kLayoutFile, kLoaderName, BRMateNodeLoader::create(), item);
}

BRMateNode::~BRMateNode()
{
    BattleResultMember::release(_count);
}

bool BRMateNode::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // Everything but this node's own "count" goes on to BRNode, which the shared members depend
    // on.
    if (target != this || memberName != "count") {
        return BRNode::onAssignMember(target, memberName, node);
    }
    return BattleResultMember::bind(_count, node, memberName);
}

void BRMateNode::showPicture()
{
    // The result is ignored, so the count is written even when no picture could be shown.
    showItemPicture("mate");
    if (_count != nullptr) {
        _count->setString("x" + std::to_string(getItemData().count));
    }
}
