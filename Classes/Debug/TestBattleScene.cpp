#include "Debug/TestBattleScene.h"

#include "Battle/System.h"
#include "Debug/BattleExt/BattleDebugDataManager.h"
#include "Debug/BattleExt/TestBattleDataSettingLayer.h"
#include "Debug/BattleExt/TestBattleLayer.h"

TestBattleScene::~TestBattleScene()
{
    Battle::System::Destroy();
}

bool TestBattleScene::init()
{
    if (!BattleScene::init()) {
        return false;
    }
    BattleDebugDataManager::installOnBattleSystem(BattleDebugDataManager::DEBUG_TYPE_COMMAND);
    changeRunningLayerId(LAYER_ID_START);
    return true;
}

KWLayer* TestBattleScene::changeToContentsLayer()
{
    if (getRunningLayerId() != LAYER_ID_START) {
        return BattleScene::changeToContentsLayer();
    }
    TestBattleDataSettingLayer* layer = TestBattleDataSettingLayer::create();
    if (layer == nullptr) {
        return nullptr;
    }
    pushContentsLayer(layer);
    changeRunningLayerId(LAYER_ID_RUN);
    // With the master at hand the check asks for the battle layer at once, over the request of 2.
    layer->setupForTestData();
    return layer;
}

BattleLayer* TestBattleScene::createBattleLayer()
{
    return TestBattleLayer::createFromCcbi();
}
