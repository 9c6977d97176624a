/*
 * Turns a node towards a fixed angle, choosing the direction at start and then blending by t.
 */
#include "engine/actions/RotateTo.h"

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

RotateTo* RotateTo::create(float duration, float angle)
{
    return createWithInit<RotateTo>(duration, angle);
}

bool RotateTo::init(float duration, float angle)
{
    _angle = angle;
    return initWithDuration(duration);
}

RotateTo* RotateTo::clone() const
{
    return create(_duration, _angle);
}

RotateTo* RotateTo::reverse() const
{
    Log::error("RotateTo", "a turn to an angle has no reverse");
    return nullptr;
}

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Start within one turn, then go at most half a turn either way.
    _start = std::fmod(target->getRotation(), 360.0f);
    // fmod keeps the sign, so _start lies between -360 and 360. A rotation of 710 becomes 350; an
    // angle of 10 then gives -340, corrected below to 20.
    _diff = _angle - _start;
    if (_diff > 180.0f) {
        _diff -= 360.0f;
    }
    if (_diff < -180.0f) {
        _diff += 360.0f;
    }
}

void RotateTo::update(float t)
{
    if (_target) {
        // In that example the node ends at 370, which looks the same as 10 but is a different
        // number.
        _target->setRotation(_start + _diff * t);
    }
}

} // namespace engine
