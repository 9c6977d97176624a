/*
 * Runs an inner action along the mirrored power curve: rate 2 gives 0.75 at half time.
 */
#include "engine/actions/EaseOut.h"

#include "engine/actions/EaseFunctions.h"
#include "engine/actions/EaseIn.h"
#include "engine/platform/Log.h"

namespace engine {

EaseOut* EaseOut::create(ActionInterval* action, float rate)
{
    return createWithInit<EaseOut>(action, rate);
}

bool EaseOut::init(ActionInterval* action, float rate)
{
    // A rate of 0 would hold progress at 0 to the end, and a negative one is infinite at t = 1.
    if (rate <= 0.0f) {
        Log::error("EaseOut", "the rate must be positive");
        return false;
    }
    _rate = rate;
    return initWithAction(action);
}

EaseOut* EaseOut::clone() const
{
    return create(_inner->clone(), _rate);
}

ActionEase* EaseOut::reverse() const
{
    ActionInterval* reversed = _inner->reverse();
    // Ease-in with the same rate is the mirror.
    return reversed ? EaseIn::create(reversed, _rate) : nullptr;
}

float EaseOut::ease(float t) const
{
    return ease::rateOut(t, _rate);
}

} // namespace engine
