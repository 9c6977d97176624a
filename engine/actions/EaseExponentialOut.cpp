/*
 * Runs an inner action along a curve that covers most of the way early: half the time gives about
 * 0.97.
 */
#include "engine/actions/EaseExponentialOut.h"

#include "engine/actions/EaseExponentialIn.h"
#include "engine/actions/EaseFunctions.h"

namespace engine {

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action)
{
    return createWithInit<EaseExponentialOut>(action);
}

bool EaseExponentialOut::init(ActionInterval* action)
{
    return initWithAction(action);
}

EaseExponentialOut* EaseExponentialOut::clone() const
{
    return create(_inner->clone());
}

ActionEase* EaseExponentialOut::reverse() const
{
    ActionInterval* reversed = _inner->reverse();
    // The in curve mirrors this one; a null inner reverse gives null.
    return reversed ? EaseExponentialIn::create(reversed) : nullptr;
}

float EaseExponentialOut::ease(float t) const
{
    return ease::exponentialOut(t);
}

} // namespace engine
