/*
 * Runs an inner action with bounces at both ends of its progress.
 */
#include "engine/actions/EaseBounceInOut.h"

#include "engine/actions/EaseFunctions.h"

namespace engine {

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* action)
{
    return createWithInit<EaseBounceInOut>(action);
}

bool EaseBounceInOut::init(ActionInterval* action)
{
    return initWithAction(action);
}

EaseBounceInOut* EaseBounceInOut::clone() const
{
    return create(_inner->clone());
}

ActionEase* EaseBounceInOut::reverse() const
{
    ActionInterval* reversed = _inner->reverse();
    // Swapping start and end leaves this curve unchanged, so no partner class is needed; a null
    // inner reverse gives null.
    return reversed ? EaseBounceInOut::create(reversed) : nullptr;
}

float EaseBounceInOut::ease(float t) const
{
    return ease::bounceInOut(t);
}

} // namespace engine
