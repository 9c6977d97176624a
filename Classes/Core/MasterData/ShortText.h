#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// Comparing and copying the short texts of master records (column names, values of a few bytes)
// in whole words, inline: the library calls a general comparison or copy makes cost more than the
// work itself, and a reply has hundreds of thousands of such texts. Every access stays within the
// texts' own bytes (the last word overlaps the one before it).
namespace short_text {

inline std::uint64_t load8(const char* at)
{
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    return word;
}

inline std::uint32_t load4(const char* at)
{
    std::uint32_t word;
    std::memcpy(&word, at, 4);
    return word;
}

inline bool equal(std::string_view a, std::string_view b)
{
    const std::size_t size = a.size();
    if (size != b.size()) {
        return false;
    }
    if (size > 64) {
        return a == b;
    }
    const char* x = a.data();
    const char* y = b.data();
    if (size >= 8) {
        for (std::size_t at = 0; at + 8 < size; at += 8) {
            if (load8(x + at) != load8(y + at)) {
                return false;
            }
        }
        return load8(x + size - 8) == load8(y + size - 8);
    }
    if (size >= 4) {
        return load4(x) == load4(y) && load4(x + size - 4) == load4(y + size - 4);
    }
    for (std::size_t at = 0; at < size; ++at) {
        if (x[at] != y[at]) {
            return false;
        }
    }
    return true;
}

inline void copy(char* to, std::string_view from)
{
    const std::size_t size = from.size();
    const char* x = from.data();
    if (size > 64) {
        std::memcpy(to, x, size);
        return;
    }
    if (size >= 8) {
        for (std::size_t at = 0; at + 8 < size; at += 8) {
            const std::uint64_t word = load8(x + at);
            std::memcpy(to + at, &word, 8);
        }
        const std::uint64_t last = load8(x + size - 8);
        std::memcpy(to + size - 8, &last, 8);
        return;
    }
    if (size >= 4) {
        const std::uint32_t first = load4(x);
        const std::uint32_t last = load4(x + size - 4);
        std::memcpy(to, &first, 4);
        std::memcpy(to + size - 4, &last, 4);
        return;
    }
    for (std::size_t at = 0; at < size; ++at) {
        to[at] = x[at];
    }
}

} // namespace short_text
