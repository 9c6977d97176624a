/*
 * Launches two fire balls at the target position, the first from the effect's own place and the
 * second from a random spot 100 points to its left. The duration fixed in setup times both balls
 * and both flights, so setup has to run before play.
 */
#include "Battle/Action/FigaEffect.h"

#include "Battle/Action/MagicCasting.h"
#include "Battle/Action/MagicFlight.h"
#include "Battle/Action/ParticleSystemEffect.h"

#include "engine/platform/Random.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

void FigaEffect::setup(engine::Dictionary* data)
{
    _id = 29;
    _filepath = "figa";
    BattleLayerEffect::setup(data);
    // Assigned after the base set-up, so two seconds replaces whatever that left here.
    _duration = 2.0f;
    MagicCasting::placeBetweenCharacters(this, data);
}

void FigaEffect::play(engine::Node* node)
{
    const engine::Vec2 from = getPosition();
    const float angle = MagicFlight::emissionAngle(from);
    const float r = static_cast<float>(engine::Random::drand48());
    // The factor 2r - 1 spreads the height around the caster's: r = 0.75 starts the second ball 50
    // points higher, r = 0.5 level with it.
    const engine::Vec2 starts[] = {from, engine::Vec2(from.x - 100.0f, from.y + (2.0f * r - 1.0f) * 100.0f)};
    for (int i = 0; i < 2; ++i) {
        engine::Sprite* holder = MagicFlight::createHolder(node, starts[i]);
        if (ParticleSystemEffect* ball = MagicFlight::addFireBall(holder, 1, _duration)) {
            if (engine::ParticleSystem* particles = ball->getParticleSystem()) {
                particles->setAngle(angle);
                if (i == 1) {
                    particles->setEndColor(engine::Color4F(0.0f, 1.0f, 0.0f, 30.0f / 255.0f));
                }
            }
        }
        MagicFlight::addFireBall(holder, 2, _duration);
        MagicFlight::fly(holder, getTargetPos(), _duration);
    }
    BattleLayerEffect::play(node);
}
