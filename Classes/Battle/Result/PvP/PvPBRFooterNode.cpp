/*
 * Builds the footer from its layout file and fills its sprite on entry. The picture is chosen in
 * onEnter and not at creation, so the PvP result must already be running when the footer is added
 * to a page.
 */
#include "Battle/Result/PvP/PvPBRFooterNode.h"

#include "Battle/Result/Base/BattleResultLayoutLayer.h"
#include "Battle/Result/Base/BattleResultPicture.h"
#include "Battle/Result/PvP/PvPBRFooterNodeLoader.h"
#include "Battle/Result/PvP/PvPBattleResultData.h"
#include "Resource/ResourcesManager.h"

#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"

PvPBRFooterNode* PvPBRFooterNode::createFromCcbi()
{
    ResourcesManager* resources = ResourcesManager::sharedManager();
    auto* footer = dynamic_cast<PvPBRFooterNode*>(
        resources != nullptr ? resources->loadCcbi(kLayoutFile, kLoaderName, PvPBRFooterNodeLoader::create())
                             : nullptr);
    // A layout whose root is of another class ends here too, because the cast then gives null.
    if (footer == nullptr) {
        engine::Log::warning("PvPBRFooterNode", std::string("createFromCcbi: no footer from ") + kLayoutFile);
    }
    return footer;
}

void PvPBRFooterNode::onEnter()
{
    engine::Node::onEnter();
    // Null without a running result or for a quest result; the path is then empty.
    const auto* data = dynamic_cast<const PvPBattleResultData*>(BattleResultLayoutLayer::runningResultData());
    BattleResultPicture::setPvPPicture(getChildByTag<engine::Sprite>(kPictureTag),
                                       data != nullptr ? data->getImagePath2() : std::string());
}
