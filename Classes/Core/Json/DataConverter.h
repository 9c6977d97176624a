#pragma once

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Array;
class Bool;
class Dictionary;
class Double;
class Float;
class Integer;
class Ref;
class String;
} // namespace engine

// Plain values out of engine value objects with a default, plain values wrapped back into new
// autoreleased objects, and small text helpers. A missing object or one of another kind gives the
// default and never fails; "true", "1" and "yes" are the only true texts.
class DataConverter {
public:
    static std::string toString(const engine::Ref* object, const char* def);
    // Integer objects; a String's leading integer as atoi reads it, saturated to the int range
    // (text out of range gives INT_MAX or INT_MIN, as the KWJSON getters do).
    static int toInt(const engine::Ref* object, int def);
    // Integer objects; a String's leading integer as atol reads it, saturated to the long range.
    static long toLong(const engine::Ref* object, long def);
    // Only a String (atoll): 64-bit ids always arrive as text.
    static long long toLongLong(const engine::Ref* object, long long def);
    // Float objects; a String through strtod, narrowed. Integer and Double objects give the default.
    static float toFloat(const engine::Ref* object, float def);
    // Double objects; a String through strtod. Integer and Float objects give the default.
    static double toDouble(const engine::Ref* object, double def);
    // Any number object (Integer, Float, Double) or a String through strtod, as a float; the
    // default for other objects and for values that are not finite, so a "nan" or "inf" in data
    // never becomes a duration, a position or a speed.
    static float toNumber(const engine::Ref* object, float def);
    static bool toBool(const engine::Ref* object, bool def);
    static engine::Array* toArrayObject(engine::Ref* object);
    static engine::Dictionary* toDictionaryObject(engine::Ref* object);

    // A number's text exactly as printf writes it with "%d" / "%ld", or with "%.<precision>f" or
    // "%.<precision>g" for the fixed and general formats. Made with std::to_chars, which gives
    // printf's text in the "C" locale without reading a format string: the saves' values are
    // turned into texts in the battle's frames.
    static engine::String* numberText(long long value);
    static engine::String* numberText(double value, std::chars_format format, int precision);
    // The same texts in a buffer of their own, for writers that make no String object (room for
    // the longest fixed text of a double, 309 digits before the point, with its decimals; a
    // precision beyond it gives the empty text).
    struct NumberChars {
        char chars[400];
        std::size_t size = 0;
        std::string_view view() const { return std::string_view(chars, size); }
    };
    static NumberChars numberChars(long long value);
    static NumberChars numberChars(double value, std::chars_format format, int precision);

    static engine::String* toStringObject(int value);
    static engine::String* toStringObject(long value);
    // "%f": six decimals.
    static engine::String* toStringObject(float value);
    static engine::String* toStringObject(double value);
    static engine::String* toStringObject(const char* text);
    static engine::String* toStringObject(const std::string& text);
    static engine::String* toStringObject(bool value);
    // The object itself when it is a String (no new object), else nullptr.
    static engine::String* toStringObject(engine::Ref* object);
    // Deleted so that a const object is not silently taken as the bool overload.
    static engine::String* toStringObject(const engine::Ref* object) = delete;
    static engine::Integer* toIntObject(const char* text);
    static engine::Integer* toIntObject(const engine::Ref* object);
    static engine::Float* toFloatObject(const char* text);
    static engine::Float* toFloatObject(const engine::Ref* object);
    static engine::Double* toDoubleObject(const char* text);
    static engine::Double* toDoubleObject(const engine::Ref* object);
    static engine::Bool* toBoolObject(const char* text);
    static engine::Bool* toBoolObject(const engine::Ref* object);

    // Copies every entry of `from` into `to`, sharing the objects. With `merge`, an entry that is
    // a dictionary on both sides is merged by the same rule instead of replaced.
    static void copyDictionary(const engine::Dictionary* from, engine::Dictionary* to, bool merge);

    // Joins the items; the separator goes before an item only when the output is not empty then.
    static void implodeString(std::string& out, const std::vector<std::string>& items, const std::string& separator);
    static void implodeString(std::string& out, const std::vector<int>& items, const std::string& separator);
    // Replaces every occurrence left to right without rescanning inserted text; an empty `from`
    // changes nothing.
    static void replaceString(std::string& text, const std::string& from, const std::string& to);
    // Appends the pieces between separators; the last piece is always appended, even when empty.
    // An empty separator appends the whole text as one piece.
    static void splitString(std::vector<std::string>& out, const std::string& text, const std::string& separator);
    // Each piece read as toInt reads a text: atoi's leading integer, saturated to the int range.
    static void splitString(std::vector<int>& out, const std::string& text, const std::string& separator);

    // Groups of `digits` decimal digits from the right, joined by ","; the most negative value is
    // grouped like any other. Fewer than one digit per group gives the plain decimal text.
    static std::string separateByDigit(long value, int digits);
    static std::string numberFormat(long value);
};
