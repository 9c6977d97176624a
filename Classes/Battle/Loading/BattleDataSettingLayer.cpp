#include "Battle/Loading/BattleDataSettingLayer.h"

#include "Core/Scene/KWScene.h"

void BattleDataSettingLayer::setupWithJSON()
{
    setContentSize(KWScene::getVisibleSize());
    setPosition(KWScene::getVisibleOrigin());
}
