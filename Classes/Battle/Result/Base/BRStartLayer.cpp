#include "Battle/Result/Base/BRStartLayer.h"

#include "Battle/Result/Base/BRStartLayerLoader.h"

BRStartLayer* BRStartLayer::createFromCcbi()
{
    return readFromCcbi<BRStartLayer>(kLayoutFile, kLoaderName, BRStartLayerLoader::create());
}
