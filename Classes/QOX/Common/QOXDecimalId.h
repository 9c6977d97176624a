#pragma once

#include <string>
#include <string_view>

// The one written form of a 64-bit owned-unit or owned-equipment id outside the server's replies:
// decimal text. An id taken from a link or from the stored choices is accepted only when the whole
// text is decimal digits (a "-" in front too where the value -1 stands for none), so a damaged
// text is ignored instead of read as a different id.
class QOXDecimalId {
public:
    // True, with `out` set, when `text` is one or more decimal digits (after one optional "-" when
    // `allowNegative`) and fits 64 bits; `out` is left as it is otherwise.
    static bool fromText(std::string_view text, long long& out, bool allowNegative);
    static std::string toText(long long value);
};
