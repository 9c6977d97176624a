/*
 * Runs a battle with the debug data manager in its AT test. Control passes through layer ids: init
 * requests the start id, changeToContentsLayer turns it into the build id, and every other id is
 * left to the battle scene.
 */
#include "Debug/TestBattleATScene.h"

#include "Battle/System.h"
#include "Debug/BattleExt/BattleDebugDataManager.h"
#include "Debug/BattleExt/TestBattleLayer.h"

TestBattleATScene::~TestBattleATScene()
{
    Battle::System::Destroy();
}

bool TestBattleATScene::init()
{
    if (!BattleScene::init()) {
        return false;
    }
    BattleDebugDataManager::installInBattle(BattleDebugDataManager::DEBUG_TYPE_AT);
    changeRunningLayerId(LAYER_ID_START);
    return true;
}

KWLayer* TestBattleATScene::changeToContentsLayer()
{
    if (getRunningLayerId() == LAYER_ID_START) {
        changeRunningLayerId(LAYER_ID_BUILD_BATTLE_LAYER);
        return nullptr;
    }
    return BattleScene::changeToContentsLayer();
}

BattleLayer* TestBattleATScene::createBattleLayer()
{
    return TestBattleLayer::createFromCcbi();
}
