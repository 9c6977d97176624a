/*
 * Decodes UTF-8 leniently: next reads one character and reports its bytes, and the other functions
 * loop over it, so they agree on where characters begin. As next consumes at least one byte, the
 * loops end on any input.
 */
#include "engine/text/Utf8.h"

namespace engine {

std::size_t Utf8::next(std::string_view text, std::size_t pos, char32_t* out)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    *out = REPLACEMENT;
    if (lead < 0x80) {
        *out = lead;
        return 1;
    }
    std::size_t count = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    // The lead byte gives the length and the top bits: E2 82 AC starts at 0x2, becomes 0x82, then
    // 0x20AC.
    if ((lead & 0xE0) == 0xC0) {
        count = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        count = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        count = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 1;
    }
    if (pos + count > text.size()) {
        return 1;
    }
    for (std::size_t i = 1; i < count; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        // Only the lead byte is consumed, so the byte that broke the sequence is read again as a
        // possible start.
        if ((byte & 0xC0) != 0x80) {
            return 1;
        }
        value = (value << 6) | (byte & 0x3F);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    // The minimum rejects overlong forms: C0 80 gives 0, below 0x80.
    if (value < minimum || value > 0x10FFFF || surrogate) {
        return 1;
    }
    *out = value;
    return count;
}

std::u32string Utf8::decode(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = 0;
        pos += next(text, pos, &c);
        out.push_back(c);
    }
    return out;
}

std::size_t Utf8::length(std::string_view text)
{
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = 0;
        pos += next(text, pos, &c);
        ++count;
    }
    return count;
}

std::vector<std::size_t> Utf8::characterStarts(std::string_view text)
{
    std::vector<std::size_t> starts;
    std::size_t pos = 0;
    while (pos < text.size()) {
        starts.push_back(pos);
        char32_t c = 0;
        pos += next(text, pos, &c);
    }
    // The closing entry ends the last character; an empty text gives just {0}.
    starts.push_back(text.size());
    return starts;
}

} // namespace engine
