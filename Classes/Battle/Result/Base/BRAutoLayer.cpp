/*
 * Reads the auto-cycle indicator from its layout file through its own loader.
 */
#include "Battle/Result/Base/BRAutoLayer.h"

#include "Battle/Result/Base/BRAutoLayerLoader.h"

BRAutoLayer* BRAutoLayer::createFromCcbi()
{
    return readFromCcbi<BRAutoLayer>(kLayoutFile, kLoaderName, BRAutoLayerLoader::create());
}
