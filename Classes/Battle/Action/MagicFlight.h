#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

class ParticleSystemEffect;

// The fire magic's balls fly on holders of their own, independent of the effect that cast them:
// each holder is an empty sprite on the stage that moves to the target and leaves.
namespace MagicFlight {

// An empty sprite at `from`, added to `node`; null without a node.
engine::Sprite* createHolder(engine::Node* node, const engine::Vec2& from);
// The holder moves to `to` in `duration` seconds, then removes itself.
void fly(engine::Sprite* holder, const engine::Vec2& to, float duration);
// The trail points away from the flight: angle 0 for a cast from the right half, else 180.
float emissionAngle(const engine::Vec2& from);
// A fire ball of the kind (1 or 2) set up without data, lasting `duration`, executed on the holder.
ParticleSystemEffect* addFireBall(engine::Node* holder, int kind, float duration);

} // namespace MagicFlight
