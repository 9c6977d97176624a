#include "Battle/Tutorial/BattleTutoScene.h"

#include "engine/platform/UserDefault.h"

BattleTutoScene::~BattleTutoScene() = default;

bool BattleTutoScene::init()
{
    engine::UserDefault::getInstance()->setBoolForKey("tutoBattleFLg", true);
    return BattleScene::init();
}
