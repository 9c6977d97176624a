/*
 * Builds a cut-in from the layout file numbered by its effect id and moves the gacha scene on when
 * its timeline ends. The factory checks the id before it forms the file name, entering the stage
 * vibrates the device, and the completion notice asks the running scene for the open layer. No
 * state is kept between these steps.
 */
#include "Gacha/Direction/GachaDirectionLayer.h"

#include "Core/Platform/PlatformSupport.h"
#include "Gacha/Direction/GachaDirectionLayerLoader.h"
#include "Gacha/Direction/GachaScene.h"

#include "engine/platform/Log.h"

GachaDirectionLayer::~GachaDirectionLayer() = default;

// Does no range check: id 9 yields a path as well, so the factory tests the id first.
std::string GachaDirectionLayer::layoutFileOf(int effectId)
{
    return "ccbi/gacha/GachaDirectionLayer_" + std::to_string(effectId) + ".ccbi";
}

GachaDirectionLayer* GachaDirectionLayer::createFromCcbiWithEffectId(int effectId)
{
    if (effectId < kFirstEffectId || effectId > kLastEffectId) {
        engine::Log::warning(kLoaderName, "no cut-in layout for effect id " + std::to_string(effectId));
        return nullptr;
    }
    const std::string file = layoutFileOf(effectId);
    return readFromCcbi<GachaDirectionLayer>(file.c_str(), kLoaderName, GachaDirectionLayerLoader::create());
}

engine::ControlHandler GachaDirectionLayer::onResolveControlSelector(engine::Ref* target,
                                                                    const std::string& selectorName)
{
    if (target != this || selectorName != "pressEmpty") {
        return {};
    }
    // The lambda holds a bare this, so the handler must not outlive the layer.
    return [this](engine::Ref* sender, int event) { pressEmpty(sender, static_cast<engine::Control::EventType>(event)); };
}

void GachaDirectionLayer::onEnter()
{
    BattleResultLayoutLayer::onEnter();
    quorel::plugin::PlatformSupport::vibrate(kVibrateMilliseconds);
}

void GachaDirectionLayer::handleCompletion(const std::string& name, engine::Node*)
{
    if (name != kSequenceName) {
        return;
    }
    if (GachaScene* scene = GachaScene::running()) {
        scene->nextOpenLayer();
    }
}
