/*
 * Shows the HP number of a picked-up drop item through the recovery effect's drop item helpers;
 * the one-argument set-up reads the position from the data itself.
 */
#include "Battle/Action/RecoveryValueOfDropItemEffect.h"

#include "Battle/Action/EffectID.h"

void RecoveryValueOfDropItemEffect::setup(engine::Dictionary* data)
{
    setup(data, dropItemPosition(data));
}

void RecoveryValueOfDropItemEffect::setup(engine::Dictionary* data, const engine::Vec2& position)
{
    setupDropItemValue(data, position, EFFECT_RECOVERY_VALUE_DROP_ITEM, hpColor());
}

void RecoveryValueOfDropItemEffect::play(engine::Node* node)
{
    playDropItemValue(node);
}
