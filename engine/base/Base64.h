#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Base64 with the standard alphabet and "=" padding (RFC 4648, section 4).
class Base64 {
public:
    // The padded encoding of the bytes; an empty text for no bytes (or a null pointer).
    static std::string encode(const unsigned char* data, size_t length);
    static std::string encode(std::string_view bytes);

    // The bytes the text encodes. ASCII white space (space, tab, CR, LF, VT, FF) is skipped wherever
    // it stands, so replies ending in a newline and line-wrapped text decode. Everything else must be
    // canonical: only alphabet characters, a multiple of four of them, at most two "=" and only at
    // the very end, and unused bits of the last character zero. Anything else gives no value and one
    // warning naming the offset; an empty or blank text gives no bytes.
    static std::optional<std::vector<unsigned char>> decode(std::string_view text);
};

} // namespace engine
