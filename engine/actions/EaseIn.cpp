/*
 * Runs an inner action along t^rate: rate 2 gives 0.25 at half time, and rate 1 is linear.
 */
#include "engine/actions/EaseIn.h"

#include "engine/actions/EaseFunctions.h"
#include "engine/actions/EaseOut.h"
#include "engine/platform/Log.h"

namespace engine {

EaseIn* EaseIn::create(ActionInterval* action, float rate)
{
    return createWithInit<EaseIn>(action, rate);
}

bool EaseIn::init(ActionInterval* action, float rate)
{
    // A rate of 0 would give 1 from the very start, and a negative one is infinite at t = 0.
    if (rate <= 0.0f) {
        Log::error("EaseIn", "the rate must be positive");
        return false;
    }
    _rate = rate;
    return initWithAction(action);
}

EaseIn* EaseIn::clone() const
{
    return create(_inner->clone(), _rate);
}

ActionEase* EaseIn::reverse() const
{
    ActionInterval* reversed = _inner->reverse();
    // Ease-out with the same rate is the mirror.
    return reversed ? EaseOut::create(reversed, _rate) : nullptr;
}

float EaseIn::ease(float t) const
{
    return ease::rateIn(t, _rate);
}

} // namespace engine
