/*
 * Runs an inner action along 1 - cos, reaching about 0.29 at half time.
 */
#include "engine/actions/EaseSineIn.h"

#include "engine/actions/EaseFunctions.h"
#include "engine/actions/EaseSineOut.h"

namespace engine {

EaseSineIn* EaseSineIn::create(ActionInterval* action)
{
    return createWithInit<EaseSineIn>(action);
}

bool EaseSineIn::init(ActionInterval* action)
{
    return initWithAction(action);
}

EaseSineIn* EaseSineIn::clone() const
{
    return create(_inner->clone());
}

ActionEase* EaseSineIn::reverse() const
{
    ActionInterval* reversed = _inner->reverse();
    // Sine-out mirrors this curve, so the reversed action slows down where this one sped up; a
    // null inner reverse gives null.
    return reversed ? EaseSineOut::create(reversed) : nullptr;
}

float EaseSineIn::ease(float t) const
{
    return ease::sineIn(t);
}

} // namespace engine
