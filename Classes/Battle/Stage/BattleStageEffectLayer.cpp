/*
 * Keeps two base layers, one for stage effects and one above it for command effects. init builds
 * both through replaceBase and fails if either is missing. Stage effects are counted as they play,
 * which yields the next tag, while command effects are not counted and can be removed all at once.
 */
#include "Battle/Stage/BattleStageEffectLayer.h"

#include "Battle/Action/BattleEffectBaseLayer.h"
#include "Battle/Action/BattleLayerEffect.h"

BattleStageEffectLayer* BattleStageEffectLayer::create(const engine::Rect& rect)
{
    BattleStageEffectLayer* layer = create();
    if (layer == nullptr) {
        return nullptr;
    }
    // The rectangle is applied after init, when the base layers have already been made from the
    // layer's initial content size.
    layer->setContentSize(rect.size);
    layer->setPosition(rect.origin);
    return layer;
}

BattleStageEffectLayer::~BattleStageEffectLayer() = default;

bool BattleStageEffectLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    initSubLayers();
    return _stageBase && _commandBase;
}

void BattleStageEffectLayer::initSubLayers()
{
    // In this order, so the command effects are drawn over the stage effects.
    initForStageLayer(getContentSize());
    initForCommandLayer(getContentSize());
}

void BattleStageEffectLayer::replaceBase(engine::RefPtr<BattleEffectBaseLayer>& base, const engine::Size& size)
{
    if (base) {
        base->removeAllChildren();
        base->removeFromParent();
    }
    base = BattleEffectBaseLayer::create(engine::Rect(engine::Vec2(0.0f, 0.0f), size));
    if (base) {
        // The new base is added last and so is drawn on top. Replacing only the stage base later
        // would put it above the command base.
        addChild(base.get());
    }
}

void BattleStageEffectLayer::initForStageLayer(const engine::Size& size)
{
    replaceBase(_stageBase, size);
}

void BattleStageEffectLayer::initForCommandLayer(const engine::Size& size)
{
    replaceBase(_commandBase, size);
}

void BattleStageEffectLayer::addToStageLayerEffect(BattleLayerEffect* effect)
{
    if (!_stageBase || effect == nullptr || effect->getParent() == _stageBase.get()) {
        return;
    }
    _stageBase->play(effect);
    // The count never goes down, even when an effect leaves or the base is replaced. After two
    // plays the next tag is 3.
    ++_stageEffectCount;
}

void BattleStageEffectLayer::removeCommandLayerChildren()
{
    if (_commandBase) {
        _commandBase->removeAllChildren();
    }
}
