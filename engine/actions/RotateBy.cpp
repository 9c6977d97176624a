/*
 * Turns a node by a fixed angle, counted from the rotation that startWithTarget reads.
 */
#include "engine/actions/RotateBy.h"

#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float deltaAngle)
{
    return createWithInit<RotateBy>(duration, deltaAngle);
}

bool RotateBy::init(float duration, float deltaAngle)
{
    _delta = deltaAngle;
    return initWithDuration(duration);
}

RotateBy* RotateBy::clone() const
{
    return create(_duration, _delta);
}

RotateBy* RotateBy::reverse() const
{
    return create(_duration, -_delta);
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}

void RotateBy::update(float t)
{
    if (_target) {
        // Unlike MoveBy, this overwrites a rotation set by others during the run: start 30, delta
        // 90 and t 0.5 give 75.
        _target->setRotation(_start + _delta * t);
    }
}

} // namespace engine
