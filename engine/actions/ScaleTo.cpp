/*
 * Moves a node's scale in a straight line to a stored end value. Starting records the scale the
 * node has then, and each update computes its result from that record and the progress, so
 * rounding does not build up over the steps.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale)
{
    return createWithInit<ScaleTo>(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    return createWithInit<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY)
{
    _endX = scaleX;
    _endY = scaleY;
    return initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const
{
    return create(_duration, _endX, _endY);
}

ScaleTo* ScaleTo::reverse() const
{
    Log::error("ScaleTo", "a scale to a value has no reverse");
    return nullptr;
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float t)
{
    if (_target) {
        // From 1 to 3, t = 0.25 gives 1.5.
        _target->setScale(_startX + (_endX - _startX) * t, _startY + (_endY - _startY) * t);
    }
}

} // namespace engine
