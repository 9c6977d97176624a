/*
 * Runs an inner action along four parabolic arcs that each reach progress 1.
 */
#include "engine/actions/EaseBounceOut.h"

#include "engine/actions/EaseBounceIn.h"
#include "engine/actions/EaseFunctions.h"

namespace engine {

EaseBounceOut* EaseBounceOut::create(ActionInterval* action)
{
    return createWithInit<EaseBounceOut>(action);
}

bool EaseBounceOut::init(ActionInterval* action)
{
    return initWithAction(action);
}

EaseBounceOut* EaseBounceOut::clone() const
{
    return create(_inner->clone());
}

ActionEase* EaseBounceOut::reverse() const
{
    ActionInterval* reversed = _inner->reverse();
    // Backwards, the bounces come first, which is the in curve; a null inner reverse is passed on
    // as null.
    return reversed ? EaseBounceIn::create(reversed) : nullptr;
}

float EaseBounceOut::ease(float t) const
{
    return ease::bounceOut(t);
}

} // namespace engine
