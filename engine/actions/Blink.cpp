#include "engine/actions/Blink.h"

#include "engine/base/TimeTolerance.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

Blink* Blink::create(float duration, int blinks)
{
    return createWithInit<Blink>(duration, blinks);
}

bool Blink::init(float duration, int blinks)
{
    _blinks = std::max(0, blinks);
    return initWithDuration(duration);
}

Blink* Blink::clone() const
{
    return create(_duration, _blinks);
}

Blink* Blink::reverse() const
{
    return create(_duration, _blinks);
}

void Blink::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _originalVisible = target->isVisible();
}

void Blink::stop()
{
    if (_target) {
        _target->setVisible(_originalVisible);
    }
    ActionInterval::stop();
}

void Blink::update(float t)
{
    if (_target == nullptr || _blinks == 0) {
        return;
    }
    if (t >= 1.0f) {
        _target->setVisible(_originalVisible);
        return;
    }
    // Hidden in the first half of each blink's slice of time, shown in the second: counted in
    // half slices since the start. t is a float, so a half whose time the frame time has reached
    // may be a rounding short.
    double halves = 2.0 * _blinks;
    double slack = _duration > 0.0f ? TimeTolerance::SECONDS / _duration * halves : 0.0;
    double passed = std::floor(std::max(0.0, static_cast<double>(t)) * halves + slack);
    _target->setVisible(std::fmod(passed, 2.0) >= 1.0);
}

} // namespace engine
