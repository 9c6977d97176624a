/*
 * Checks how a variant value reports its type, converts to text, integer and boolean, and serves
 * as a nested container. The conversions run from one table, and the container test builds a map
 * holding a vector.
 */
#include "engine/base/Value.h"

#include <gtest/gtest.h>

namespace {

using engine::Value;

TEST(ValueTest, TypesAndTextForms)
{
    struct Case {
        Value value;
        Value::Type type;
        std::string text;
        int asInt;
        bool asBool;
    };
    const Case cases[] = {
        {Value(), Value::Type::NONE, "", 0, false},
        {Value(42), Value::Type::INTEGER, "42", 42, true},
        {Value(2.5f), Value::Type::FLOAT, "2.5", 2, true},
        {Value(0.1), Value::Type::DOUBLE, "0.1", 0, true},
        {Value(5.0), Value::Type::DOUBLE, "5", 5, true},
        {Value(true), Value::Type::BOOLEAN, "true", 1, true},
        {Value("yes"), Value::Type::STRING, "yes", 0, true},
        {Value("12abc"), Value::Type::STRING, "12abc", 12, false},
        {Value(engine::ValueVector{Value(1)}), Value::Type::VECTOR, "", 0, false},
    };
    // Conversions never fail here: 2.5 truncates to 2, "12abc" yields its leading 12, and a vector
    // reads as empty text, 0 and false.
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.getType(), c.type) << c.text;
        EXPECT_EQ(c.value.asString(), c.text);
        EXPECT_EQ(c.value.asInt(), c.asInt) << c.text;
        EXPECT_EQ(c.value.asBool(), c.asBool) << c.text;
    }
}

TEST(ValueTest, ContainersAreReadAndFilledInPlace)
{
    Value v(7);
    // Reading through const leaves the integer alone, whereas the mutable call below turns the
    // value into a map.
    EXPECT_TRUE(std::as_const(v).asValueMap().empty());
    v.asValueMap()["b"] = Value(engine::ValueVector{Value(1), Value("x")});
    v.asValueMap()["a"] = Value(false);
    EXPECT_EQ(v.getType(), Value::Type::MAP);
    EXPECT_EQ(v.asValueMap().at("b").asValueVector().size(), 2u);
    Value copy = v;
    EXPECT_EQ(copy, v);
    // The copy owns its contents, so this leaves v unchanged.
    copy.asValueMap()["a"] = Value(true);
    EXPECT_FALSE(copy == v);
    // Keys print in sorted order although "b" was inserted first.
    EXPECT_EQ(v.getDescription(), "{\n  a: false\n  b: [\n    1\n    \"x\"\n  ]\n}");
}

} // namespace
