/*
 * Stores the tag, colour and opacity, and reports success for any values.
 */
#include "engine/ui/RichElement.h"

namespace engine {

bool RichElement::init(int tag, const Color3B& color, std::uint8_t opacity)
{
    _tag = tag;
    _color = color;
    _opacity = opacity;
    return true;
}

} // namespace engine
