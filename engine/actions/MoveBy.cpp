/*
 * Moves a node by a fixed distance, placing it each update at a start point plus the share t of
 * that distance.
 */
#include "engine/actions/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta)
{
    return createWithInit<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Vec2& delta)
{
    _delta = delta;
    return initWithDuration(duration);
}

MoveBy* MoveBy::clone() const
{
    return create(_duration, _delta);
}

MoveBy* MoveBy::reverse() const
{
    return create(_duration, -_delta);
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _startPosition = target->getPosition();
    // Equal at first, so the first update counts only movement made after the start.
    _previousPosition = _startPosition;
}

void MoveBy::update(float t)
{
    if (_target == nullptr) {
        return;
    }
    // Whatever moved the node since the last frame moves the path too.
    _startPosition += _target->getPosition() - _previousPosition;
    // With a distance of 100 from 0, t 0.5 gives 50. If another action then adds 10, the start
    // becomes 10 and t 0.6 gives 70.
    Vec2 position = _startPosition + _delta * t;
    _target->setPosition(position);
    _previousPosition = position;
}

} // namespace engine
