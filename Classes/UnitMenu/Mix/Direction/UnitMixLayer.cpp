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

UnitMixLayer::~UnitMixLayer()
{
    setResultLayer(nullptr);
}

void UnitMixLayer::setResultLayer(UnitMixResultLayer* layer)
{
    if (layer == _resultLayer) {
        return;
    }
    if (layer != nullptr) {
        layer->retain();
    }
    if (_resultLayer != nullptr) {
        _resultLayer->release();
    }
    _resultLayer = layer;
}

UnitMixResultLayer* UnitMixLayer::createResutLayer()
{
    return UnitMixResultLayer::createFromCcbi();
}

void UnitMixLayer::onEnter()
{
    if (!_entered) {
        _entered = true;
        if (UnitMixMaterialLayer* materials = UnitMixMaterialLayer::createFromCcbiWithData(runningData())) {
            _materialLayer = materials;
            addChild(materials);
        }
        setUpTouchesSkipAndKeys();
        setResultLayer(createResutLayer());
    } else {
        setUpTouchesSkipAndKeys();
    }
    KWLayer::onEnter();
    // Without its material half the direction begins with the result.
    if (_materialLayer == nullptr) {
        showResultLayer();
    }
}

void UnitMixLayer::removeMaterialLayer()
{
    if (_materialLayer != nullptr) {
        _materialLayer->removeFromParent();
        _materialLayer = nullptr;
    }
}

void UnitMixLayer::showResultLayer()
{
    // Without a result layout there is nothing to wait for: the next touch leaves.
    if (_resultLayer == nullptr) {
        setLastState(1);
        return;
    }
    if (_resultLayer->getParent() == nullptr) {
        addChild(_resultLayer);
    }
}

void UnitMixLayer::handleCompletion(const std::string& name, engine::Node* node)
{
    if (node != nullptr && node == _materialLayer && name == "start") {
        removeMaterialLayer();
        showResultLayer();
        return;
    }
    if (node != nullptr && node == _resultLayer && (name == "loop" || name == "loop_failed")) {
        setLastState(1);
    }
}

void UnitMixLayer::skipDirection()
{
    removeMaterialLayer();
    showResultLayer();
    if (_resultLayer != nullptr) {
        _resultLayer->stopAllActions();
        _resultLayer->updateFinishLoop();
    }
}

std::string UnitMixLayer::resultUrl() const
{
    const UnitMixData* data = runningData();
    return data != nullptr ? data->getResultUrl() : "";
}
