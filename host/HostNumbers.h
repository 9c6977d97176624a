#pragma once

#include <string_view>

namespace host {

// The number forms the command line and the scripts accept. Only plain decimals: no sign, spaces,
// exponent or hex, so "nan", "inf" and slips such as "1e9" are refused with the rest.

// Digits only, within long long.
bool parseCount(std::string_view text, long long& out);

// Seconds as digits with at most one point ("8", "0.5", ".25"), from 0 to max.
bool parseSeconds(std::string_view text, double max, double& out);

} // namespace host
