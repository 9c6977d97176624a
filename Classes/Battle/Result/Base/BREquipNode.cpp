/*
 * Builds the node of a gained equipment from its layout, fits the item's picture to the
 * placeholder's width and makes the detail pop-up from the result's record for the item's id.
 */
#include "Battle/Result/Base/BREquipNode.h"

#include "Battle/Result/Base/BREquipDetailLayer.h"
#include "Battle/Result/Base/BREquipNodeLoader.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"

BREquipNode* BREquipNode::createFromCcbiWithItemData(const BattleResultData::getItemData& item)
{
    return readFromCcbi<BREquipNode>(kLayoutFile, kLoaderName, BREquipNodeLoader::create(), item);
}

void BREquipNode::showPicture()
{
    engine::Sprite* sprite = getAfterSprite();
    if (sprite == nullptr) {
        return;
    }
    // The placeholder's width is the width the picture is drawn at, whatever its own size.
    const float width = sprite->getContentSize().width;
    if (!showItemPicture("eq")) {
        return;
    }
    const engine::Texture2D* texture = sprite->getTexture();
    if (texture != nullptr && texture->getPixelsWide() > 0) {
        // One factor serves both axes, so the picture keeps its proportions: a placeholder 60 wide
        // and a picture 120 pixels wide give 0.5.
        sprite->setScale(width / static_cast<float>(texture->getPixelsWide()));
    }
}

BRDetailLayer* BREquipNode::createDetailLayer(const BattleResultData& data) const
{
    return BREquipDetailLayer::createFromCcbiWithData(data.getEquipDataWithId(getItemData().id));
}
