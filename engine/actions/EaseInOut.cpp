/*
 * Runs an inner action along a power curve in two mirrored halves; rate 1 is linear.
 */
#include "engine/actions/EaseInOut.h"

#include "engine/actions/EaseFunctions.h"
#include "engine/platform/Log.h"

namespace engine {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate)
{
    return createWithInit<EaseInOut>(action, rate);
}

bool EaseInOut::init(ActionInterval* action, float rate)
{
    // A rate of 0 would hold progress at 0.5 throughout, and a negative one is infinite at both
    // ends.
    if (rate <= 0.0f) {
        Log::error("EaseInOut", "the rate must be positive");
        return false;
    }
    _rate = rate;
    return initWithAction(action);
}

EaseInOut* EaseInOut::clone() const
{
    return create(_inner->clone(), _rate);
}

ActionEase* EaseInOut::reverse() const
{
    ActionInterval* reversed = _inner->reverse();
    // Being its own mirror, the curve is reused with the same rate.
    return reversed ? EaseInOut::create(reversed, _rate) : nullptr;
}

float EaseInOut::ease(float t) const
{
    return ease::rateInOut(t, _rate);
}

} // namespace engine
