/*
 * Checks how KWJSONConverter copies chosen members of a document into engine containers and marks
 * what it could not find. Absent and null members are stored under their key as the text "none",
 * and isDefault recognises that mark. The same output dictionary is used throughout, so later
 * calls act on what earlier ones left there.
 */
#include "Core/Json/KWJSONConverter.h"

#include "Core/Json/KWJSON.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <gtest/gtest.h>

namespace {

TEST(KWJSONConverterTest, MarksAbsentAndNullMembers)
{
    KWJSON* json =
        KWJSON::createWithJSONString(R"({"name": "a\\u0041", "lv": 3, "gone": null, "ids": ["1", null, "x"]})");
    ASSERT_NE(json, nullptr);
    KWJSONConverter* converter = KWJSONConverter::create();
    ASSERT_NE(converter, nullptr);

    engine::Dictionary* out = engine::Dictionary::create();
    engine::Array* keys = engine::Array::create();
    for (const char* key : {"name", "lv", "gone", "absent"}) {
        keys->addObject(engine::String::create(key));
    }
    converter->setString(json, out, keys);
    EXPECT_EQ(out->valueForKey("name")->getString(), "aA");
    EXPECT_EQ(out->valueForKey("lv")->getString(), "3");
    EXPECT_TRUE(converter->isDefault(out->objectForKey("gone")));
    EXPECT_TRUE(converter->isDefault(out->objectForKey("absent")));
    EXPECT_FALSE(converter->isDefault(out->objectForKey("lv")));
    EXPECT_TRUE(converter->isDefault(static_cast<engine::Ref*>(nullptr)));
    // An object that is not a text counts as default too, just like a null pointer.
    EXPECT_TRUE(converter->isDefault(engine::Integer::create(1)));
    EXPECT_TRUE(converter->isDefault("none"));
    // The mark is compared with regard to case, so a real value "None" is kept apart from it.
    EXPECT_FALSE(converter->isDefault("None"));

    converter->setString(json, out, "lv", "d", false);
    EXPECT_EQ(out->valueForKey("lv")->getString(), "3");

    engine::Array* listKeys = engine::Array::create();
    listKeys->addObject(engine::String::create("ids"));
    converter->setArray(json, out, listKeys);
    auto* ids = dynamic_cast<engine::Array*>(out->objectForKey("ids"));
    ASSERT_NE(ids, nullptr);
    ASSERT_EQ(ids->count(), 3u);
    // Inside a copied array a null element becomes an empty text, whereas setString below turns
    // the same element into "none".
    EXPECT_EQ(static_cast<engine::String*>(ids->getObjectAtIndex(1))->getString(), "");

    engine::Array* texts = engine::Array::create();
    converter->setString(json->getArrayByKey("ids"), texts);
    ASSERT_EQ(texts->count(), 3u);
    EXPECT_EQ(static_cast<engine::String*>(texts->getObjectAtIndex(0))->getString(), "1");
    EXPECT_EQ(static_cast<engine::String*>(texts->getObjectAtIndex(1))->getString(), "none");

    // Missing document, target or key: nothing happens.
    converter->setString(nullptr, out, "lv");
    // The casts pick an overload, which a bare nullptr would leave open.
    converter->setString(json, static_cast<engine::Dictionary*>(nullptr), "lv");
    converter->setString(json, out, static_cast<const char*>(nullptr));
    converter->setArray(nullptr, out, "ids2");
    EXPECT_FALSE(out->hasKey("ids2"));
    engine::AutoreleasePool::getInstance().clear();
}

} // namespace
