#include "Battle/Result/Base/BRRewardLayer.h"

#include "Battle/Result/Base/BRRewardLayerLoader.h"

BRRewardLayer* BRRewardLayer::createFromCcbiWithIndex(int index)
{
    BRRewardLayer* page = readFromCcbi<BRRewardLayer>(kLayoutFile, kLoaderName, BRRewardLayerLoader::create());
    if (page != nullptr) {
        page->_index = index;
    }
    return page;
}
