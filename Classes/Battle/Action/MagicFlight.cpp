/*
 * Supplies the steps of a flying fire ball: an empty sprite is put on the stage, a particle effect
 * is played on it, and the sprite is moved to its goal. A null holder passes through fly and
 * addFireBall without effect, so a caller can chain the steps when there was no node.
 */
#include "Battle/Action/MagicFlight.h"

#include "Battle/Action/ParticleDamageFireBall1.h"
#include "Battle/Action/ParticleDamageFireBall2.h"

#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"

namespace MagicFlight {

namespace {

// Left of this x the caster stands on the units' half.
constexpr float kStageMiddle = 320.0f;

} // namespace

engine::Sprite* createHolder(engine::Node* node, const engine::Vec2& from)
{
    if (node == nullptr) {
        return nullptr;
    }
    engine::Sprite* holder = engine::Sprite::create();
    holder->setPosition(from);
    node->addChild(holder);
    return holder;
}

void fly(engine::Sprite* holder, const engine::Vec2& to, float duration)
{
    if (holder != nullptr) {
        // The removal waits for the move to end, and takes the holder's children off the stage
        // with it.
        holder->runAction(engine::Sequence::create(engine::MoveTo::create(duration, to), engine::RemoveSelf::create()));
    }
}

float emissionAngle(const engine::Vec2& from)
{
    // Exactly 320 counts as the left half and gives 180.
    return from.x > kStageMiddle ? 0.0f : 180.0f;
}

ParticleSystemEffect* addFireBall(engine::Node* holder, int kind, float duration)
{
    // Kind 1 gives the first ball; every other number gives the second.
    ParticleSystemEffect* ball = kind == 1 ? static_cast<ParticleSystemEffect*>(ParticleDamageFireBall1::create())
                                           : static_cast<ParticleSystemEffect*>(ParticleDamageFireBall2::create());
    if (ball == nullptr || holder == nullptr) {
        return nullptr;
    }
    ball->setup(nullptr);
    // The ball's set-up assigns a duration of its own, so the requested one must come after it.
    ball->setDuration(duration);
    ball->execute(holder);
    return ball;
}

} // namespace MagicFlight
