#include "engine/actions/BezierBy.h"

#include "engine/scene/Node.h"

namespace engine {

namespace {

float bezierAt(float a, float b, float c, float d, float t)
{
    float u = 1.0f - t;
    return u * u * u * a + 3.0f * t * u * u * b + 3.0f * t * t * u * c + t * t * t * d;
}

} // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& config)
{
    return createWithInit<BezierBy>(duration, config);
}

bool BezierBy::init(float duration, const BezierConfig& config)
{
    _config = config;
    return initWithDuration(duration);
}

BezierBy* BezierBy::clone() const
{
    return create(_duration, _config);
}

BezierBy* BezierBy::reverse() const
{
    // The same curve walked backwards, seen from the end point.
    BezierConfig reversed;
    reversed.controlPoint1 = _config.controlPoint2 - _config.endPosition;
    reversed.controlPoint2 = _config.controlPoint1 - _config.endPosition;
    reversed.endPosition = -_config.endPosition;
    return create(_duration, reversed);
}

void BezierBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _startPosition = target->getPosition();
    _previousPosition = _startPosition;
}

void BezierBy::update(float t)
{
    if (_target == nullptr) {
        return;
    }
    float x = bezierAt(0.0f, _config.controlPoint1.x, _config.controlPoint2.x, _config.endPosition.x, t);
    float y = bezierAt(0.0f, _config.controlPoint1.y, _config.controlPoint2.y, _config.endPosition.y, t);
    _startPosition += _target->getPosition() - _previousPosition;
    Vec2 position = _startPosition + Vec2(x, y);
    _target->setPosition(position);
    _previousPosition = position;
}

} // namespace engine
