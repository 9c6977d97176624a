/*
 * Reads a recipe's node from its layout and supplies "recipe" as the folder of its picture.
 */
#include "Battle/Result/Base/BRRecipeNode.h"

#include "Battle/Result/Base/BRRecipeNodeLoader.h"

BRRecipeNode* BRRecipeNode::createFromCcbiWithItemData(const BattleResultData::getItemData& item)
{
    return readFromCcbi<BRRecipeNode>(kLayoutFile, kLoaderName, BRRecipeNodeLoader::create(), item);
}

void BRRecipeNode::showPicture()
{
    showItemPicture("recipe");
}
