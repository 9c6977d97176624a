#include "Battle/BaseLayer/BattleScene.h"

BattleScene::~BattleScene() = default;

KWLayer* BattleScene::changeToContentsLayer()
{
    return nullptr;
}
