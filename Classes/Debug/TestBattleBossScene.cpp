/*
 * Puts a case list in front of the battle scene's own steps: init installs the debug data and
 * requests the list, and pushing the list requests the step after it.
 */
#include "Debug/TestBattleBossScene.h"

#include "Battle/System.h"
#include "Debug/BattleExt/BattleDebugDataManager.h"
#include "Debug/TestBattleBossSettingLayer.h"

TestBattleBossScene::~TestBattleBossScene()
{
    Battle::System::Destroy();
}

bool TestBattleBossScene::init()
{
    if (!BattleScene::init()) {
        return false;
    }
    BattleDebugDataManager::installInBattle(BattleDebugDataManager::DEBUG_TYPE_BATTLE);
    changeRunningLayerId(LAYER_ID_START);
    return true;
}

void TestBattleBossScene::onEnter()
{
    KWScene::onEnter();
}

KWLayer* TestBattleBossScene::changeToContentsLayer()
{
    if (getRunningLayerId() != LAYER_ID_START) {
        return BattleScene::changeToContentsLayer();
    }
    TestBattleBossSettingLayer* layer = TestBattleBossSettingLayer::create();
    if (layer == nullptr) {
        // LAYER_ID_RUN is not requested on this path, since the request follows only a successful
        // push.
        return nullptr;
    }
    pushContentsLayer(layer);
    changeRunningLayerId(LAYER_ID_RUN);
    return layer;
}
