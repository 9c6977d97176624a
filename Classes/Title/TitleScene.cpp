#include "Title/TitleScene.h"

#include "Core/Platform/Loading.h"
#include "Resource/ResourcesManager.h"
#include "Title/TitleLayer.h"

TitleScene::~TitleScene() = default;

bool TitleScene::init()
{
    if (!KWScene::init()) {
        return false;
    }
    changeRunningLayerId(STATE_START);
    scheduleUpdate();
    return true;
}

void TitleScene::onEnter()
{
    KWScene::onEnter();
    if (ResourcesManager* resources = ResourcesManager::sharedManager()) {
        resources->addResourcesCacheForWebAndQOX();
    }
    Loading::dismiss();
}

KWLayer* TitleScene::changeToContentsLayer()
{
    switch (getRunningLayerId()) {
    case STATE_START:
        changeRunningLayerId(STATE_BUILD_LAYER);
        return nullptr;
    case STATE_BUILD_LAYER: {
        TitleLayer* layer = TitleLayer::createFromCcbi();
        pushContentsLayer(layer);
        changeRunningLayerId(STATE_RUN_LAYER);
        return layer;
    }
    case STATE_RUN_LAYER:
        if (KWLayer* layer = getRunningLayer()) {
            layer->setRunning(true);
        }
        return nullptr;
    default:
        return nullptr;
    }
}
