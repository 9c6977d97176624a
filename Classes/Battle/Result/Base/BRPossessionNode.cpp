/*
 * Reads one holdings line from its layout, binds its icon and number, and lets the owner fill them
 * through updateIcon and updateNum.
 */
#include "Battle/Result/Base/BRPossessionNode.h"

#include "Battle/Result/Base/BRPossessionNodeLoader.h"
#include "Battle/Result/Base/BattleResultMember.h"
#include "Battle/Result/Base/BattleResultPicture.h"
#include "Resource/ResourcesManager.h"

#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

BRPossessionNode* BRPossessionNode::createFromCcbi()
{
    ResourcesManager* resources = ResourcesManager::sharedManager();
    engine::Node* root = resources != nullptr
                             ? resources->loadCcbi(kLayoutFile, kLoaderName, BRPossessionNodeLoader::create())
                             : nullptr;
    // The cast gives null both for a failed read and for a root of another class, so one test
    // covers both.
    auto* node = dynamic_cast<BRPossessionNode*>(root);
    if (node == nullptr) {
        engine::Log::warning(kLoaderName, std::string("createFromCcbi: no node from ") + kLayoutFile);
    }
    return node;
}

BRPossessionNode::~BRPossessionNode()
{
    // Counterpart of the bindings made in onAssignMember; a member added there needs its release
    // here.
    BattleResultMember::release(_icon);
    BattleResultMember::release(_num);
}

bool BRPossessionNode::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // Names are matched exactly, capital letter included. An unknown name, like a foreign target,
    // returns false.
    if (memberName == "Icon") {
        return BattleResultMember::bind(_icon, node, memberName);
    }
    if (memberName == "Num") {
        return BattleResultMember::bind(_num, node, memberName);
    }
    return false;
}

void BRPossessionNode::updateIcon(const std::string& path)
{
    BattleResultPicture::setPicture(_icon, path);
}

void BRPossessionNode::updateNum(const std::string& text)
{
    // A layout without "Num" leaves the member null, and the text is then dropped.
    if (_num != nullptr) {
        _num->setString(text);
    }
}
