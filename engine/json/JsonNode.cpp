#include "engine/json/JsonNode.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace engine {
namespace {

static_assert(std::numeric_limits<float>::is_iec559, "narrowing a huge double must give an infinity");

char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

// Tells, for a number that does not fit a double, whether it is tiny (then it is read as zero)
// rather than huge. Such a number lies hundreds of decades away from 1, so the decade of its first
// significant digit plus its exponent decides. The text has already passed the JSON grammar.
bool isBelowOne(std::string_view text)
{
    size_t i = (text.front() == '-') ? 1 : 0;
    long decade = 0;
    if (text[i] != '0') {
        size_t digits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++digits;
            ++i;
        }
        decade = static_cast<long>(digits) - 1;
    } else {
        ++i;
        if (i < text.size() && text[i] == '.') {
            ++i;
            decade = -1;
            while (i < text.size() && text[i] == '0') {
                --decade;
                ++i;
            }
        }
    }
    while (i < text.size() && text[i] != 'e' && text[i] != 'E') {
        ++i;
    }
    if (i == text.size()) {
        return decade < 0;
    }
    ++i;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    // The exponent is capped well beyond any double so that a very long one cannot overflow.
    long exponent = 0;
    for (; i < text.size(); ++i) {
        if (exponent < 100000000L) {
            exponent = exponent * 10 + (text[i] - '0');
        }
    }
    return decade + (negative ? -exponent : exponent) < 0;
}

// Truncation toward zero, saturated at the ends of the int range so that a large id stays positive.
int saturatedInt(double value)
{
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

} // namespace

bool JsonNode::readNumber(std::string_view text, double& value)
{
    const char* end = text.data() + text.size();
    std::from_chars_result result = std::from_chars(text.data(), end, value);
    if (result.ec == std::errc::result_out_of_range) {
        if (!isBelowOne(text)) {
            return false;
        }
        value = (text.front() == '-') ? -0.0 : 0.0;
        return true;
    }
    return result.ec == std::errc() && result.ptr == end;
}

double JsonNode::doubleValue() const
{
    if (kind() != Kind::Number) {
        return 0.0;
    }
    // The parser refused every number this cannot read.
    double value = 0.0;
    readNumber(text(), value);
    return value;
}

float JsonNode::floatValue() const
{
    return static_cast<float>(doubleValue());
}

int JsonNode::intValue() const
{
    switch (kind()) {
    case Kind::True:
        return 1;
    case Kind::Number:
        return saturatedInt(doubleValue());
    default:
        return 0;
    }
}

const JsonNode* JsonNode::getItem(std::string_view name) const
{
    if (kind() != Kind::Object) {
        return nullptr;
    }
    for (const JsonNode* item = child(); item != nullptr; item = item->next()) {
        if (equalsIgnoringAsciiCase(item->name(), name)) {
            return item;
        }
    }
    return nullptr;
}

const JsonNode* JsonNode::getItemAt(int index) const
{
    if (index < 0 || index >= size()) {
        return nullptr;
    }
    // Children without subtrees lie one after the other.
    if (_textOffset == _size + 1) {
        return this + 1 + index;
    }
    const JsonNode* item = child();
    for (int i = 0; i < index && item != nullptr; ++i) {
        item = item->next();
    }
    return item;
}

std::string_view JsonNode::getString(std::string_view name, std::string_view defaultValue) const
{
    const JsonNode* item = getItem(name);
    if (item == nullptr || item->kind() != Kind::String) {
        return defaultValue;
    }
    return item->text();
}

int JsonNode::getInt(std::string_view name, int defaultValue) const
{
    const JsonNode* item = getItem(name);
    return item == nullptr ? defaultValue : item->intValue();
}

float JsonNode::getFloat(std::string_view name, float defaultValue) const
{
    const JsonNode* item = getItem(name);
    return item == nullptr ? defaultValue : item->floatValue();
}

} // namespace engine
