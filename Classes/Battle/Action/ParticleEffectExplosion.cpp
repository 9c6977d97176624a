/*
 * Loads the dome during set-up, then places and enlarges it just before the base class executes
 * it.
 */
#include "Battle/Action/ParticleEffectExplosion.h"

#include "engine/scene/ParticleSystem.h"

void ParticleEffectExplosion::setup(engine::Dictionary* data)
{
    _id = 33;
    _filepath = "particles/explosion_dome.plist";
    _waitFinish = false;
    ParticleSystemEffect::setup(data);
}

void ParticleEffectExplosion::execute(engine::Node* node)
{
    if (node != nullptr) {
        // A node 200 points wide puts the effect at (100, 0).
        setPosition(node->getContentSize().width / 2.0f, 0.0f);
    }
    if (_particleSystem) {
        _particleSystem->setScale(2.0f);
    }
    ParticleSystemEffect::execute(node);
}
