/*
 * Passes a drop item's data, effect id and MP colour to the inherited number display; the shorter
 * set-up only adds the position found in the data.
 */
#include "Battle/Action/MPChargeValueOfDropItemEffect.h"

#include "Battle/Action/EffectID.h"

void MPChargeValueOfDropItemEffect::setup(engine::Dictionary* data)
{
    setup(data, dropItemPosition(data));
}

void MPChargeValueOfDropItemEffect::setup(engine::Dictionary* data, const engine::Vec2& position)
{
    setupDropItemValue(data, position, EFFECT_MP_CHARGE_VALUE_DROP_ITEM, mpColor());
}

void MPChargeValueOfDropItemEffect::play(engine::Node* node)
{
    playDropItemValue(node);
}
