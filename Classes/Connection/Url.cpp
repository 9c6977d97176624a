/*
 * Splits an API path with its query into a path and a sorted parameter map, and joins them again
 * in makeUrl. Whichever way a parameter is added, it ends in the text overload of
 * appendGetParamater, so one key check covers them all. The map holds decoded values; encoding is
 * left to makeUrl.
 */
#include "Connection/Url.h"

#include "Connection/FormEncoding.h"
#include "Core/Json/DataConverter.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <vector>

Url::~Url() = default;

bool Url::init()
{
    _url.clear();
    _params.clear();
    return true;
}

void Url::setUrl(const std::string& text)
{
    init();
    std::size_t question = text.find('?');
    // Without a "?" the position is npos, and substr then keeps the whole text as the path.
    _url = text.substr(0, question);
    if (question == std::string::npos) {
        return;
    }
    std::vector<std::string> pairs;
    DataConverter::splitString(pairs, text.substr(question + 1), "&");
    for (const std::string& pair : pairs) {
        std::vector<std::string> parts;
        DataConverter::splitString(parts, pair, "=");
        // From "a=1&b&a=2" only a = "2" remains: "b" has no "=", and the later "a" replaces the
        // earlier one.
        if (parts.size() == 2) {
            appendGetParamater(FormEncoding::decodeValue(parts[0]), FormEncoding::decodeValue(parts[1]));
        }
    }
}

bool Url::appendGetParamater(const std::string& key, const std::string& text)
{
    if (!FormEncoding::acceptKey(key, "query parameter")) {
        return false;
    }
    _params[key] = text;
    return true;
}

bool Url::appendGetParamater(const std::string& key, int value)
{
    return appendGetParamater(key, std::to_string(value));
}

bool Url::appendGetParamater(const std::string& key, long long value)
{
    return appendGetParamater(key, std::to_string(value));
}

void Url::appendGetParamaterFromDictionary(const engine::Dictionary* dictionary)
{
    if (dictionary == nullptr) {
        return;
    }
    for (const auto& [key, object] : *dictionary) {
        if (const engine::String* text = DataConverter::toStringObject(object)) {
            appendGetParamater(key, text->getString());
        }
    }
}

std::string Url::makeUrl() const
{
    std::string query;
    for (const auto& [key, value] : _params) {
        // The last argument is false just for the first field, which therefore gets no "&" before
        // it.
        FormEncoding::appendField(query, key, value, !query.empty());
    }
    return query.empty() ? _url : _url + "?" + query;
}
