/*
 * Reads the reward page of a given index from the PvP layout through readWithIndex.
 */
#include "Battle/Result/PvP/PvPBRRewardLayer.h"

#include "Battle/Result/PvP/PvPBRRewardLayerLoader.h"

PvPBRRewardLayer* PvPBRRewardLayer::createFromCcbiWithIndex(int index)
{
    return readWithIndex<PvPBRRewardLayer>(kLayoutFile, kLoaderName, PvPBRRewardLayerLoader::create(), index);
}
