/*
 * Gives a new sprite effect for EFFECT_SPRITE and null for every other id.
 */
#include "Battle/Action/BattleSpriteEffectCreator.h"

#include "Battle/Action/BattleSpriteEffect.h"
#include "Battle/Action/EffectID.h"

BattleLayerEffect* BattleSpriteEffectCreator::createByID(int id)
{
    return id == EFFECT_SPRITE ? engine::createWithInit<BattleSpriteEffect>() : nullptr;
}
