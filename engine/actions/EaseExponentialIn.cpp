/*
 * Runs an inner action along a power-of-two curve that stays near 0 for long: half the time gives
 * only 2^-5, about 0.03.
 */
#include "engine/actions/EaseExponentialIn.h"

#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/EaseFunctions.h"

namespace engine {

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* action)
{
    return createWithInit<EaseExponentialIn>(action);
}

bool EaseExponentialIn::init(ActionInterval* action)
{
    return initWithAction(action);
}

EaseExponentialIn* EaseExponentialIn::clone() const
{
    return create(_inner->clone());
}

ActionEase* EaseExponentialIn::reverse() const
{
    ActionInterval* reversed = _inner->reverse();
    // The out curve mirrors this one; a null inner reverse gives null.
    return reversed ? EaseExponentialOut::create(reversed) : nullptr;
}

float EaseExponentialIn::ease(float t) const
{
    return ease::exponentialIn(t);
}

} // namespace engine
