/*
 * Converts ids to and from decimal text; characters are checked first, so the number parse can
 * then fail only on range.
 */
#include "QOX/Common/QOXDecimalId.h"

#include <charconv>
#include <system_error>

bool QOXDecimalId::fromText(std::string_view text, long long& out, bool allowNegative)
{
    std::string_view digits = text;
    if (allowNegative && !digits.empty() && digits.front() == '-') {
        digits.remove_prefix(1);
    }
    // A lone "-" ends here too, its sign being already removed.
    if (digits.empty()) {
        return false;
    }
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    long long value = 0;
    // Parsing starts at the sign again, so "-1" gives -1; 9223372036854775808 fails.
    const char* first = text.data();
    const char* last = text.data() + text.size();
    std::from_chars_result parsed = std::from_chars(first, last, value, 10);
    if (parsed.ec != std::errc() || parsed.ptr != last) {
        return false;
    }
    out = value;
    return true;
}

std::string QOXDecimalId::toText(long long value)
{
    return std::to_string(value);
}
