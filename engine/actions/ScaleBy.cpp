/*
 * Scales a node relative to its scale at start, by letting ScaleTo start and then replacing its
 * end values.
 */
#include "engine/actions/ScaleBy.h"

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float factor)
{
    return createWithInit<ScaleBy>(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY)
{
    return createWithInit<ScaleBy>(duration, factorX, factorY);
}

bool ScaleBy::init(float duration, float factorX, float factorY)
{
    _factorX = factorX;
    _factorY = factorY;
    return ScaleTo::init(duration, factorX, factorY);
}

ScaleBy* ScaleBy::clone() const
{
    return create(_duration, _factorX, _factorY);
}

ScaleBy* ScaleBy::reverse() const
{
    // Checked before the division below, where a 0 has no usable reciprocal. Factors 2 and 0.5
    // reverse to 0.5 and 2.
    if (_factorX == 0.0f || _factorY == 0.0f) {
        Log::error("ScaleBy", "a scale by 0 has no reverse");
        return nullptr;
    }
    return create(_duration, 1.0f / _factorX, 1.0f / _factorY);
}

void ScaleBy::startWithTarget(Node* target)
{
    ScaleTo::startWithTarget(target);
    // Has to follow the base call, as the ends depend on this run's start scale: start 3 and
    // factor 2 give 6.
    _endX = _startX * _factorX;
    _endY = _startY * _factorY;
}

} // namespace engine
