#include "Battle/Result/Base/BRUnitAndMateLayer.h"

#include "Battle/Result/Base/BRUnitAndMateLayerLoader.h"

BRUnitAndMateLayer* BRUnitAndMateLayer::createFromCcbi()
{
    return readFromCcbi<BRUnitAndMateLayer>(kLayoutFile, kLoaderName, BRUnitAndMateLayerLoader::create());
}
