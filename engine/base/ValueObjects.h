#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <string_view>

namespace engine {

// The reference-counted scalar objects that dictionaries and arrays hold. Callers tell them apart
// with dynamic_cast (the game's converters test the kind and fall back to a default).

class String : public Ref {
public:
    static String* create(std::string_view text);
    static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

    const std::string& getString() const { return _text; }
    const char* getCString() const { return _text.c_str(); }
    std::size_t length() const { return _text.size(); }
    void setString(std::string_view text) { _text = text; }
    void append(std::string_view text) { _text += text; }

    // C-library conversions of the text: atoi, atol, atoll, strtod (0 for non-numeric text).
    int intValue() const;
    long longValue() const;
    long long longLongValue() const;
    float floatValue() const;
    double doubleValue() const;
    // True exactly for "true", "1" and "yes".
    bool boolValue() const;

    bool isEqual(const String* other) const { return other && other->_text == _text; }
    int compare(const char* text) const { return _text.compare(text ? text : ""); }

    explicit String(std::string_view text = {}) : _text(text) {}

private:
    std::string _text;
};

class Integer : public Ref {
public:
    static Integer* create(int value);
    int getValue() const { return _value; }
    explicit Integer(int value = 0) : _value(value) {}

private:
    int _value;
};

class Float : public Ref {
public:
    static Float* create(float value);
    float getValue() const { return _value; }
    explicit Float(float value = 0) : _value(value) {}

private:
    float _value;
};

class Double : public Ref {
public:
    static Double* create(double value);
    double getValue() const { return _value; }
    explicit Double(double value = 0) : _value(value) {}

private:
    double _value;
};

class Bool : public Ref {
public:
    static Bool* create(bool value);
    bool getValue() const { return _value; }
    explicit Bool(bool value = false) : _value(value) {}

private:
    bool _value;
};

// True exactly for the texts the game accepts as true.
bool isTrueText(std::string_view text);

} // namespace engine
