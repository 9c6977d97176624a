#include "engine/text/FontMetrics.h"

namespace engine {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// The blocks of East Asian scripts set on a square em.
constexpr Range kWideRanges[] = {
    {0x1100, 0x115F},   // Hangul leading consonants
    {0x2E80, 0xA4CF},   // CJK radicals and punctuation, kana, Bopomofo, CJK ideographs, Yi
    {0xAC00, 0xD7A3},   // Hangul syllables
    {0xF900, 0xFAFF},   // CJK compatibility ideographs
    {0xFE30, 0xFE4F},   // CJK compatibility forms
    {0xFF00, 0xFF60},   // full-width forms
    {0xFFE0, 0xFFE6},   // full-width signs
    {0x20000, 0x3FFFD}, // supplementary ideographs
};

} // namespace

float FontMetrics::getKerning(char32_t, char32_t) const
{
    return 0.0f;
}

bool FontMetrics::isBreakingSpace(char32_t c)
{
    return c == U' ' || c == U'\t' || c == 0x3000;
}

bool FontMetrics::isWhitespace(char32_t c)
{
    return isBreakingSpace(c) || c == 0x00A0;
}

bool FontMetrics::isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool FontMetrics::isWide(char32_t c)
{
    for (const Range& range : kWideRanges) {
        if (c >= range.first && c <= range.last) {
            return true;
        }
    }
    return false;
}

} // namespace engine
