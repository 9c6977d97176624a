/*
 * Moves a node along a straight line and adds parabolic hops to y. startWithTarget records the
 * position, and each update first shifts that start by whatever else moved the node since the last
 * one, so other moves add up with this one.
 */
#include "engine/actions/JumpBy.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps)
{
    return createWithInit<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps)
{
    _delta = delta;
    _height = height;
    // A negative count becomes 0, which gives a straight move without hops.
    _jumps = std::max(0, jumps);
    return initWithDuration(duration);
}

JumpBy* JumpBy::clone() const
{
    return create(_duration, _delta, _height, _jumps);
}

JumpBy* JumpBy::reverse() const
{
    // The height keeps its sign, so the way back also hops upwards.
    return create(_duration, -_delta, _height, _jumps);
}

void JumpBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _startPosition = target->getPosition();
    _previousPosition = _startPosition;
}

void JumpBy::update(float t)
{
    if (_target == nullptr) {
        return;
    }
    // Each hop is the parabola 4h f (1 - f) over its share of the time.
    float hop = t * static_cast<float>(_jumps);
    // With 2 jumps, t 0.25 gives fraction 0.5 and the full height; t 0.5 gives fraction 0, a
    // landing.
    float fraction = hop - std::floor(hop);
    // Without this, a t of 1.1 with 2 jumps would lift the node again.
    if (t >= 1.0f) {
        fraction = 0.0f;
    }
    float lift = _height * 4.0f * fraction * (1.0f - fraction);
    _startPosition += _target->getPosition() - _previousPosition;
    Vec2 position = _startPosition + Vec2(_delta.x * t, _delta.y * t + lift);
    _target->setPosition(position);
    _previousPosition = position;
}

} // namespace engine
