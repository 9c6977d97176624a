/*
 * Builds a text element by copying the run's text, font, size, flags and link address into it,
 * without checking them against each other.
 */
#include "engine/ui/RichElementText.h"

namespace engine {

RichElementText* RichElementText::create(int tag, const Color3B& color, std::uint8_t opacity, const std::string& text,
                                         const std::string& fontName, float fontSize, unsigned flags,
                                         const std::string& url)
{
    return createWithInit<RichElementText>(tag, color, opacity, text, fontName, fontSize, flags, url);
}

bool RichElementText::init(int tag, const Color3B& color, std::uint8_t opacity, const std::string& text,
                           const std::string& fontName, float fontSize, unsigned flags, const std::string& url)
{
    if (!RichElement::init(tag, color, opacity)) {
        return false;
    }
    _text = text;
    _fontName = fontName;
    _fontSize = fontSize;
    _flags = flags;
    // Stored whether or not URL_FLAG is set: the address and the flag are independent here.
    _url = url;
    return true;
}

} // namespace engine
