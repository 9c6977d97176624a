/*
 * Runs the training direction in two halves, going by which node's timeline has completed. The end
 * of the material node's start swaps in the result node, and the end of the result's loop sets the
 * last state; a skip makes the same swap and then forces the result to its closing loop. The
 * record is not kept here but fetched from the running scene when needed, and is null if that is
 * not a UnitMixScene.
 */
#include "UnitMenu/Mix/Direction/UnitMixLayer.h"

#include "UnitMenu/Mix/Direction/UnitMixData.h"
#include "UnitMenu/Mix/Direction/UnitMixMaterialLayer.h"
#include "UnitMenu/Mix/Direction/UnitMixResultLayer.h"
#include "UnitMenu/Mix/Direction/UnitMixScene.h"

#include "engine/director/Director.h"

namespace {

UnitMixData* runningData()
{
    auto* scene = dynamic_cast<UnitMixScene*>(engine::Director::getInstance()->getRunningScene());
    return scene != nullptr ? scene->getData() : nullptr;
}

} // namespace

UnitMixResultLayer* UnitMixLayer::createResutLayer()
{
    return UnitMixResultLayer::createFromCcbi();
}

engine::Layer* UnitMixLayer::getMaterialLayer() const
{
    return dynamic_cast<engine::Layer*>(materialNode());
}

void UnitMixLayer::setMaterialLayer(engine::Layer* layer)
{
    setMaterialNode(layer);
}

UnitMixResultLayer* UnitMixLayer::getResultLayer() const
{
    return dynamic_cast<UnitMixResultLayer*>(resultNode());
}

void UnitMixLayer::setResultLayer(UnitMixResultLayer* layer)
{
    setResultNode(layer);
}

engine::Node* UnitMixLayer::createMaterialNode()
{
    // Without a record this gives null, as createFromCcbiWithData does for null data.
    return UnitMixMaterialLayer::createFromCcbiWithData(runningData());
}

engine::Node* UnitMixLayer::createResultNode()
{
    return createResutLayer();
}

void UnitMixLayer::handleCompletion(const std::string& name, engine::Node* node)
{
    if (node == nullptr) {
        return;
    }
    // The node is checked as well as the name, because the result layer has a timeline called
    // start too.
    if (node == materialNode() && name == "start") {
        removeMaterialNode();
        showResultNode();
    } else if (node == resultNode() && (name == "loop" || name == "loop_failed")) {
        setLastState(1);
    }
}

void UnitMixLayer::skipDirection()
{
    removeMaterialNode();
    showResultNode();
    if (UnitMixResultLayer* result = getResultLayer()) {
        // Comes before updateFinishLoop, which starts the closing timeline, so that nothing
        // started there is stopped again.
        result->stopAllActions();
        result->updateFinishLoop();
    }
}

std::string UnitMixLayer::resultUrl() const
{
    const UnitMixData* data = runningData();
    return data != nullptr ? data->getResultUrl() : "";
}
