/*
 * Plays the evolution result in two stages, materials and then result, by overriding the steps of
 * ResultDirectionLayer. handleCompletion moves from the first stage to the second and then marks
 * the direction as done, while skipDirection reaches the same state directly. The record is not
 * held here but fetched from the running scene, and is null when that is no UnitEvolutionScene.
 */
#include "UnitMenu/Evolution/Direction/UnitEvolutionLayer.h"

#include "UnitMenu/Evolution/Direction/UnitEvolutionData.h"
#include "UnitMenu/Evolution/Direction/UnitEvolutionMaterialLayer.h"
#include "UnitMenu/Evolution/Direction/UnitEvolutionResultLayer.h"
#include "UnitMenu/Evolution/Direction/UnitEvolutionScene.h"

#include "engine/director/Director.h"

namespace {

UnitEvolutionData* runningData()
{
    auto* scene = dynamic_cast<UnitEvolutionScene*>(engine::Director::getInstance()->getRunningScene());
    return scene != nullptr ? scene->getData() : nullptr;
}

} // namespace

engine::Layer* UnitEvolutionLayer::getMaterialLayer() const
{
    return dynamic_cast<engine::Layer*>(materialNode());
}

void UnitEvolutionLayer::setMaterialLayer(engine::Layer* layer)
{
    setMaterialNode(layer);
}

UnitEvolutionResultLayer* UnitEvolutionLayer::getResultLayer() const
{
    return dynamic_cast<UnitEvolutionResultLayer*>(resultNode());
}

void UnitEvolutionLayer::setResultLayer(UnitEvolutionResultLayer* layer)
{
    setResultNode(layer);
}

engine::Node* UnitEvolutionLayer::createMaterialNode()
{
    return UnitEvolutionMaterialLayer::createFromCcbiWithData(runningData());
}

engine::Node* UnitEvolutionLayer::createResultNode()
{
    return UnitEvolutionResultLayer::createFromCcbi();
}

void UnitEvolutionLayer::handleCompletion(const std::string& name, engine::Node* node)
{
    // Both stages report under the name "start", so the node tells which one has ended.
    if (name != "start" || node == nullptr) {
        return;
    }
    if (node == materialNode()) {
        showResultNode();
    } else if (node == resultNode()) {
        setLastState(1);
    }
}

void UnitEvolutionLayer::skipDirection()
{
    setLastState(1);
    // The result node has to be shown before getResultLayer is asked for it. Its running actions
    // are then stopped so that they do not play on into the loop.
    showResultNode();
    if (UnitEvolutionResultLayer* result = getResultLayer()) {
        result->stopAllActions();
        result->updateFinishLoop();
    }
}

std::string UnitEvolutionLayer::resultUrl() const
{
    const UnitEvolutionData* data = runningData();
    return data != nullptr ? data->getResultUrl() : "";
}
