/*
 * Shifts a node's colour by signed amounts in proportion to the progress. The colour at the start
 * is kept and each update is computed from it, so the rounding of one step does not carry into the
 * next.
 */
#include "engine/actions/TintBy.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::uint8_t add(std::uint8_t from, int delta, float t)
{
    float value = static_cast<float>(from) + static_cast<float>(delta) * t;
    // Limited before it is narrowed, since a byte cannot hold the sum: 200 plus 100 at t = 1 is
    // 300 and gives 255.
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

TintBy* TintBy::create(float duration, int deltaRed, int deltaGreen, int deltaBlue)
{
    return createWithInit<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

bool TintBy::init(float duration, int deltaRed, int deltaGreen, int deltaBlue)
{
    _deltaR = deltaRed;
    _deltaG = deltaGreen;
    _deltaB = deltaBlue;
    return initWithDuration(duration);
}

TintBy* TintBy::clone() const
{
    return create(_duration, _deltaR, _deltaG, _deltaB);
}

TintBy* TintBy::reverse() const
{
    return create(_duration, -_deltaR, -_deltaG, -_deltaB);
}

void TintBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintBy::update(float t)
{
    if (_target) {
        _target->setColor(Color3B(add(_from.r, _deltaR, t), add(_from.g, _deltaG, t), add(_from.b, _deltaB, t)));
    }
}

} // namespace engine
