#include "Battle/Stage/BattleStageEffectLayer.h"

#include "Battle/Action/BattleEffectBaseLayer.h"
#include "Battle/Action/BattleLayerEffect.h"

bool BattleStageEffectLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    const engine::Rect rect(engine::Vec2(0.0f, 0.0f), getContentSize());
    _stageBase = BattleEffectBaseLayer::create(rect);
    _commandBase = BattleEffectBaseLayer::create(rect);
    if (_stageBase == nullptr || _commandBase == nullptr) {
        return false;
    }
    addChild(_stageBase);
    addChild(_commandBase);
    return true;
}

void BattleStageEffectLayer::addToStageLayerEffect(BattleLayerEffect* effect)
{
    if (effect == nullptr || effect->getParent() == _stageBase) {
        return;
    }
    _stageBase->play(effect);
    ++_stageEffectCount;
}

void BattleStageEffectLayer::removeCommandLayerChildren()
{
    _commandBase->removeAllChildren();
}
