/*
 * Answers layout questions by looking up the font's integer pixel values and scaling them.
 */
#include "engine/text/BMFontMetrics.h"

namespace engine {

float BMFontMetrics::getLineHeight() const
{
    return static_cast<float>(_config.getLineHeight()) * _scale;
}

float BMFontMetrics::getAdvance(char32_t c) const
{
    const BMFontChar* glyph = _config.getCharacter(c);
    return glyph == nullptr ? 0.0f : static_cast<float>(glyph->xAdvance) * _scale;
}

float BMFontMetrics::getKerning(char32_t first, char32_t second) const
{
    return static_cast<float>(_config.getKerning(first, second)) * _scale;
}

// yoffset counts down from the line's top while the box extends upwards from its y, so y is the
// glyph's bottom edge: yoffset 4, height 20 and scale 0.5 give -12. On false, box is left
// untouched.
bool BMFontMetrics::getLetterBox(char32_t c, float, Rect* box) const
{
    const BMFontChar* glyph = _config.getCharacter(c);
    if (glyph == nullptr || glyph->width == 0 || glyph->height == 0 || isWhitespace(c) || isControl(c)) {
        return false;
    }
    *box =
        Rect(static_cast<float>(glyph->xOffset) * _scale, -static_cast<float>(glyph->yOffset + glyph->height) * _scale,
             static_cast<float>(glyph->width) * _scale, static_cast<float>(glyph->height) * _scale);
    return true;
}

} // namespace engine
