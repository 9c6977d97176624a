#pragma once

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

// The text's leading decimal integer as atoi reads it (white space, a sign, digits; 0 when there
// are none), saturated to T's range: a value too large for T gives its limit, not a wrapped number.
// The JSON getters and the value conversions read numbers from text the same way.
template <typename T> T leadingInteger(const std::string& text)
{
    // strtoll itself saturates at the long long range.
    long long value = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<T>(std::clamp<long long>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}
