/*
 * Chooses one loading screen from the saved document, holds it as a child and passes the per-frame
 * update and the two animations on to it. setupWithJSON() has to run first; until a screen is
 * held, the forwarding calls do nothing and waits end at once.
 */
#include "Battle/Loading/BattleDataSettingLayer.h"

#include "Battle/BattleDataManager.h"
#include "Battle/Loading/BattleDataSettingLayerBase.h"
#include "Battle/Loading/BattleLoadingImageLayer.h"
#include "Battle/Loading/BattleLoadingIntroductionLayer.h"
#include "Core/Json/KWJSON.h"
#include "Core/Scene/KWScene.h"

#include "engine/platform/Log.h"

namespace {

constexpr const char* kTag = "BattleDataSettingLayer";

} // namespace

BattleDataSettingLayer::~BattleDataSettingLayer() = default;

void BattleDataSettingLayer::setupWithJSON()
{
    setContentSize(KWScene::getVisibleSize());
    setPosition(KWScene::getVisibleOrigin());
    bool fileRead = false;
    KWJSON* json = BattleDataManager::readBattleJson(fileRead);
    if (!fileRead) {
        engine::Log::warning(kTag, "no battle data file: the battle starts without a loading screen");
        return;
    }
    if (json == nullptr) {
        // There is no return here: both set-up methods below accept a null document and then build
        // nothing.
        engine::Log::warning(kTag, "the battle-start document does not parse: no loading screen");
    }
    if (!setupLoadingIntroductionLayer(json)) {
        setupLoadingImageLayer(json);
    }
}

BattleDataSettingLayerBase* BattleDataSettingLayer::getBaseLayer()
{
    return _baseLayer.get();
}

void BattleDataSettingLayer::update(float seconds)
{
    if (BattleDataSettingLayerBase* base = getBaseLayer()) {
        base->updateLayer(seconds);
    }
}

void BattleDataSettingLayer::playStartAction()
{
    if (BattleDataSettingLayerBase* base = getBaseLayer()) {
        base->playStartAction();
    }
}

void BattleDataSettingLayer::playFinishAction()
{
    if (BattleDataSettingLayerBase* base = getBaseLayer()) {
        base->playFinishAction();
    }
}

// With no screen held the answer is true for any id, so a step waiting on an animation cannot
// hang.
bool BattleDataSettingLayer::isFinishedAction(int actionId)
{
    BattleDataSettingLayerBase* base = getBaseLayer();
    return !base || base->isFinishedAction(actionId);
}

bool BattleDataSettingLayer::setupLoadingIntroductionLayer(KWJSON* json)
{
    if (json == nullptr) {
        return false;
    }
    engine::RefPtr<BattleLoadingIntroductionLayer> layer = BattleLoadingIntroductionLayer::create();
    if (!layer || !layer->setupWithJSON(json, getContentSize())) {
        return false;
    }
    // Kept only after its set-up succeeded; on failure the local reference drops the layer and the
    // picture screen gets its turn.
    keepBaseLayer(layer.get());
    return true;
}

void BattleDataSettingLayer::setupLoadingImageLayer(KWJSON* json)
{
    if (json == nullptr) {
        return;
    }
    engine::RefPtr<BattleLoadingImageLayer> layer = BattleLoadingImageLayer::create();
    if (!layer) {
        return;
    }
    layer->setupImagePathsFromJSON(json);
    keepBaseLayer(layer.get());
    // One update at once loads the first picture and writes the progress line, so the screen is
    // not empty until the first frame update.
    layer->updateLayer(0.0f);
}

// The old screen leaves the node tree before the new one enters, so two screens are never stacked.
// The layer must not be null.
void BattleDataSettingLayer::keepBaseLayer(BattleDataSettingLayerBase* layer)
{
    if (_baseLayer) {
        _baseLayer->removeFromParent();
    }
    addChild(layer);
    _baseLayer = layer;
}
