#include "Core/Json/DataConverter.h"

#include "Core/Json/LeadingInteger.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

std::string DataConverter::toString(const engine::Ref* object, const char* def)
{
    if (auto* text = dynamic_cast<const engine::String*>(object)) {
        return text->getString();
    }
    return def ? def : "";
}

int DataConverter::toInt(const engine::Ref* object, int def)
{
    if (auto* integer = dynamic_cast<const engine::Integer*>(object)) {
        return integer->getValue();
    }
    if (auto* text = dynamic_cast<const engine::String*>(object)) {
        return leadingInteger<int>(text->getString());
    }
    return def;
}

long DataConverter::toLong(const engine::Ref* object, long def)
{
    if (auto* integer = dynamic_cast<const engine::Integer*>(object)) {
        return integer->getValue();
    }
    if (auto* text = dynamic_cast<const engine::String*>(object)) {
        return leadingInteger<long>(text->getString());
    }
    return def;
}

long long DataConverter::toLongLong(const engine::Ref* object, long long def)
{
    if (auto* text = dynamic_cast<const engine::String*>(object)) {
        return text->longLongValue();
    }
    return def;
}

float DataConverter::toFloat(const engine::Ref* object, float def)
{
    if (auto* real = dynamic_cast<const engine::Float*>(object)) {
        return real->getValue();
    }
    if (auto* text = dynamic_cast<const engine::String*>(object)) {
        return text->floatValue();
    }
    return def;
}

double DataConverter::toDouble(const engine::Ref* object, double def)
{
    if (auto* real = dynamic_cast<const engine::Double*>(object)) {
        return real->getValue();
    }
    if (auto* text = dynamic_cast<const engine::String*>(object)) {
        return text->doubleValue();
    }
    return def;
}

float DataConverter::toNumber(const engine::Ref* object, float def)
{
    double value = 0.0;
    if (auto* integer = dynamic_cast<const engine::Integer*>(object)) {
        value = integer->getValue();
    } else if (auto* real = dynamic_cast<const engine::Float*>(object)) {
        value = real->getValue();
    } else if (auto* real64 = dynamic_cast<const engine::Double*>(object)) {
        value = real64->getValue();
    } else if (auto* text = dynamic_cast<const engine::String*>(object)) {
        value = text->doubleValue();
    } else {
        return def;
    }
    const auto narrowed = static_cast<float>(value);
    return std::isfinite(narrowed) ? narrowed : def;
}

bool DataConverter::toBool(const engine::Ref* object, bool def)
{
    if (auto* flag = dynamic_cast<const engine::Bool*>(object)) {
        return flag->getValue();
    }
    if (auto* text = dynamic_cast<const engine::String*>(object)) {
        return engine::isTrueText(text->getString());
    }
    return def;
}

engine::Array* DataConverter::toArrayObject(engine::Ref* object)
{
    return dynamic_cast<engine::Array*>(object);
}

engine::Dictionary* DataConverter::toDictionaryObject(engine::Ref* object)
{
    return dynamic_cast<engine::Dictionary*>(object);
}

DataConverter::NumberChars DataConverter::numberChars(long long value)
{
    NumberChars text;
    const std::to_chars_result written = std::to_chars(text.chars, text.chars + sizeof(text.chars), value);
    text.size = static_cast<std::size_t>(written.ptr - text.chars);
    return text;
}

DataConverter::NumberChars DataConverter::numberChars(double value, std::chars_format format, int precision)
{
    NumberChars text;
    const std::to_chars_result written =
        std::to_chars(text.chars, text.chars + sizeof(text.chars), value, format, precision);
    text.size = written.ec == std::errc() ? static_cast<std::size_t>(written.ptr - text.chars) : 0;
    return text;
}

engine::String* DataConverter::numberText(long long value)
{
    return engine::String::create(numberChars(value).view());
}

engine::String* DataConverter::numberText(double value, std::chars_format format, int precision)
{
    return engine::String::create(numberChars(value, format, precision).view());
}

engine::String* DataConverter::toStringObject(int value)
{
    return numberText(value);
}

engine::String* DataConverter::toStringObject(long value)
{
    return numberText(value);
}

engine::String* DataConverter::toStringObject(float value)
{
    return numberText(static_cast<double>(value), std::chars_format::fixed, 6);
}

engine::String* DataConverter::toStringObject(double value)
{
    return numberText(value, std::chars_format::fixed, 6);
}

engine::String* DataConverter::toStringObject(const char* text)
{
    return engine::String::create(text ? text : "");
}

