/*
 * Builds pauses for which only the duration counts, since update does nothing.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration)
{
    return createWithInit<DelayTime>(duration);
}

DelayTime* DelayTime::clone() const
{
    return create(_duration);
}

DelayTime* DelayTime::reverse() const
{
    // A wait is the same backwards.
    return create(_duration);
}

void DelayTime::update(float)
{
}

} // namespace engine
