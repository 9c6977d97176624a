/*
 * Flies one holder carrying two fire ball layers from the effect's place to the target position.
 * Placement and the one-second duration come from setup, and play reads both.
 */
#include "Battle/Action/FilaEffect.h"

#include "Battle/Action/MagicCasting.h"
#include "Battle/Action/MagicFlight.h"
#include "Battle/Action/ParticleSystemEffect.h"

#include "engine/platform/Random.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

void FilaEffect::setup(engine::Dictionary* data)
{
    _id = 28;
    _filepath = "fila";
    BattleLayerEffect::setup(data);
    // Comes after the base set-up so that this value is the one play uses.
    _duration = 1.0f;
    MagicCasting::placeBetweenCharacters(this, data);
}

void FilaEffect::play(engine::Node* node)
{
    const engine::Vec2 from = getPosition();
    engine::Sprite* holder = MagicFlight::createHolder(node, from);
    // A missing ball or particle system only loses the turned angle; the holder still flies.
    if (ParticleSystemEffect* ball = MagicFlight::addFireBall(holder, 1, _duration)) {
        if (engine::ParticleSystem* particles = ball->getParticleSystem()) {
            particles->setAngle(MagicFlight::emissionAngle(from));
        }
    }
    MagicFlight::addFireBall(holder, 2, _duration);
    MagicFlight::fly(holder, getTargetPos(), _duration);
    BattleLayerEffect::play(node);
}