engine::String* DataConverter::toStringObject(const std::string& text)
{
    return engine::String::create(text);
}

engine::String* DataConverter::toStringObject(bool value)
{
    return engine::String::create(value ? "true" : "false");
}

engine::String* DataConverter::toStringObject(engine::Ref* object)
{
    return dynamic_cast<engine::String*>(object);
}

engine::Integer* DataConverter::toIntObject(const char* text)
{
    return engine::Integer::create(text ? std::atoi(text) : 0);
}

engine::Integer* DataConverter::toIntObject(const engine::Ref* object)
{
    return engine::Integer::create(toInt(object, 0));
}

engine::Float* DataConverter::toFloatObject(const char* text)
{
    return engine::Float::create(text ? static_cast<float>(std::strtod(text, nullptr)) : 0.0f);
}

engine::Float* DataConverter::toFloatObject(const engine::Ref* object)
{
    return engine::Float::create(toFloat(object, 0.0f));
}

engine::Double* DataConverter::toDoubleObject(const char* text)
{
    return engine::Double::create(text ? std::strtod(text, nullptr) : 0.0);
}

engine::Double* DataConverter::toDoubleObject(const engine::Ref* object)
{
    return engine::Double::create(toDouble(object, 0.0));
}

engine::Bool* DataConverter::toBoolObject(const char* text)
{
    return engine::Bool::create(text && engine::isTrueText(text));
}

engine::Bool* DataConverter::toBoolObject(const engine::Ref* object)
{
    return engine::Bool::create(toBool(object, false));
}

void DataConverter::copyDictionary(const engine::Dictionary* from, engine::Dictionary* to, bool merge)
{
    if (!from || !to || from == to) {
        return;
    }
    for (const auto& [key, value] : *from) {
        if (!value) {
            continue;
        }
        if (merge) {
            auto* source = dynamic_cast<const engine::Dictionary*>(value);
            auto* target = dynamic_cast<engine::Dictionary*>(to->objectForKey(key));
            if (source && target) {
                copyDictionary(source, target, true);
                continue;
            }
        }
        to->setObject(value, key);
    }
}

void DataConverter::implodeString(std::string& out, const std::vector<std::string>& items, const std::string& separator)
{
    out.clear();
    for (const std::string& item : items) {
        if (!out.empty()) {
            out += separator;
        }
        out += item;
    }
}

void DataConverter::implodeString(std::string& out, const std::vector<int>& items, const std::string& separator)
{
    std::vector<std::string> texts;
    texts.reserve(items.size());
    for (int item : items) {
        texts.push_back(std::to_string(item));
    }
    implodeString(out, texts, separator);
}

void DataConverter::replaceString(std::string& text, const std::string& from, const std::string& to)
{
    if (from.empty()) {
        return;
    }
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

void DataConverter::splitString(std::vector<std::string>& out, const std::string& text, const std::string& separator)
{
    if (separator.empty()) {
        out.push_back(text);
        return;
    }
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        out.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    out.push_back(text.substr(start));
}

void DataConverter::splitString(std::vector<int>& out, const std::string& text, const std::string& separator)
{
    std::vector<std::string> pieces;
    splitString(pieces, text, separator);
    for (const std::string& piece : pieces) {
        out.push_back(leadingInteger<int>(piece));
    }
}

std::string DataConverter::separateByDigit(long value, int digits)
{
    if (value == 0) {
        return "0";
    }
    // The magnitude is taken in unsigned arithmetic, where the most negative value has one.
    unsigned long magnitude = value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    std::string sign = value < 0 ? "-" : "";
    // A group as wide as the whole number (or wider) leaves one group: no separators.
    if (digits < 1 || digits > std::numeric_limits<unsigned long>::digits10) {
        return sign + std::to_string(magnitude);
    }
    unsigned long divisor = 1;
    for (int i = 0; i < digits; ++i) {
        divisor *= 10;
    }
    std::vector<unsigned long> groups;
    do {
        groups.push_back(magnitude % divisor);
        magnitude /= divisor;
    } while (magnitude > 0);

    std::string out = sign + std::to_string(groups.back());
    for (auto it = groups.rbegin() + 1; it != groups.rend(); ++it) {
        std::string group = std::to_string(*it);
        out += "," + std::string(static_cast<std::size_t>(digits) - group.size(), '0') + group;
    }
    return out;
}

std::string DataConverter::numberFormat(long value)
{
    return separateByDigit(value, 3);
}
