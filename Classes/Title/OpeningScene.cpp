/*
 * Drives the scene through two layer states: init selects the first, and changeToContentsLayer
 * makes and pushes the film's layer there, then moves to the second, where later calls just mark
 * the current layer as running. The screen-on request covers the whole stay on stage, being set
 * before the base enter and dropped after the base exit.
 */
#include "Title/OpeningScene.h"

#include "Core/Platform/PlatformSupport.h"
#include "Title/OpeningLayer.h"

#include "engine/platform/Log.h"

std::string OpeningScene::_resultUrl;

OpeningScene::~OpeningScene() = default;

bool OpeningScene::init()
{
    if (!KWScene::init()) {
        return false;
    }
    changeRunningLayerId(kLayerIdMakeOpeningLayer);
    scheduleUpdate();
    return true;
}

void OpeningScene::onEnter()
{
    quorel::plugin::PlatformSupport::keepScreenAndSave(true);
    KWScene::onEnter();
}

void OpeningScene::onExit()
{
    KWScene::onExit();
    quorel::plugin::PlatformSupport::keepScreenAndSave(false);
}

KWLayer* OpeningScene::changeToContentsLayer()
{
    switch (getRunningLayerId()) {
    case kLayerIdMakeOpeningLayer: {
        OpeningLayer* layer = OpeningLayer::createFromCCBI();
        if (layer == nullptr) {
            // The state stays at kLayerIdMakeOpeningLayer here, so a later call tries to make the
            // layer again.
            engine::Log::error("OpeningScene", "the opening's layer could not be made; the scene stays empty");
            return nullptr;
        }
        pushContentsLayer(layer);
        changeRunningLayerId(kLayerIdOpeningLayerRunning);
        return layer;
    }
    case kLayerIdOpeningLayerRunning:
        if (KWLayer* running = getRunningLayer()) {
            running->setRunning(true);
        }
        return getRunningLayer();
    default:
        return nullptr;
    }
}
