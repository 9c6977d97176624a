/*
 * Matches flag texts exactly and joins lists for display.
 */
#include "engine/base/TextValue.h"

namespace engine {

bool TextValue::parseFlag(std::string_view text, bool& out)
{
    if (text == "true") {
        out = true;
        return true;
    }
    if (text == "false") {
        out = false;
        return true;
    }
    // out is left untouched, so a default set beforehand survives texts such as "True" or "1".
    return false;
}

std::string TextValue::list(const std::vector<std::string>& items)
{
    std::string result;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            result += ", ";
        }
        result += items[i];
    }
    return result;
}

} // namespace engine
