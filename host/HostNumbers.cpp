/*
 * Checks the characters of a number first and lets std::from_chars convert it, so a sign or an
 * exponent fails before the conversion.
 */
#include "HostNumbers.h"

#include <charconv>
#include <cmath>

namespace host {

bool parseCount(std::string_view text, long long& out)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return false;
    }
    // A number beyond long long gives an error and leaves out as it was.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

bool parseSeconds(std::string_view text, double max, double& out)
{
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos) {
        return false;
    }
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0.0 ||
        value > max) {
        return false;
    }
    // Refused text such as "1.2.3" leaves out untouched.
    out = value;
    return true;
}

} // namespace host
