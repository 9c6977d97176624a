#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

// The text forms of plain values, shared by the stores that keep every value as text and by the
// back ends that record call arguments as text: numbers in their shortest form that reads back as
// the same value, flags as "true" and "false".
class TextValue {
public:
    template <typename T> static std::string number(T value)
    {
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
        return std::string(buffer, result.ptr);
    }

    // Reads the whole text as a number; false (and `out` unspecified) for an empty text, trailing
    // characters or a value out of range.
    template <typename T> static bool parseNumber(std::string_view text, T& out)
    {
        if (text.empty()) {
            return false;
        }
        const char* end = text.data() + text.size();
        auto [ptr, error] = std::from_chars(text.data(), end, out);
        return error == std::errc() && ptr == end;
    }

    static std::string flag(bool value) { return value ? "true" : "false"; }
    // False for any text but "true" and "false".
    static bool parseFlag(std::string_view text, bool& out);

    // The items joined by ", ", as a recorded call shows its arguments.
    static std::string list(const std::vector<std::string>& items);
};

} // namespace engine
