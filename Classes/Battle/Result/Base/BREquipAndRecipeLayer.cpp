#include "Battle/Result/Base/BREquipAndRecipeLayer.h"

#include "Battle/Result/Base/BREquipAndRecipeLayerLoader.h"

BREquipAndRecipeLayer* BREquipAndRecipeLayer::createFromCcbi()
{
    return readFromCcbi<BREquipAndRecipeLayer>(kLayoutFile, kLoaderName, BREquipAndRecipeLayerLoader::create());
}
