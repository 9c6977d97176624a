/*
 * Supplies the unit-specific parts of a revealed item: the icon looked up by unit id, and the
 * detail pop-up built from the result's record for the same id.
 */
#include "Battle/Result/Base/BRUnitNode.h"

#include "Battle/Result/Base/BRUnitDetailLayer.h"
#include "Battle/Result/Base/BRUnitNodeLoader.h"
#include "Battle/Result/Base/BattleResultPicture.h"
#include "Resource/ResourcesManager.h"

BRUnitNode* BRUnitNode::createFromCcbiWithItemData(const BattleResultData::getItemData& item)
{
    return readFromCcbi<BRUnitNode>(kLayoutFile, kLoaderName, BRUnitNodeLoader::create(), item);
}

void BRUnitNode::showPicture()
{
    ResourcesManager* resources = ResourcesManager::sharedManager();
    if (getItemData().id == -1 || resources == nullptr) {
        return;
    }
    BattleResultPicture::setPicture(getAfterSprite(), resources->getUnitIconFileNameByID(getItemData().id));
}

// An id the result does not list yields the "none" record, so the pop-up is still created, with
// zero numbers and empty texts.
BRDetailLayer* BRUnitNode::createDetailLayer(const BattleResultData& data) const
{
    return BRUnitDetailLayer::createFromCcbiWithData(data.getUnitDataWithId(getItemData().id));
}
