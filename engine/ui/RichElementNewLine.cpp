/*
 * Creates line-break elements, which carry no data beyond the base's three values.
 */
#include "engine/ui/RichElementNewLine.h"

namespace engine {

RichElementNewLine* RichElementNewLine::create(int tag, const Color3B& color, std::uint8_t opacity)
{
    return createWithInit<RichElementNewLine>(tag, color, opacity);
}

} // namespace engine
