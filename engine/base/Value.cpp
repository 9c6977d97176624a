/*
 * Converts a tagged value between kinds by switching on _type, which alone decides which of the
 * data fields counts. The scalar readers fall back to a neutral result, while getDescription()
 * walks containers recursively through describe(). Reading through a const Value changes nothing,
 * but the non-const container accessors can replace the whole value. Equality compares kinds
 * before contents.
 */
#include "engine/base/Value.h"

#include "engine/base/TextValue.h"
#include "engine/base/ValueObjects.h"

#include <cstdlib>

namespace engine {

const Value Value::Null;

namespace {

// The opening bracket goes where the caller's text stands, so only the inner lines and the closing
// bracket are padded. At indent 1 the items get four spaces and the closing bracket two.
void describe(const Value& value, std::string& out, int indent)
{
    std::string pad(static_cast<std::size_t>(indent) * 2, ' ');
    switch (value.getType()) {
    case Value::Type::NONE: out += "null"; break;
    case Value::Type::STRING: out += "\"" + value.asString() + "\""; break;
    case Value::Type::VECTOR:
        out += "[\n";
        for (const Value& v : value.asValueVector()) {
            out += pad + "  ";
            describe(v, out, indent + 1);
            out += "\n";
        }
        out += pad + "]";
        break;
    case Value::Type::MAP:
        out += "{\n";
        for (const auto& [k, v] : value.asValueMap()) {
            out += pad + "  " + k + ": ";
            describe(v, out, indent + 1);
            out += "\n";
        }
        out += pad + "}";
        break;
    default: out += value.asString(); break;
    }
}
} // namespace

int Value::asInt() const
{
    switch (_type) {
    case Type::INTEGER: return _int;
    // Drops the fraction toward zero, so 2.9 gives 2 and -2.9 gives -2.
    case Type::FLOAT: return static_cast<int>(_float);
    case Type::DOUBLE: return static_cast<int>(_double);
    case Type::BOOLEAN: return _bool ? 1 : 0;
    // Takes the leading number only: "12px" gives 12, and "true" gives 0 though asBool() reads it
    // as true.
    case Type::STRING: return std::atoi(_string.c_str());
    default: return 0;
    }
}

float Value::asFloat() const
{
    switch (_type) {
    case Type::INTEGER: return static_cast<float>(_int);
    case Type::FLOAT: return _float;
    case Type::DOUBLE: return static_cast<float>(_double);
    case Type::BOOLEAN: return _bool ? 1.0f : 0.0f;
    case Type::STRING: return static_cast<float>(std::strtod(_string.c_str(), nullptr));
    default: return 0.0f;
    }
}

double Value::asDouble() const
{
    switch (_type) {
    case Type::INTEGER: return _int;
    case Type::FLOAT: return _float;
    case Type::DOUBLE: return _double;
    case Type::BOOLEAN: return _bool ? 1.0 : 0.0;
    case Type::STRING: return std::strtod(_string.c_str(), nullptr);
    default: return 0.0;
    }
}

bool Value::asBool() const
{
    switch (_type) {
    case Type::INTEGER: return _int != 0;
    case Type::FLOAT: return _float != 0.0f;
    case Type::DOUBLE: return _double != 0.0;
    case Type::BOOLEAN: return _bool;
    // Text goes by the accepted words, not by its number: "2" is false here, while the integer 2
    // is true.
    case Type::STRING: return isTrueText(_string);
    default: return false;
    }
}

std::string Value::asString() const
{
    switch (_type) {
    case Type::INTEGER: return std::to_string(_int);
    case Type::FLOAT: return TextValue::number(_float);
    case Type::DOUBLE: return TextValue::number(_double);
    case Type::BOOLEAN: return _bool ? "true" : "false";
    case Type::STRING: return _string;
    default: return std::string();
    }
}

const ValueVector& Value::asValueVector() const
{
    // Shared by every mismatched call, so the returned reference does not depend on this value's
    // lifetime.
    static const ValueVector empty;
    return _type == Type::VECTOR ? _vector : empty;
}

const ValueMap& Value::asValueMap() const
{
    static const ValueMap empty;
    return _type == Type::MAP ? _map : empty;
}

// Any scalar or map held before is lost; a const Value picks the overload above and keeps its
// content.
ValueVector& Value::asValueVector()
{
    // A non-vector becomes an empty vector, so callers can fill it in place.
    if (_type != Type::VECTOR) {
        *this = Value(ValueVector{});
    }
    return _vector;
}

ValueMap& Value::asValueMap()
{
    if (_type != Type::MAP) {
        *this = Value(ValueMap{});
    }
    return _map;
}

std::string Value::getDescription() const
{
    std::string out;
    describe(*this, out, 0);
    return out;
}

// There is no conversion between kinds: integer 1 differs from float 1 and from the text "1".
// Containers compare their elements with this same operator.
bool Value::operator==(const Value& o) const
{
    if (_type != o._type) {
        return false;
    }
    switch (_type) {
    case Type::NONE: return true;
    case Type::INTEGER: return _int == o._int;
    case Type::FLOAT: return _float == o._float;
    case Type::DOUBLE: return _double == o._double;
    case Type::BOOLEAN: return _bool == o._bool;
    case Type::STRING: return _string == o._string;
    case Type::VECTOR: return _vector == o._vector;
    case Type::MAP: return _map == o._map;
    }
    return false;
}

} // namespace engine
