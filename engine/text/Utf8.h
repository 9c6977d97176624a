#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// UTF-8 as labels count it. A well-formed sequence (no overlong form, no surrogate, nothing above
// U+10FFFF) is one character; every byte that does not begin a complete well-formed sequence is a
// character of its own, decoded as U+FFFD, so a broken text still has a length and a letter for
// each of its bad bytes and nothing is lost or read past the end.
class Utf8 {
public:
    static constexpr char32_t REPLACEMENT = 0xFFFD;

    static std::u32string decode(std::string_view text);
    // The number of characters decode() gives.
    static std::size_t length(std::string_view text);
    // Where each character decode() gives begins, in bytes, followed by the text's size: character
    // i is the bytes [starts[i], starts[i + 1]), so a text can be cut between characters without
    // losing or changing a bad byte.
    static std::vector<std::size_t> characterStarts(std::string_view text);
    // Decodes the one character beginning at text[pos] (pos below the size) into *out and gives
    // its byte count, as decode() reads it: for walking a long text only as far as needed.
    static std::size_t decodeAt(std::string_view text, std::size_t pos, char32_t* out) { return next(text, pos, out); }

private:
    // Decodes the character starting at text[pos]; returns its byte count (1 for a bad byte).
    static std::size_t next(std::string_view text, std::size_t pos, char32_t* out);
};

} // namespace engine
