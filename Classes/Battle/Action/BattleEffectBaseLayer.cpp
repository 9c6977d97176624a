/*
 * Supplies a layer placed by a rectangle, on which an effect can be executed directly.
 */
#include "Battle/Action/BattleEffectBaseLayer.h"

#include "Battle/Action/BattleLayerEffect.h"

BattleEffectBaseLayer* BattleEffectBaseLayer::create(const engine::Rect& rect)
{
    return engine::finishCreate(new (std::nothrow) BattleEffectBaseLayer(),
                                [&](BattleEffectBaseLayer* layer) { return layer->initWithRect(rect); });
}

bool BattleEffectBaseLayer::initWithRect(const engine::Rect& rect)
{
    if (!engine::Layer::init()) {
        return false;
    }
    setContentSize(rect.size);
    setPosition(rect.origin);
    return true;
}

// The effect is executed as it stands, so the caller must have run its setup first. Nothing is
// removed here, and several effects can be played on the same layer.
void BattleEffectBaseLayer::play(BattleLayerEffect* effect)
{
    if (effect != nullptr) {
        effect->execute(this);
    }
}
