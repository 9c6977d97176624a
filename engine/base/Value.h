#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
// Ordered by key, so that written files and text forms are the same on every run.
using ValueMap = std::map<std::string, Value>;

// A plain (not reference-counted) value: null, int, float, double, bool, text, vector or map.
// The as...() readers convert leniently between scalar kinds and give the neutral value
// (0, false, "", empty container) for anything else.
class Value {
public:
    enum class Type { NONE, INTEGER, FLOAT, DOUBLE, BOOLEAN, STRING, VECTOR, MAP };

    Value() = default;
    explicit Value(int v) : _type(Type::INTEGER), _int(v) {}
    explicit Value(float v) : _type(Type::FLOAT), _float(v) {}
    explicit Value(double v) : _type(Type::DOUBLE), _double(v) {}
    explicit Value(bool v) : _type(Type::BOOLEAN), _bool(v) {}
    explicit Value(const char* v) : _type(Type::STRING), _string(v ? v : "") {}
    explicit Value(std::string v) : _type(Type::STRING), _string(std::move(v)) {}
    explicit Value(ValueVector v) : _type(Type::VECTOR), _vector(std::move(v)) {}
    explicit Value(ValueMap v) : _type(Type::MAP), _map(std::move(v)) {}

    Type getType() const { return _type; }
    bool isNull() const { return _type == Type::NONE; }

    // Text is read with atoi/strtod; "true", "1" and "yes" are the true texts.
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    bool asBool() const;
    // Scalars as text: ints "%d", floats and doubles in their shortest exact form ("5", "0.1"),
    // booleans "true"/"false"; null and containers give "".
    std::string asString() const;
    // The container, or an empty one for any other kind.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    ValueVector& asValueVector();
    ValueMap& asValueMap();

    // A readable description of the whole value (containers included), for logs and tests.
    std::string getDescription() const;

    bool operator==(const Value& other) const;

    static const Value Null;

private:
    Type _type = Type::NONE;
    int _int = 0;
    float _float = 0;
    double _double = 0;
    bool _bool = false;
    std::string _string;
    ValueVector _vector;
    ValueMap _map;
};

} // namespace engine
