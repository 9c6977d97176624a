/*
 * Runs an inner action along a curve that leaves the 0..1 range near both ends.
 */
#include "engine/actions/EaseBackInOut.h"

#include "engine/actions/EaseFunctions.h"

namespace engine {

EaseBackInOut* EaseBackInOut::create(ActionInterval* action)
{
    return createWithInit<EaseBackInOut>(action);
}

bool EaseBackInOut::init(ActionInterval* action)
{
    return initWithAction(action);
}

EaseBackInOut* EaseBackInOut::clone() const
{
    return create(_inner->clone());
}

ActionEase* EaseBackInOut::reverse() const
{
    ActionInterval* reversed = _inner->reverse();
    // The curve is its own mirror, f(t) = 1 - f(1 - t), so the same class eases the reversed
    // action.
    return reversed ? EaseBackInOut::create(reversed) : nullptr;
}

float EaseBackInOut::ease(float t) const
{
    return ease::backInOut(t);
}

} // namespace engine
