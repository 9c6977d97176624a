#include "Core/Json/CCValueConversion.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/json/JsonNode.h"

#include <string>

namespace {

using Kind = engine::JsonNode::Kind;

// Maps become dictionaries, vectors arrays, and every other value the String of its text form.
engine::Ref* toObject(const CCValueConversion& conversion, const engine::Value& value)
{
    switch (value.getType()) {
    case engine::Value::Type::MAP:
        return conversion.toDictionary(value);
    case engine::Value::Type::VECTOR:
        return conversion.toArray(value);
    default:
        return engine::String::create(value.asString());
    }
}

} // namespace

// Booleans stay booleans, null becomes the null value, numbers floats of the node's float value,
// strings texts; arrays become vectors and objects maps, children in order, a member without a
// name stored under "key" and a later member overwriting an earlier one of the same name.
void CCValueConversion::fromJson(const engine::JsonNode* node, engine::Value& out) const
{
    if (!node) {
        return;
    }
    switch (node->kind()) {
    case Kind::False:
        out = engine::Value(false);
        return;
    case Kind::True:
        out = engine::Value(true);
        return;
    case Kind::Null:
        out = engine::Value();
        return;
    case Kind::Number:
        out = engine::Value(node->floatValue());
        return;
    case Kind::String:
        out = engine::Value(node->text());
        return;
    case Kind::Array: {
        engine::ValueVector vector;
        for (const engine::JsonNode* child = node->child(); child; child = child->next()) {
            engine::Value element;
            fromJson(child, element);
            vector.push_back(std::move(element));
        }
        out = engine::Value(std::move(vector));
        return;
    }
    case Kind::Object: {
        engine::ValueMap map;
        for (const engine::JsonNode* child = node->child(); child; child = child->next()) {
            engine::Value member;
            fromJson(child, member);
            map[child->hasName() ? child->name() : std::string("key")] = std::move(member);
        }
        out = engine::Value(std::move(map));
        return;
    }
    }
}

engine::Dictionary* CCValueConversion::toDictionary(const engine::Value& value) const
{
    if (value.getType() != engine::Value::Type::MAP) {
        return nullptr;
    }
    engine::Dictionary* dictionary = engine::Dictionary::create();
    for (const auto& [key, entry] : value.asValueMap()) {
        dictionary->setObject(toObject(*this, entry), key);
    }
    return dictionary;
}

engine::Array* CCValueConversion::toArray(const engine::Value& value) const
{
    if (value.getType() != engine::Value::Type::VECTOR) {
        return nullptr;
    }
    engine::Array* array = engine::Array::create();
    for (const engine::Value& element : value.asValueVector()) {
        array->addObject(toObject(*this, element));
    }
    return array;
}

void CCValueConversion::outputLog(const engine::Value& value) const
{
    std::string description = value.getDescription();
    (void)description;
}
