/*
 * Flies one holder with a single half-size fire ball from the effect's place to the target
 * position, using the placement and duration left by setup.
 */
#include "Battle/Action/FireEffect.h"

#include "Battle/Action/MagicCasting.h"
#include "Battle/Action/MagicFlight.h"
#include "Battle/Action/ParticleSystemEffect.h"

#include "engine/platform/Random.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

void FireEffect::setup(engine::Dictionary* data)
{
    _id = 27;
    _filepath = "fire";
    BattleLayerEffect::setup(data);
    // Written after the base set-up so that one second stands.
    _duration = 1.0f;
    MagicCasting::placeBetweenCharacters(this, data);
}

void FireEffect::play(engine::Node* node)
{
    const engine::Vec2 from = getPosition();
    engine::Sprite* holder = MagicFlight::createHolder(node, from);
    // Without a ball or its particles the scaling is skipped, but the flight and the base play
    // still follow.
    if (ParticleSystemEffect* ball = MagicFlight::addFireBall(holder, 2, _duration)) {
        if (engine::ParticleSystem* particles = ball->getParticleSystem()) {
            particles->setScale(0.5f);
        }
    }
    MagicFlight::fly(holder, getTargetPos(), _duration);
    BattleLayerEffect::play(node);
}
