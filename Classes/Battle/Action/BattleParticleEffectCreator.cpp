/*
 * Turns four effect ids into newly created and initialised particle effects through one switch; an
 * id without a case, even one that belongs to another kind of effect, gives null, so the result
 * must be tested before use.
 */
#include "Battle/Action/BattleParticleEffectCreator.h"

#include "Battle/Action/EffectID.h"
#include "Battle/Action/ParticleEffectExplosion.h"
#include "Battle/Action/ParticleEffectFlareWide.h"
#include "Battle/Action/ParticleEffectSlash.h"
#include "Battle/Action/ParticlePoison.h"

BattleLayerEffect* BattleParticleEffectCreator::createByID(int id)
{
    switch (id) {
    case EFFECT_ATTACK_NORMAL_SLASH:
        return engine::createWithInit<ParticleEffectSlash>();
    case EFFECT_EXPLOSION_DOME:
        return engine::createWithInit<ParticleEffectExplosion>();
    case EFFECT_FLARE_WIDE:
        return engine::createWithInit<ParticleEffectFlareWide>();
    case EFFECT_POISON:
        return engine::createWithInit<ParticlePoison>();
    default:
        return nullptr;
    }
}
