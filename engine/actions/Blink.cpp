#include "engine/actions/Blink.h"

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
    float slice = 1.0f / static_cast<float>(_blinks);
    float within = std::fmod(t, slice);
    _target->setVisible(within >= slice / 2.0f);
}

} // namespace engine
