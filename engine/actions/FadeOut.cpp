/*
 * Builds fades to opacity 0, described by duration alone.
 */
#include "engine/actions/FadeOut.h"

#include "engine/actions/FadeIn.h"

namespace engine {

FadeOut* FadeOut::create(float duration)
{
    return createWithInit<FadeOut>(duration);
}

FadeOut* FadeOut::clone() const
{
    return create(_duration);
}

FadeTo* FadeOut::reverse() const
{
    // Ends at opacity 255, even if this fade started from less.
    return FadeIn::create(_duration);
}

} // namespace engine
