/*
 * Runs an inner action along the bounce-in curve, which is computed from bounce-out.
 */
#include "engine/actions/EaseBounceIn.h"

#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/EaseFunctions.h"

namespace engine {

EaseBounceIn* EaseBounceIn::create(ActionInterval* action)
{
    return createWithInit<EaseBounceIn>(action);
}

bool EaseBounceIn::init(ActionInterval* action)
{
    return initWithAction(action);
}

EaseBounceIn* EaseBounceIn::clone() const
{
    return create(_inner->clone());
}

ActionEase* EaseBounceIn::reverse() const
{
    ActionInterval* reversed = _inner->reverse();
    // Backwards, the bounces come last, so the reversed action needs the out curve; a null inner
    // reverse gives null.
    return reversed ? EaseBounceOut::create(reversed) : nullptr;
}

float EaseBounceIn::ease(float t) const
{
    return ease::bounceIn(t);
}

} // namespace engine
