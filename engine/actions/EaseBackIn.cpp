/*
 * Runs an inner action with its progress bent along the back-in curve, which dips below 0 before
 * it rises.
 */
#include "engine/actions/EaseBackIn.h"

#include "engine/actions/EaseBackOut.h"
#include "engine/actions/EaseFunctions.h"

namespace engine {

EaseBackIn* EaseBackIn::create(ActionInterval* action)
{
    return createWithInit<EaseBackIn>(action);
}

bool EaseBackIn::init(ActionInterval* action)
{
    return initWithAction(action);
}

EaseBackIn* EaseBackIn::clone() const
{
    return create(_inner->clone());
}

ActionEase* EaseBackIn::reverse() const
{
    ActionInterval* reversed = _inner->reverse();
    // The mirrored curve over the reversed action retraces the same motion backwards.
    return reversed ? EaseBackOut::create(reversed) : nullptr;
}

float EaseBackIn::ease(float t) const
{
    return ease::backIn(t);
}

} // namespace engine
