/*
 * Builds the opening for one of the numbered effects and lets its timeline decide when the first
 * card appears. The factory checks the id and reads the layout; a callback key in the timeline
 * then reaches onCallbackToNext, which asks the running scene for the result layer.
 */
#include "Gacha/Direction/GachaOpenLayer.h"

#include "Gacha/Direction/GachaOpenLayerLoader.h"
#include "Gacha/Direction/GachaScene.h"

#include "engine/platform/Log.h"

GachaOpenLayer::~GachaOpenLayer() = default;

std::string GachaOpenLayer::layoutFileOf(int effectId)
{
    return "ccbi/gacha/GachaOpenLayer_" + std::to_string(effectId) + ".ccbi";
}

GachaOpenLayer* GachaOpenLayer::createFromCcbiWithEffectId(int effectId)
{
    if (effectId < kFirstEffectId || effectId > kLastEffectId) {
        engine::Log::warning(kLoaderName, "no opening layout for effect id " + std::to_string(effectId));
        return nullptr;
    }
    const std::string file = layoutFileOf(effectId);
    return readFromCcbi<GachaOpenLayer>(file.c_str(), kLoaderName, GachaOpenLayerLoader::create());
}

engine::CallFuncHandler GachaOpenLayer::onResolveCallFuncSelector(engine::Ref* target, const std::string& selectorName)
{
    // Any other target or name gets an empty handler, so a misspelt callback in the layout would
    // not bring the card.
    if (target != this || selectorName != kCallbackName) {
        return {};
    }
    return [this](engine::Node* node) { onCallbackToNext(node); };
}

void GachaOpenLayer::onCallbackToNext(engine::Node*)
{
    if (GachaScene* scene = GachaScene::running()) {
        scene->nextResultLayer();
    }
}
