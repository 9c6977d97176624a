/*
 * Creates a break element, which carries no content beyond the common arguments.
 */
#include "Core/Widget/KWRichElementNewLine.h"

KWRichElementNewLine* KWRichElementNewLine::create(int tag, const engine::Color3B& color, std::uint8_t opacity)
{
    return engine::createWithInit<KWRichElementNewLine>(tag, color, opacity);
}
