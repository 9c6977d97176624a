/*
 * Runs an inner action slowly at both ends and very fast through the middle, where progress is
 * 0.5.
 */
#include "engine/actions/EaseExponentialInOut.h"

#include "engine/actions/EaseFunctions.h"

namespace engine {

EaseExponentialInOut* EaseExponentialInOut::create(ActionInterval* action)
{
    return createWithInit<EaseExponentialInOut>(action);
}

bool EaseExponentialInOut::init(ActionInterval* action)
{
    return initWithAction(action);
}

EaseExponentialInOut* EaseExponentialInOut::clone() const
{
    return create(_inner->clone());
}

ActionEase* EaseExponentialInOut::reverse() const
{
    ActionInterval* reversed = _inner->reverse();
    // The halves mirror each other, so the reversed action takes the same curve; null is passed
    // on.
    return reversed ? EaseExponentialInOut::create(reversed) : nullptr;
}

float EaseExponentialInOut::ease(float t) const
{
    return ease::exponentialInOut(t);
}

} // namespace engine
