/*
 * Fills in the equipment make's part of a two-stage result direction: the nodes to play, what
 * follows the end of each, where a skip goes and which URL comes last. The record is fetched from
 * EquipMakeScene whenever it is needed and not kept here, so each use allows for it being null.
 */
#include "EquipMenu/Make/Direction/EquipMakeLayer.h"

#include "EquipMenu/Make/Direction/EquipMakeData.h"
#include "EquipMenu/Make/Direction/EquipMakeMaterialLayer.h"
#include "EquipMenu/Make/Direction/EquipMakeMissLayer.h"
#include "EquipMenu/Make/Direction/EquipMakeScene.h"
#include "EquipMenu/Make/Direction/EquipMakeSuccessLayer.h"

EquipMakeMaterialLayer* EquipMakeLayer::getMaterialLayer() const
{
    return dynamic_cast<EquipMakeMaterialLayer*>(materialNode());
}

void EquipMakeLayer::setMaterialLayer(EquipMakeMaterialLayer* layer)
{
    setMaterialNode(layer);
}

EquipMakeResultLayer* EquipMakeLayer::getResultLayer() const
{
    return dynamic_cast<EquipMakeResultLayer*>(resultNode());
}

void EquipMakeLayer::setResultLayer(EquipMakeResultLayer* layer)
{
    setResultNode(layer);
}

engine::Node* EquipMakeLayer::createMaterialNode()
{
    return EquipMakeMaterialLayer::createFromCcbiWithData(EquipMakeScene::runningData());
}

engine::Node* EquipMakeLayer::createResultNode()
{
    const EquipMakeData* data = EquipMakeScene::runningData();
    // Only exactly 1 counts as success; without a record the miss layer is made.
    if (data != nullptr && data->getIsSuccess() == 1) {
        return EquipMakeSuccessLayer::createFromCcbi();
    }
    return EquipMakeMissLayer::createFromCcbi();
}

void EquipMakeLayer::handleCompletion(const std::string& name, engine::Node* node)
{
    if (name != "start" || node == nullptr) {
        return;
    }
    if (node == materialNode()) {
        // Must come first, since it adds the ending that getResultLayer then looks up.
        showResultNode();
        EquipMakeMaterialLayer* materials = getMaterialLayer();
        EquipMakeResultLayer* result = getResultLayer();
        // A skip of the materials carries over to the ending, so one press passes both.
        if (materials != nullptr && materials->getSkipped() && result != nullptr) {
            result->skip(nullptr, 0);
        }
    } else if (node == resultNode()) {
        setLastState(1);
    }
}

void EquipMakeLayer::skipDirection()
{
    EquipMakeResultLayer* result = getResultLayer();
    // An ending without a parent is not on screen, so the skip goes to the materials instead.
    if (result != nullptr && result->getParent() != nullptr) {
        result->skip(nullptr, 0);
    } else if (EquipMakeMaterialLayer* materials = getMaterialLayer()) {
        materials->skip(nullptr, 0);
    }
}

std::string EquipMakeLayer::resultUrl() const
{
    const EquipMakeData* data = EquipMakeScene::runningData();
    return data != nullptr ? data->getResultUrl() : "";
}
