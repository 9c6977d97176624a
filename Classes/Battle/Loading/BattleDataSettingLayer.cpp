#include "Battle/Loading/BattleDataSettingLayer.h"

#include "Battle/Loading/BattleDataSettingLayerBase.h"
#include "Core/Scene/KWScene.h"

void BattleDataSettingLayer::setupWithJSON()
{
    setContentSize(KWScene::getVisibleSize());
    setPosition(KWScene::getVisibleOrigin());
}

void BattleDataSettingLayer::update(float seconds)
{
    if (BattleDataSettingLayerBase* base = getBaseLayer()) {
        base->updateLayer(seconds);
    }
}

void BattleDataSettingLayer::playStartAction()
{
    if (BattleDataSettingLayerBase* base = getBaseLayer()) {
        base->playStartAction();
    }
}

void BattleDataSettingLayer::playFinishAction()
{
    if (BattleDataSettingLayerBase* base = getBaseLayer()) {
        base->playFinishAction();
    }
}

bool BattleDataSettingLayer::isFinishedAction(int actionId)
{
    BattleDataSettingLayerBase* base = getBaseLayer();
    return !base || base->isFinishedAction(actionId);
}
