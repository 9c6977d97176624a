#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace engine {

// Formats the fields of a dumpTree line, both dumpTree's own and those node kinds add to it:
// numbers with at most two decimals and no trailing zeros, pairs and rectangles in parentheses,
// flags as 0 or 1, texts quoted.
class DumpText {
public:
    static std::string number(float value);
    static std::string pair(float a, float b);
    static std::string rect(const Rect& rect);
    static std::string flag(bool value) { return value ? "1" : "0"; }
    static std::string quoted(const std::string& text);
};

} // namespace engine
