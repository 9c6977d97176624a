#include "engine/json/JsonNode.h"

namespace engine {
namespace {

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

} // namespace

const JsonNode* JsonNode::getItem(std::string_view name) const
{
    if (_kind != Kind::Object) {
        return nullptr;
    }
    for (const JsonNode* item = _child; item != nullptr; item = item->_next) {
        if (item->_hasName && equalsIgnoringAsciiCase(item->_name, name)) {
            return item;
        }
    }
    return nullptr;
}

const JsonNode* JsonNode::getItemAt(int index) const
{
    if (index < 0 || index >= _size) {
        return nullptr;
    }
    const JsonNode* item = _child;
    for (int i = 0; i < index && item != nullptr; ++i) {
        item = item->_next;
    }
    return item;
}

std::string_view JsonNode::getString(std::string_view name, std::string_view defaultValue) const
{
    const JsonNode* item = getItem(name);
    if (item == nullptr || item->_kind != Kind::String) {
        return defaultValue;
    }
    return item->_text;
}

int JsonNode::getInt(std::string_view name, int defaultValue) const
{
    const JsonNode* item = getItem(name);
    return item == nullptr ? defaultValue : item->_intValue;
}

float JsonNode::getFloat(std::string_view name, float defaultValue) const
{
    const JsonNode* item = getItem(name);
    return item == nullptr ? defaultValue : item->_floatValue;
}

} // namespace engine
