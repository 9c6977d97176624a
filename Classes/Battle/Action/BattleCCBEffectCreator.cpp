/*
 * Maps an effect number to a new effect object of the matching layout class. The object has only
 * been initialised: its data still has to be given through setup before it can play.
 */
#include "Battle/Action/BattleCCBEffectCreator.h"

#include "Battle/Action/BattleCCBDelete.h"
#include "Battle/Action/BattleCCBEffectCharacter.h"
#include "Battle/Action/BattleCCBEffectCutin.h"
#include "Battle/Action/BattleCCBEffectStage.h"
#include "Battle/Action/BattleCCBFxAttributeDamage.h"
#include "Battle/Action/BattleCCBFxDamage.h"
#include "Battle/Action/BattleCCBTest.h"
#include "Battle/Action/EffectID.h"

BattleLayerEffect* BattleCCBEffectCreator::createByID(int id)
{
    switch (id) {
    case EFFECT_CCB_TARNWICK:
        return engine::createWithInit<BattleCCBTest>();
    // The sword slash is a layout on a character like any other.
    case EFFECT_CCB_SORD_ZAN:
    case EFFECT_CCB_ON_CHARACTER:
        // Both numbers end up alike, since the set-up of this class stores 42 as the effect's own
        // id whichever was asked for.
        return engine::createWithInit<BattleCCBEffectCharacter>();
    case EFFECT_CCB_ON_STAGE:
        return engine::createWithInit<BattleCCBEffectStage>();
    case EFFECT_CCB_CUTIN:
        return engine::createWithInit<BattleCCBEffectCutin>();
    case EFFECT_FX_DAMAGE:
        return engine::createWithInit<BattleCCBFxDamage>();
    case EFFECT_FX_ATTRIBUTE_DAMAGE:
        return engine::createWithInit<BattleCCBFxAttributeDamage>();
    case EFFECT_DELETE_CCB:
        return engine::createWithInit<BattleCCBDelete>();
    default:
        // A number that is not a layout effect gives null, which the caller must check for.
        return nullptr;
    }
}
