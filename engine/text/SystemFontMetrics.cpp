/*
 * Derives metrics from the font size alone: advanceInEm sorts a character into a width class, and
 * the member functions scale that fraction by _fontSize.
 */
#include "engine/text/SystemFontMetrics.h"

#include <string_view>

namespace engine {

float SystemFontMetrics::advanceInEm(char32_t c)
{
    constexpr std::u32string_view narrowPunctuation = U".,:;!'|`";
    if (c == U'\t') {
        return 1.0f;
    }
    if (isControl(c)) {
        return 0.0f;
    }
    if (c == U' ' || c == 0x00A0 || narrowPunctuation.find(c) != std::u32string_view::npos) {
        return 0.25f;
    }
    // U+00D7, the multiplication sign, sits inside the accented capitals' range but is no letter,
    // so it falls through to 0.5.
    if ((c >= U'A' && c <= U'Z') || (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7)) {
        return 0.625f;
    }
    if (c < 0x80) {
        return 0.5f;
    }
    if ((c >= 0x2190 && c <= 0x2BFF) || isWide(c)) {
        return 1.0f;
    }
    return 0.5f;
}

float SystemFontMetrics::getLineHeight() const
{
    // Multiplying by 6 before dividing keeps whole sizes that are multiples of 5 exact.
    return _fontSize * 6.0f / 5.0f;
}

float SystemFontMetrics::getAdvance(char32_t c) const
{
    return advanceInEm(c) * _fontSize;
}

// The box hangs below the line's top: at size 20 and line height 24, y is -22, leaving 2 above and
// 2 below the letter.
bool SystemFontMetrics::getLetterBox(char32_t c, float lineHeight, Rect* box) const
{
    if (isWhitespace(c) || isControl(c)) {
        return false;
    }
    *box = Rect(0.0f, -(lineHeight + _fontSize) / 2.0f, getAdvance(c), _fontSize);
    return true;
}

} // namespace engine
