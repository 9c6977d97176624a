#include "Battle/Result/Base/BRFirstClearLayer.h"

#include "Battle/Result/Base/BRFirstClearLayerLoader.h"

BRFirstClearLayer* BRFirstClearLayer::createFromCcbi()
{
    return readFromCcbi<BRFirstClearLayer>(kLayoutFile, kLoaderName, BRFirstClearLayerLoader::create());
}
