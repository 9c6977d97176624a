/*
 * Builds fades to opacity 255, described by duration alone.
 */
#include "engine/actions/FadeIn.h"

#include "engine/actions/FadeOut.h"

namespace engine {

FadeIn* FadeIn::create(float duration)
{
    return createWithInit<FadeIn>(duration);
}

FadeIn* FadeIn::clone() const
{
    return create(_duration);
}

FadeTo* FadeIn::reverse() const
{
    // Ends at opacity 0, not at the opacity this fade started from.
    return FadeOut::create(_duration);
}

} // namespace engine
