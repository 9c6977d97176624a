/*
 * Runs an inner action along a gentle S-curve: a quarter of the time gives about 0.15.
 */
#include "engine/actions/EaseSineInOut.h"

#include "engine/actions/EaseFunctions.h"

namespace engine {

EaseSineInOut* EaseSineInOut::create(ActionInterval* action)
{
    return createWithInit<EaseSineInOut>(action);
}

bool EaseSineInOut::init(ActionInterval* action)
{
    return initWithAction(action);
}

EaseSineInOut* EaseSineInOut::clone() const
{
    return create(_inner->clone());
}

ActionEase* EaseSineInOut::reverse() const
{
    ActionInterval* reversed = _inner->reverse();
    // The S-curve is its own mirror, so the reverse keeps this class; null is passed on.
    return reversed ? EaseSineInOut::create(reversed) : nullptr;
}

float EaseSineInOut::ease(float t) const
{
    return ease::sineInOut(t);
}

} // namespace engine
