/*
 * Blends a node's opacity from the value found at start to a stored end value. startWithTarget
 * must run before update, which works from that reading and t alone, so rounding does not build up
 * from frame to frame.
 */
#include "engine/actions/FadeTo.h"

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity)
{
    return createWithInit<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, std::uint8_t opacity)
{
    _to = opacity;
    return initWithDuration(duration);
}

FadeTo* FadeTo::clone() const
{
    return create(_duration, _to);
}

FadeTo* FadeTo::reverse() const
{
    Log::error("FadeTo", "a fade to a value has no reverse");
    return nullptr;
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _from = target->getOpacity();
}

void FadeTo::update(float t)
{
    if (_target == nullptr) {
        return;
    }
    float value = static_cast<float>(_from) + (static_cast<float>(_to) - static_cast<float>(_from)) * t;
    // Clamped before the narrowing cast, so a t outside 0 to 1 cannot wrap the byte. From 255 to 0
    // at t 0.5, 127.5 rounds to 128.
    _target->setOpacity(static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)));
}

} // namespace engine
