/*
 * Runs an inner action along a sine that reaches about 0.71 at half time.
 */
#include "engine/actions/EaseSineOut.h"

#include "engine/actions/EaseFunctions.h"
#include "engine/actions/EaseSineIn.h"

namespace engine {

EaseSineOut* EaseSineOut::create(ActionInterval* action)
{
    return createWithInit<EaseSineOut>(action);
}

bool EaseSineOut::init(ActionInterval* action)
{
    return initWithAction(action);
}

EaseSineOut* EaseSineOut::clone() const
{
    return create(_inner->clone());
}

ActionEase* EaseSineOut::reverse() const
{
    ActionInterval* reversed = _inner->reverse();
    // Sine-in mirrors this curve, so the reversed action speeds up where this one slowed down; a
    // null inner reverse gives null.
    return reversed ? EaseSineIn::create(reversed) : nullptr;
}

float EaseSineOut::ease(float t) const
{
    return ease::sineOut(t);
}

} // namespace engine
