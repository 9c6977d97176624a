/*
 * Creates a run through the inherited init; effect bits and alignment bits travel together in
 * flags and are handed on unchanged.
 */
#include "Core/Widget/KWRichElementText.h"

KWRichElementText* KWRichElementText::create(int tag, const engine::Color3B& color, std::uint8_t opacity,
                                             const std::string& text, const std::string& fontName, float fontSize,
                                             unsigned flags, const std::string& url)
{
    return engine::createWithInit<KWRichElementText>(tag, color, opacity, text, fontName, fontSize, flags, url);
}
