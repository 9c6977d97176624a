#include "Battle/Result/Base/BattleResultScene.h"

std::string BattleResultScene::_accessUrl;

BattleResultScene::~BattleResultScene() = default;

KWLayer* BattleResultScene::changeToContentsLayer()
{
    return nullptr;
}
