#include "Battle/Result/Base/BRFriendLayer.h"

#include "Battle/Result/Base/BRFriendLayerLoader.h"
#include "Battle/Result/Base/BattleResultLayer.h"

BRFriendLayer* BRFriendLayer::createFromCcbi()
{
    return readFromCcbi<BRFriendLayer>(kLayoutFile, kLoaderName, BRFriendLayerLoader::create());
}

void BRFriendLayer::keyClick(int key)
{
    (void)key;
}

void BRFriendLayer::handleCompletion(const std::string& name, engine::Node* node)
{
    BattleResultPageLayer::handleCompletion(name, node);
    if (node == this && name == "end") {
        BattleResultLayer::endResult();
    }
}
