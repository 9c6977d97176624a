#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace engine {

// Formats the fields of a dumpTree line, both dumpTree's own and those node kinds add to it:
// numbers with at most two decimals and no trailing zeros, pairs and rectangles in parentheses,
// flags as 0 or 1, texts quoted.
//
// A quoted text is a single line of printable text whatever it holds, since dumps go to terminals
// and logs: '"' and '\' are escaped with a backslash, LF, tab and CR as \n, \t and \r, and every
// other control character (NUL, ESC, DEL...) as \xHH, so none cuts the dump or reaches a
// terminal. Before that the text goes through the text mask, when one is set: the game sets one
// that hides the player's identifiers, as its request lines do.
class DumpText {
public:
    using TextMask = std::string (*)(const std::string& text);

    static std::string number(float value);
    static std::string pair(float a, float b);
    static std::string rect(const Rect& rect);
    static std::string flag(bool value) { return value ? "1" : "0"; }
    static std::string quoted(const std::string& text);

    // The mask every quoted text goes through; nullptr for none. Main thread only.
    static void setTextMask(TextMask mask);
    static TextMask getTextMask();
};

} // namespace engine
