/*
 * Runs an inner action along the back-out curve, whose progress passes 1 before settling there.
 */
#include "engine/actions/EaseBackOut.h"

#include "engine/actions/EaseBackIn.h"
#include "engine/actions/EaseFunctions.h"

namespace engine {

EaseBackOut* EaseBackOut::create(ActionInterval* action)
{
    return createWithInit<EaseBackOut>(action);
}

bool EaseBackOut::init(ActionInterval* action)
{
    return initWithAction(action);
}

EaseBackOut* EaseBackOut::clone() const
{
    return create(_inner->clone());
}

ActionEase* EaseBackOut::reverse() const
{
    ActionInterval* reversed = _inner->reverse();
    // Back-in is this curve mirrored, so the overshoot at the end becomes the dip at the start.
    return reversed ? EaseBackIn::create(reversed) : nullptr;
}

float EaseBackOut::ease(float t) const
{
    return ease::backOut(t);
}

} // namespace engine
