#include "Debug/TestBattleCharacterScene.h"

#include "Debug/BattleExt/TestBattleCharacterMainLayer.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "Resource/ResourcesManager.h"

#include "engine/platform/Log.h"

TestBattleCharacterScene::~TestBattleCharacterScene() = default;

bool TestBattleCharacterScene::init()
{
    if (!KWScene::init()) {
        return false;
    }
    if (ResourcesManager* resources = ResourcesManager::sharedManager()) {
        resources->clearResourcesCacheAll();
        resources->addResourcesCacheForBattle();
        resources->initMotionResources();
    }
    changeRunningLayerId(kLayerIdMain);
    scheduleUpdate();
    return true;
}

KWLayer* TestBattleCharacterScene::changeToContentsLayer()
{
    TestBattleCharacterMainLayer* layer = TestBattleCharacterMainLayer::create();
    if (layer == nullptr) {
        engine::Log::error("TestBattleCharacterScene", "the viewer's layer could not be made; the scene stays empty");
        return nullptr;
    }
    layer->setManagedScene(this);
    addChild(layer);
    return layer;
}

void TestBattleCharacterScene::onExitTransitionDidStart()
{
    KWScene::onExitTransitionDidStart();
    unscheduleUpdate();
    QOXStaticDataCollection::destroy();
    if (ResourcesManager* resources = ResourcesManager::sharedManager()) {
        resources->cleanMotionResources();
    }
}
