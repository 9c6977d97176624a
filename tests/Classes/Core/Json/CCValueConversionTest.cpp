/*
 * Carries one JSON text through CCValueConversion in two stages, from parsed nodes into a Value
 * tree and from that tree into engine containers. The second stage works on the result of the
 * first, so a failure early on also shows later. The containers are used through raw pointers,
 * which is why the autorelease pool is cleared last.
 */
#include "Core/Json/CCValueConversion.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/json/JsonParser.h"

#include <gtest/gtest.h>

namespace {

using engine::Value;

TEST(CCValueConversionTest, TurnsJsonIntoValuesAndValuesIntoContainers)
{
    auto root = engine::JsonParser::parse(R"({"n": 1.5, "l": [true, null, "x", 2], "o": {"d": "e"}, "n": 3})");
    ASSERT_NE(root, nullptr);
    CCValueConversion conversion;
    Value value;
    conversion.fromJson(root.get(), value);
    ASSERT_EQ(value.getType(), Value::Type::MAP);
    const engine::ValueMap& map = value.asValueMap();
    // A later member of the same name overwrites an earlier one.
    EXPECT_EQ(map.at("n"), Value(3.0f));
    const engine::ValueVector& list = map.at("l").asValueVector();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], Value(true));
    EXPECT_TRUE(list[1].isNull());
    EXPECT_EQ(list[2], Value("x"));
    // Numbers arrive as floats, even those written without a fraction.
    EXPECT_EQ(list[3], Value(2.0f));
    EXPECT_EQ(map.at("o").asValueMap().at("d"), Value("e"));

    Value untouched(7);
    // A null node leaves the target as it was instead of setting it to null.
    conversion.fromJson(nullptr, untouched);
    EXPECT_EQ(untouched, Value(7));

    engine::Dictionary* dictionary = conversion.toDictionary(value);
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(dictionary->valueForKey("n")->getString(), "3");
    auto* array = dynamic_cast<engine::Array*>(dictionary->objectForKey("l"));
    ASSERT_NE(array, nullptr);
    ASSERT_EQ(array->count(), 4u);
    EXPECT_EQ(static_cast<engine::String*>(array->getObjectAtIndex(0))->getString(), "true");
    // The null element becomes an empty text rather than being dropped, so later elements keep
    // their index.
    EXPECT_EQ(static_cast<engine::String*>(array->getObjectAtIndex(1))->getString(), "");
    auto* inner = dynamic_cast<engine::Dictionary*>(dictionary->objectForKey("o"));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->valueForKey("d")->getString(), "e");

    // A value of the wrong kind gives null: a map is needed for a dictionary and a list for an
    // array.
    EXPECT_EQ(conversion.toDictionary(Value(1)), nullptr);
    EXPECT_EQ(conversion.toArray(value), nullptr);
    EXPECT_NE(conversion.toArray(map.at("l")), nullptr);
    engine::AutoreleasePool::getInstance().clear();
}

} // namespace
