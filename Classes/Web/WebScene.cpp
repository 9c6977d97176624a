/*
 * Runs the web pages' scene as two states kept in the scene base's running layer id. Entering the
 * stage sets the make state; changeToContentsLayer then finds or creates the web layer and moves
 * on to the running state. The layer is looked up on the contents stack each time, so this class
 * keeps no pointer of its own that could go stale.
 */
#include "Web/WebScene.h"

#include "Core/Audio/AudioManager.h"
#include "Core/Scene/KWLayer.h"
#include "Web/HVWebLayer.h"

#include "engine/base/Array.h"
#include "engine/platform/Log.h"

#include <vector>

std::string WebScene::_accessUrl;
bool WebScene::_webTakingOverFlg = false;

WebScene* WebScene::create()
{
    return engine::createWithInit<WebScene>();
}

WebScene::~WebScene() = default;

bool WebScene::init()
{
    if (!KWScene::init()) {
        return false;
    }
    initFrameLayers();
    return true;
}

void WebScene::onEnter()
{
    KWScene::onEnter();
    AudioManager::sharedManager()->setupVolumesInWebView();
    changeRunningLayerId(kLayerIdMakeWebLayer);
    scheduleUpdate();
}

KWLayer* WebScene::changeToContentsLayer()
{
    switch (getRunningLayerId()) {
    case kLayerIdMakeWebLayer: {
        HVWebLayer* layer = getWebLayer();
        if (layer == nullptr) {
            layer = HVWebLayer::create();
            // The state stays at 1 on this path, so a later call tries to make the layer again.
            if (layer == nullptr) {
                engine::Log::error("WebScene", "the web layer could not be made; the scene stays empty");
                return nullptr;
            }
            // Set before the push, and only on a new layer: one found on the stack keeps the flag
            // it was given.
            layer->setTakingOver(_webTakingOverFlg);
            pushContentsLayer(layer);
        }
        changeRunningLayerId(kLayerIdWebLayerRunning);
        return layer;
    }
    case kLayerIdWebLayerRunning:
        if (KWLayer* running = getRunningLayer()) {
            running->setRunning(true);
        }
        return getRunningLayer();
    default:
        return nullptr;
    }
}

void WebScene::suspend()
{
    // Walks a copy of the list, so a layer that changes the children while suspending cannot
    // invalidate the loop.
    std::vector<engine::Node*> children = getChildren();
    for (engine::Node* child : children) {
        if (auto* layer = dynamic_cast<KWLayer*>(child)) {
            layer->suspend();
        }
    }
    KWScene::suspend();
}

void WebScene::reloadWebView()
{
    if (HVWebLayer* layer = getWebLayer()) {
        layer->reloadWebView();
    }
}

HVWebLayer* WebScene::getWebLayer() const
{
    engine::Array* stack = getContentsLayerStack();
    if (stack == nullptr) {
        return nullptr;
    }
    for (std::size_t i = 0; i < stack->count(); ++i) {
        // The cast passes over other kinds of layer; the lowest web layer on the stack wins.
        if (auto* layer = dynamic_cast<HVWebLayer*>(stack->getObjectAtIndex(i))) {
            return layer;
        }
    }
    return nullptr;
}
