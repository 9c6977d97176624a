/*
 * Fades a node's colour to a fixed one. Starting stores the colour the node has then, and each
 * update blends the three channels separately from that stored colour.
 */
#include "engine/actions/TintTo.h"

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t)
{
    // From 200 to 100 at t = 0.25 gives 175.
    float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
    // A t outside 0..1, as an ease may give, can leave the byte range, so the value is limited
    // before it is narrowed.
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

TintTo* TintTo::create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return createWithInit<TintTo>(duration, Color3B(red, green, blue));
}

bool TintTo::init(float duration, const Color3B& color)
{
    _to = color;
    return initWithDuration(duration);
}

TintTo* TintTo::clone() const
{
    return create(_duration, _to.r, _to.g, _to.b);
}

TintTo* TintTo::reverse() const
{
    Log::error("TintTo", "a tint to a colour has no reverse");
    return nullptr;
}

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintTo::update(float t)
{
    if (_target) {
        _target->setColor(Color3B(mix(_from.r, _to.r, t), mix(_from.g, _to.g, t), mix(_from.b, _to.b, t)));
    }
}

} // namespace engine
