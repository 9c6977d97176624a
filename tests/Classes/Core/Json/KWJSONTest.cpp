/*
 * Follows KWJSON from parsing through typed getters and conversion into engine containers to
 * writing text again. Documents belong to the autorelease pool and are used through raw pointers,
 * so the pool is cleared at the end of a test, except where a test clears it early to show that
 * views keep the tree alive. Getters match member names without regard to ASCII case, while
 * conversions keep such names apart. Many tests use tables whose defaults differ from the expected
 * values, so that a result shows which rule produced it.
 */
#include "Core/Json/KWJSON.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/json/JsonParser.h"
#include "engine/platform/FileUtils.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

const char* kMembers = R"({
    "A": 1, "i": 3, "f": 2.5, "big": 11101110103, "neg": -7, "wide": 16777217, "edge": 2147483648,
    "n": null, "s": "null", "str": "x", "t": true, "fl": false, "num12": "12abc", "abc": "abc",
    "one": "1", "yes": "yes", "upper": "TRUE", "lower": "true", "zero": 0, "minus": -1, "two": 2.9,
    "arr": [1, 2], "o": {"x": 1, "y": "z"}, "esc": "\\u0041\\u00e9", "bad": "\\u00G1", "e": "",
    "half": "1.5x"
})";

class KWJSONTest : public ::testing::Test {
protected:
    // A fatal assertion here keeps the test body from running with a null document.
    void SetUp() override
    {
        _json = KWJSON::createWithJSONString(kMembers);
        ASSERT_NE(_json, nullptr);
    }
    void TearDown() override { engine::AutoreleasePool::getInstance().clear(); }

    // Held by the pool rather than by the fixture, so it dangles once TearDown has cleared the
    // pool.
    KWJSON* _json = nullptr;
};

struct StringCase {
    const char* key;
    std::string expected;
};

TEST_F(KWJSONTest, GetStringByKeyConvertsEachKind)
{
    // "wide" is 2^24 + 1, which a float rounds to 16777216. The stored int, converted to float,
    // gives that same number, so the int is trusted and the exact digits are printed. "edge" is
    // one past INT_MAX, where the int no longer matches. A null and the containers give the
    // default, but an empty text is a value and stays empty.
    const std::vector<StringCase> cases = {
        {"i", "3"},
        {"f", "2.500000"},
        {"n", "def"},
        {"s", "null"},
        {"missing", "def"},
        {"neg", "-7"},
        // Past the 32-bit range the source digits come back, never a rounded float.
        {"big", "11101110103"},
        {"edge", "2147483648"},
        // Within it, the int is used whenever the float equals it.
        {"wide", "16777217"},
        {"t", "true"},
        {"fl", "false"},
        {"arr", "def"},
        {"o", "def"},
        {"e", ""},
        {"a_key_in_other_case_does_not_exist", "def"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(_json->getStringByKey(c.key, "def"), c.expected) << c.key;
    }
}

struct IntCase {
    const char* key;
    int expected;
};

TEST_F(KWJSONTest, GetIntegerByKeyConvertsEachKind)
{
    // The default of 99 is for a missing name alone: null, arrays and objects give 0. Fractions
    // are cut off, so 2.9 is 2, and "big" stops at INT_MAX. The key "a" finds the member "A".
    const std::vector<IntCase> cases = {
        {"arr", 0}, {"a", 1}, {"i", 3}, {"two", 2},  {"num12", 12},       {"abc", 0},      {"t", 1},
        {"fl", 0},  {"n", 0}, {"o", 0}, {"neg", -7}, {"big", 2147483647}, {"missing", 99},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(_json->getIntegerByKey(c.key, 99), c.expected) << c.key;
    }
    // Member names are matched without regard to ASCII case.
    EXPECT_EQ(_json->getIntegerByKey("I", 0), 3);
}

struct FloatCase {
    const char* key;
    float expected;
};

TEST_F(KWJSONTest, GetFloatByKeyConvertsEachKind)
{
    // A true is 0 here although getIntegerByKey reads it as 1. As there, the default answers a
    // missing name and not a null.
    const std::vector<FloatCase> cases = {
        {"f", 2.5f}, {"half", 1.5f}, {"abc", 0.0f}, {"i", 3.0f}, {"t", 0.0f}, {"n", 0.0f}, {"missing", -4.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(_json->getFloatByKey(c.key, -4.0f), c.expected) << c.key;
    }
}

struct BoolCase {
    const char* key;
    bool def;
    bool expected;
};

TEST_F(KWJSONTest, GetBoolByKeyConvertsEachKind)
{
    // Apart from the missing name, each default is the opposite of the expected answer. A number
    // is true when above zero, so 2.9 is true and both 0 and -1 are false. Of the texts, "1" and
    // "true" count while "TRUE" does not, and neither does "yes", which DataConverter::toBool
    // would accept.
    const std::vector<BoolCase> cases = {
        {"one", false, true},      {"lower", false, true}, {"upper", true, false}, {"yes", true, false},
        {"zero", true, false},     {"minus", true, false}, {"two", false, true},   {"t", false, true},
        {"fl", true, false},       {"n", true, false},     {"o", true, false},     {"missing", true, true},
        {"missing", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(_json->getBoolByKey(c.key, c.def), c.expected) << c.key;
    }
}

TEST_F(KWJSONTest, ObjectGettersWrapTheSameValues)
{
    // The value is converted as in the plain getter first, so the text "12abc" is wrapped as 12.
    EXPECT_EQ(_json->getIntegerObjectByKey("num12", 0)->getValue(), 12);
    EXPECT_FLOAT_EQ(_json->getFloatObjectByKey("f", 0)->getValue(), 2.5f);
    EXPECT_TRUE(_json->getBoolObjectByKey("one", false)->getValue());
}

struct DecodedStringCase {
    const char* key;
    bool decode;
    std::string expected;
};

TEST_F(KWJSONTest, GetStringObjectByKeyDecodesEscapes)
{
    const std::vector<DecodedStringCase> cases = {
        {"esc", true, "A\xC3\xA9"},
        {"esc", false, "\\u0041\\u00e9"},
        // A failed decoding gives the empty text, not the raw one.
        {"bad", true, ""},
        {"bad", false, "\\u00G1"},
        {"s", true, "null"},
        {"missing", true, "def"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(_json->getStringObjectByKey(c.key, "def", c.decode)->getString(), c.expected) << c.key;
    }
}

TEST(KWJSONIndexTest, ByIndexGettersTreatNullTextsAndOtherKindsAsTheDefault)
{
    // Read by index, the texts "null", "NULL" and "" count as missing, and so do the number and
    // the bool. That is stricter than the getters by key, where the text "null" is an ordinary
    // value.
    KWJSON* json = KWJSON::createWithJSONString(R"(["a", "null", "", 5, "NULL", "\\u3042", "12x", true])");
    ASSERT_NE(json, nullptr);
    ASSERT_EQ(json->getDataSize(), 8);
    const std::vector<std::string> expected = {"a", "d", "d", "d", "d", "\xE3\x81\x82", "12x", "d"};
    for (int i = 0; i < 8; ++i) {
        engine::String* text = json->getStringObjectByIndex(i, "d", true);
        ASSERT_NE(text, nullptr) << i;
        EXPECT_EQ(text->getString(), expected[static_cast<std::size_t>(i)]) << i;
    }
    // An index outside the array gives a null pointer, not the default text, so callers must check
    // before using the result.
    EXPECT_EQ(json->getStringObjectByIndex(8, "d", true), nullptr);
    EXPECT_EQ(json->getStringObjectByIndex(-1), nullptr);
    // Without a default argument the fallback is the empty text.
    EXPECT_EQ(json->getStringObjectByIndex(1)->getString(), "");
    EXPECT_EQ(json->getIntegerByIndex(3, 0), 5);
    EXPECT_EQ(json->getIntegerByIndex(6, 0), 12);
    EXPECT_EQ(json->getIntegerByIndex(7, 0), 1);
    // The integer getter has no null to return, so here the default does cover an index past the
    // end.
    EXPECT_EQ(json->getIntegerByIndex(8, 42), 42);
    // Array elements have no names, which shows as an empty text rather than null.
    EXPECT_EQ(json->getKeyNameByIndex(0)->getString(), "");
    engine::AutoreleasePool::getInstance().clear();
}

TEST_F(KWJSONTest, ContainersGiveViewsAndKeys)
{
    // A member that exists but is neither an array nor an object gives null, the same as a missing
    // one.
    EXPECT_EQ(_json->getArrayByKey("str"), nullptr);
    EXPECT_EQ(_json->getArrayByKey("missing"), nullptr);

    KWJSON* object = _json->getArrayByKey("o");
    ASSERT_NE(object, nullptr);
    // The flag tells a view into another document's tree from a document that parsed its own.
    EXPECT_FALSE(object->getBaseJsonFlg());
    std::vector<std::string> keys;
    object->getAllKeys(keys);
    EXPECT_EQ(keys, (std::vector<std::string>{"x", "y"}));
    engine::Array* keyObjects = object->getAllKeys();
    ASSERT_EQ(keyObjects->count(), 2u);
    EXPECT_EQ(static_cast<engine::String*>(keyObjects->getObjectAtIndex(1))->getString(), "y");
    EXPECT_EQ(object->getKeyNameByIndex(1)->getString(), "y");

    KWJSON* array = _json->getArrayByKey("arr");
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->getDataSize(), 2);
    // Elements without names add no keys, so the list is empty though the array has two elements.
    EXPECT_EQ(array->getAllKeys()->count(), 0u);
    ASSERT_NE(array->getJSONByIndex(1), nullptr);
    // The size is the first index out of range.
    EXPECT_EQ(array->getJSONByIndex(array->getDataSize()), nullptr);
    EXPECT_EQ(KWJSON::getJsonDataByIndex(array->getJsonData(), 1)->intValue(), 2);
    EXPECT_EQ(KWJSON::getJsonDataByIndex(nullptr, 0), nullptr);
}

TEST(KWJSONLifetimeTest, AViewOutlivesItsRootsClearReparseAndRelease)
{
    KWJSON* root = KWJSON::createWithJSONString(R"({"o": {"name": "kept", "n": 4}})");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->getBaseJsonFlg());
    // The RefPtr keeps the view alive when the pool is cleared further down; a raw pointer would
    // dangle there.
    engine::RefPtr<KWJSON> view = root->getArrayByKey("o");
    // A view made from a view must hold the tree as well, without leaning on the first one.
    engine::RefPtr<KWJSON> second = KWJSON::createWithJSON(view.get());
    ASSERT_TRUE(view);

    // Clearing drops the root's own hold on the tree. The root then answers with defaults, while
    // the view still reads the old nodes.
    root->clear();
    EXPECT_EQ(root->getJsonData(), nullptr);
    EXPECT_EQ(root->getIntegerByKey("o", -1), -1);
    EXPECT_EQ(view->getStringByKey("name", ""), "kept");

    // The new text gets a new tree, and the view goes on reading the one it was made from.
    root->parse(R"({"other": 1})");
    EXPECT_EQ(root->getIntegerByKey("other", 0), 1);
    EXPECT_EQ(view->getIntegerByKey("n", 0), 4);

    // The pool drops the root; the views still hold the tree.
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(view->getStringByKey("name", ""), "kept");
    EXPECT_EQ(second->getIntegerByKey("n", 0), 4);

    // A view's clear keeps its node.
    view->clear();
    EXPECT_EQ(view->getIntegerByKey("n", 0), 4);
}

TEST(KWJSONCreationTest, BadInputGivesNoDocument)
{
    testsupport::TempAppDir dir;
    engine::FileUtils::getInstance()->resetForTests();
    EXPECT_EQ(KWJSON::createWithJSONString(nullptr), nullptr);
    // The text ends before the value, and a document that cannot be parsed gives null rather than
    // a partial one.
    EXPECT_EQ(KWJSON::createWithJSONString("{\"a\":"), nullptr);
    EXPECT_EQ(KWJSON::createWithDataFromFile(nullptr), nullptr);
    EXPECT_EQ(KWJSON::createWithDataFromFile(dir.file("missing.json").c_str()), nullptr);
    // The Node() is an empty handle. Together with the cast below it covers both overloads that
    // take something already parsed.
    EXPECT_EQ(KWJSON::createWithJSON(KWJSON::Node()), nullptr);
    EXPECT_EQ(KWJSON::createWithJSON(static_cast<KWJSON*>(nullptr)), nullptr);

    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("{\"lv\": 7}", dir.file("doc.json")));
    KWJSON* fromFile = KWJSON::createWithDataFromFile(dir.file("doc.json").c_str());
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->getIntegerByKey("lv", 0), 7);

    // A failed load drops the old document instead of keeping it, so "lv" now gives the default
    // and no longer 7.
    fromFile->parseFromFile(dir.file("missing.json").c_str());
    EXPECT_EQ(fromFile->getIntegerByKey("lv", -1), -1);

    // A document that never parsed anything is usable: the getters give their defaults, the size
    // is 0, and the key list is empty but not null.
    KWJSON* empty = KWJSON::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getDataSize(), 0);
    EXPECT_EQ(empty->getStringByKey("x", "d"), "d");
    EXPECT_EQ(empty->getAllKeys()->count(), 0u);
    engine::AutoreleasePool::getInstance().clear();
}

struct EscapeCase {
    std::string in;
    bool ok;
    std::string out;
};

TEST(KWJSONEscapeTest, DecodesUnicodeEscapesToUtf8)
{
    const std::vector<EscapeCase> cases = {
        {"\\u0041", true, "A"},
        {"\\u00e9", true, "\xC3\xA9"},
        {"\\u00E9", true, "\xC3\xA9"},
        {"\\u3042", true, "\xE3\x81\x82"},
        {"\\uD83D\\uDE00", true, "\xF0\x9F\x98\x80"},
        {"x\\u0041y", true, "xAy"},
        {"plain \\n text", true, "plain \\n text"},
        {"ends with \\", true, "ends with \\"},
        {"a\\uD83D", true, "a"},
        {"\\u00G1", false, ""},
        {"\\u12", false, ""},
        {"\\uD83Dx", false, ""},
        {"\\uD83D\\u0041", false, ""},
        {"\\uDE00", false, ""},
    };
    for (const auto& c : cases) {
        // The preset text shows that a failure leaves the output alone, even when part of the
        // input could be decoded.
        std::string out = "untouched";
        EXPECT_EQ(KWJSON::decode_unicode_escape_to_utf8(c.in, out), c.ok) << c.in;
        EXPECT_EQ(out, c.ok ? c.out : "untouched") << c.in;
    }
}

TEST(KWJSONConversionTest, ConvertsIntoEngineContainers)
{
    KWJSON* json = KWJSON::createWithJSONString(R"({"a": "x", "b": 2, "c": {"d": null, "e": [1]}, "f": [1, 2]})");
    ASSERT_NE(json, nullptr);

    // The member function converts one level: a nested object or array is replaced by the default
    // text, and its name is kept.
    engine::Dictionary* flat = json->convertStringDictionary("def", true);
    EXPECT_EQ(flat->keys(), (std::vector<std::string>{"a", "b", "c", "f"}));
    EXPECT_EQ(flat->valueForKey("b")->getString(), "2");
    EXPECT_EQ(flat->valueForKey("c")->getString(), "def");

    // The static form of the same name goes down into nested containers instead, so "c" becomes a
    // dictionary of its own.
    engine::Dictionary* deep = KWJSON::convertStringDictionary(json, "def", true);
    auto* c = dynamic_cast<engine::Dictionary*>(deep->objectForKey("c"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->valueForKey("d")->getString(), "def");
    // An array is converted into a dictionary as well. Its elements have no names to be stored
    // under, so the result is empty.
    auto* e = dynamic_cast<engine::Dictionary*>(c->objectForKey("e"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->count(), 0u);

    engine::ValueMap map = KWJSON::convertStringMap(json, "def", true);
    EXPECT_EQ(map["a"].asString(), "x");
    EXPECT_EQ(map["c"].asValueMap().at("d").asString(), "def");
    // The map form treats arrays in the same way, as a MAP and not as a list.
    EXPECT_EQ(map["f"].getType(), engine::Value::Type::MAP);

    engine::Ref* parsed = KWJSON::JSONObjectWithString(R"({"n": 1.5, "s": "t", "z": null, "l": [true, null, 2]})");
    auto* root = dynamic_cast<engine::Dictionary*>(parsed);
    ASSERT_NE(root, nullptr);
    // This conversion keeps the kinds of the values and leaves nulls out, so "z" has no entry at
    // all.
    EXPECT_EQ(root->keys(), (std::vector<std::string>{"n", "s", "l"}));
    EXPECT_FLOAT_EQ(dynamic_cast<engine::Float*>(root->objectForKey("n"))->getValue(), 1.5f);
    auto* list = dynamic_cast<engine::Array*>(root->objectForKey("l"));
    ASSERT_NE(list, nullptr);
    // The null is left out of the list too, so the 2 moves from index 2 to index 1. Indexes into
    // the JSON text do not carry over.
    EXPECT_EQ(list->count(), 2u);
    EXPECT_TRUE(dynamic_cast<engine::Bool*>(list->getObjectAtIndex(0))->getValue());
    EXPECT_EQ(KWJSON::JSONObjectWithString("not json"), nullptr);

    // A named node becomes a one-entry dictionary under its name.
    KWJSON::Node s = KWJSON::getJsonDataByIndex(KWJSON::createWithJSONString(R"({"k": "v"})")->getJsonData(), 0);
    auto* named = dynamic_cast<engine::Dictionary*>(KWJSON::dictionaryWithJson(s.get()));
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->valueForKey("k")->getString(), "v");
    engine::AutoreleasePool::getInstance().clear();
}

struct WriterCase {
    engine::Ref* object;
    std::string expected;
};

TEST(KWJSONWriterTest, WritesCompactJson)
{
    engine::Dictionary* unit = engine::Dictionary::create();
    unit->setObject(engine::String::create("abc"), "name");
    unit->setObject(engine::Integer::create(3), "lv");
    engine::Array* list = engine::Array::create();
    list->addObject(engine::Integer::create(1));
    list->addObject(engine::String::create("x"));
    list->addObject(engine::Bool::create(true));
    list->addObject(unit);
    // Awkward member names: an empty one is still written, and a quote in a name is escaped as it
    // would be in a value.
    engine::Dictionary* odd = engine::Dictionary::create();
    odd->setObject(engine::Integer::create(1), "");
    odd->setObject(engine::String::create("v"), "k\"ey");

    const std::vector<WriterCase> cases = {
        {engine::Integer::create(-12), "-12"},
        {engine::Float::create(1.5f), "1.5"},
        {engine::Float::create(2.0f), "2"},
        {engine::Float::create(1234567.0f), "1.23457e+06"},
        {engine::Double::create(0.25), "0.25"},
        {engine::Bool::create(false), "false"},
        {engine::String::create("say \"hi\""), R"("say \"hi\"")"},
        {engine::String::create("back\\slash"), R"("back\\slash")"},
        {engine::String::create("line\nbreak\ttab\x01"), R"("line\nbreak\ttab\u0001")"},
        {engine::String::create("\xC3\xA9"), "\"\xC3\xA9\""},
        {unit, R"({"name":"abc","lv":3})"},
        {list, R"([1,"x",true,{"name":"abc","lv":3}])"},
        {odd, R"({"":1,"k\"ey":"v"})"},
        {engine::Array::create(), "[]"},
        {nullptr, "null"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KWJSON::convertObjectToString(c.object), c.expected) << c.expected;
    }
    // The result is a name and value pair without braces, a fragment to be placed inside an object
    // and not a document by itself.
    EXPECT_EQ(KWJSON::outputObject(engine::Integer::create(3), "lv"), R"("lv":3)");
    engine::AutoreleasePool::getInstance().clear();
}

TEST(KWJSONWriterTest, EscapedTextReadsBackUnchanged)
{
    // Holds one of each character that needs care: a quote, a backslash, a newline, and a control
    // character that has no short escape in JSON.
    const std::string nasty = "quote \" backslash \\ newline \n bell \x07 end";
    engine::Dictionary* dictionary = engine::Dictionary::create();
    dictionary->setObject(engine::String::create(nasty), "v\"\\");
    std::string written = KWJSON::convertObjectToString(dictionary);
    // The engine's parser reads the text back, so the escaping is measured against a reader and
    // not against the writer's own idea of it.
    auto root = engine::JsonParser::parse(written);
    ASSERT_NE(root, nullptr) << written;
    ASSERT_NE(root->child(), nullptr);
    EXPECT_EQ(root->child()->name(), "v\"\\");
    EXPECT_EQ(root->child()->text(), nasty);
    engine::AutoreleasePool::getInstance().clear();
}

// A NUL inside the text is part of the text on every entry point that is given a length, as on the
// file path: a document with a second one behind a NUL is refused, never read up to the NUL.
TEST(KWJSONNulTest, ATextIsParsedToItsLengthNotToItsFirstNul)
{
    // Seven bytes, a NUL and seven more make 15. Without the explicit length the string would end
    // at the NUL and hold just the first document.
    const std::string twoDocuments("{\"a\":1}\0{\"b\":2}", 15);
    testsupport::TempAppDir dir;
    engine::FileUtils::getInstance()->resetForTests();
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(twoDocuments, dir.file("two.json")));

    EXPECT_EQ(KWJSON::createWithJSONString(twoDocuments.data(), twoDocuments.size()), nullptr);
    EXPECT_EQ(KWJSON::JSONObjectWithString(twoDocuments), nullptr);
    EXPECT_EQ(KWJSON::JSONObjectWithString(twoDocuments.data(), twoDocuments.size()), nullptr);
    EXPECT_EQ(KWJSON::createWithDataFromFile(dir.file("two.json").c_str()), nullptr);

    KWJSON* json = KWJSON::create();
    // A refused text leaves the document without a tree.
    json->parse(twoDocuments.data(), twoDocuments.size());
    EXPECT_EQ(json->getJsonData(), nullptr);
    // Gives the document a valid tree again, so that the null after the next load shows the old
    // one was dropped and not merely never set.
    json->parse(R"({"a": 1})");
    json->parseFromFile(dir.file("two.json").c_str());
    EXPECT_EQ(json->getJsonData(), nullptr);
    EXPECT_FALSE(json->initWithJSONString(twoDocuments.data(), twoDocuments.size()));

    // The C-string forms still read what the C string holds.
    KWJSON* first = KWJSON::createWithJSONString(twoDocuments.c_str());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getIntegerByKey("a", 0), 1);
    engine::AutoreleasePool::getInstance().clear();
}

TEST(KWJSONNulTest, MemberNamesHoldingANulAreConvertedUnderTheirOwnName)
{
    // The NUL is written as an escape, so the C string is not cut short; the parser puts the NUL
    // into the name. Were names handled as C strings, both members would be called "a" and one
    // would hide the other.
    KWJSON* json = KWJSON::createWithJSONString(R"({"a\u0000b": "with nul", "a": "plain"})");
    ASSERT_NE(json, nullptr);
    // The length keeps the two characters behind the "a".
    const std::string withNul("a\0b", 3);

    engine::Dictionary* flat = json->convertStringDictionary("def", true);
    EXPECT_EQ(flat->valueForKey(withNul)->getString(), "with nul");
    EXPECT_EQ(flat->valueForKey("a")->getString(), "plain");
    engine::Dictionary* deep = KWJSON::convertStringDictionary(json, "def", true);
    EXPECT_EQ(deep->valueForKey(withNul)->getString(), "with nul");
    engine::ValueMap map = KWJSON::convertStringMap(json, "def", true);
    EXPECT_EQ(map[withNul].asString(), "with nul");
    EXPECT_EQ(map["a"].asString(), "plain");
    engine::AutoreleasePool::getInstance().clear();
}

// Converted, names that differ only in case are different members, each with its own value, small
// objects and large (indexed) ones alike; a repeated name keeps its first value.
TEST(KWJSONConversionTest, MembersThatDifferOnlyInCaseStayApart)
{
    // Left open so that the loop can add members. With 20 more there are 23, enough for the
    // indexed lookup that the short text does not reach.
    std::string large = R"({"a": "lower", "A": "upper", "a": "again")";
    for (int i = 0; i < 20; ++i) {
        large += ", \"k" + std::to_string(i) + "\": \"" + std::to_string(i) + "\"";
    }
    large += "}";
    for (const std::string& text : {std::string(R"({"a": "lower", "A": "upper", "a": "again"})"), large}) {
        // Names the document by its length in failure messages, as the checks are the same for
        // both.
        SCOPED_TRACE(text.size());
        KWJSON* json = KWJSON::createWithJSONString(text.c_str());
        ASSERT_NE(json, nullptr);
        engine::Dictionary* flat = json->convertStringDictionary("def", true);
        // The later "again" does not replace the first value, the opposite of CCValueConversion,
        // where the last member of a name wins.
        EXPECT_EQ(flat->valueForKey("a")->getString(), "lower");
        EXPECT_EQ(flat->valueForKey("A")->getString(), "upper");
        engine::Dictionary* deep = KWJSON::convertStringDictionary(json, "def", true);
        EXPECT_EQ(deep->valueForKey("A")->getString(), "upper");
        engine::ValueMap map = KWJSON::convertStringMap(json, "def", true);
        EXPECT_EQ(map["a"].asString(), "lower");
        EXPECT_EQ(map["A"].asString(), "upper");
    }
    engine::AutoreleasePool::getInstance().clear();
}

TEST(KWJSONWriterTest, NumbersJsonCannotHoldAreWrittenAsNull)
{
    // JSON has no notation for infinity or NaN. Printed as numbers they would come out as words
    // such as inf or nan, which a parser refuses.
    const float infinity = std::numeric_limits<float>::infinity();
    engine::Dictionary* dictionary = engine::Dictionary::create();
    dictionary->setObject(engine::Float::create(infinity), "up");
    dictionary->setObject(engine::Float::create(-infinity), "down");
    dictionary->setObject(engine::Float::create(std::numeric_limits<float>::quiet_NaN()), "nan");
    dictionary->setObject(engine::Double::create(std::numeric_limits<double>::infinity()), "upDouble");
    // The negated NaN covers a sign in front, which some number formatting prints as "-nan".
    dictionary->setObject(engine::Double::create(-std::numeric_limits<double>::quiet_NaN()), "nanDouble");
    dictionary->setObject(engine::Float::create(1.5f), "finite");

    std::string written = KWJSON::convertObjectToString(dictionary);
    EXPECT_EQ(written, R"({"up":null,"down":null,"nan":null,"upDouble":null,"nanDouble":null,"finite":1.5})");
    // The whole document must stay readable even with such values among its members.
    EXPECT_NE(engine::JsonParser::parse(written), nullptr) << written;
    EXPECT_EQ(KWJSON::outputObject(engine::Double::create(-std::numeric_limits<double>::infinity()), "k"),
              R"("k":null)");
    engine::AutoreleasePool::getInstance().clear();
}

} // namespace

namespace {

// Index reads in any order give the element at that index, whichever index was read before it, and
// a re-parse forgets where the previous tree's reads had got to.
TEST(KWJSONIndexTest, ReadsInAnyOrderFindTheirElement)
{
    // Each element leads to its own index as a number: as member "v" of an object, as the first
    // element of an array, or directly. A read that lands on the wrong element therefore shows the
    // wrong number.
    KWJSON* json = KWJSON::createWithJSONString(R"([{"v": 0}, [1], 2, {"v": 3}, "4", [5, [6]], 6, {"v": 7}])");
    ASSERT_NE(json, nullptr);
    // Mixes steps forward and back, a repeated index, and both ends overrun. The reads of 6 and 2
    // at the end show that failed reads do not upset those that follow.
    for (int index : {0, 1, 2, 7, 3, 3, 0, 5, 4, 8, -1, 6, 2}) {
        KWJSON* element = json->getJSONByIndex(index);
        // Out of range, -1 is expected, which no element holds.
        const int expected = (index < 0 || index > 7) ? -1 : index;
        int found = -1;
        if (element && element->getJsonData()->kind() == engine::JsonNode::Kind::Object) {
            found = element->getIntegerByKey("v", -1);
        } else if (element && element->getJsonData()->kind() == engine::JsonNode::Kind::Array) {
            found = element->getIntegerByIndex(0, -1);
        } else if (index >= 0 && index <= 7) {
            // Scalars are read through the parent document, where the text "4" converts to 4. The
            // range check keeps bad indexes away from this branch, so for them the outcome rests
            // on getJSONByIndex.
            found = json->getIntegerByIndex(index, -1);
        }
        EXPECT_EQ(found, expected) << "index " << index;
    }
    // The last read stands at index 1 of the old tree, which the new one replaces.
    json->getIntegerByIndex(1, -1);
    json->parse(R"([10, 11])");
    EXPECT_EQ(json->getIntegerByIndex(1, -1), 11);
    EXPECT_EQ(json->getIntegerByIndex(0, -1), 10);
    // Index 2 existed in the old tree but is past the end of the new one.
    EXPECT_EQ(json->getIntegerByIndex(2, -1), -1);
    engine::AutoreleasePool::getInstance().clear();
}

// Objects too large to be scanned member by member are converted through an index of first names:
// a repeated name gives its first member's value, and names that differ only in case are members
// of their own.
TEST(KWJSONConversionTest, LargeObjectsConvertRepeatedNamesToTheFirstMember)
{
    std::string text = "{";
    // Forty members put the object well into the size that is converted through the index. The
    // comma after the last one joins on to the members added below.
    for (int i = 0; i < 40; ++i) {
        text += "\"k" + std::to_string(i) + "\":\"" + std::to_string(i) + "\",";
    }
    text += R"("Dup":"first","inner":{"x":"1"},"dup":"second","DUP":{"y":"2"},"dup":"third"})";
    KWJSON* json = KWJSON::createWithJSONString(text.c_str());
    ASSERT_NE(json, nullptr);

    engine::Dictionary* flat = json->convertStringDictionary("none", false);
    // There are 45 members and 44 names: the forty, "Dup", "inner", "dup" and "DUP", with the
    // second "dup" adding nothing.
    ASSERT_EQ(flat->count(), 44u);
    EXPECT_EQ(dynamic_cast<engine::String*>(flat->objectForKey("k39"))->getString(), "39");
    EXPECT_EQ(dynamic_cast<engine::String*>(flat->objectForKey("Dup"))->getString(), "first");
    EXPECT_EQ(dynamic_cast<engine::String*>(flat->objectForKey("dup"))->getString(), "second");
    // The value of "DUP" is an object, so the one-level conversion gives the default text. Finding
    // it at all shows that it was not taken for one of the other spellings.
    EXPECT_EQ(dynamic_cast<engine::String*>(flat->objectForKey("DUP"))->getString(), "none");

    engine::Dictionary* nested = KWJSON::convertStringDictionary(json, "none", false);
    // The nested form must also look up the right spelling: had it found "Dup" or "dup", the value
    // would be a text and this cast would give null.
    auto* upper = dynamic_cast<engine::Dictionary*>(nested->objectForKey("DUP"));
    ASSERT_NE(upper, nullptr);
    EXPECT_EQ(dynamic_cast<engine::String*>(upper->objectForKey("y"))->getString(), "2");
    auto* inner = dynamic_cast<engine::Dictionary*>(nested->objectForKey("inner"));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(dynamic_cast<engine::String*>(inner->objectForKey("x"))->getString(), "1");

    // The map form follows the same rules, with the same count and the first "dup" winning over
    // "third".
    engine::ValueMap map = KWJSON::convertStringMap(json, "none", false);
    EXPECT_EQ(map.size(), 44u);
    EXPECT_EQ(map.at("dup").asString(), "second");
    EXPECT_EQ(map.at("DUP").asValueMap().at("y").asString(), "2");
    EXPECT_EQ(map.at("k0").asString(), "0");
    engine::AutoreleasePool::getInstance().clear();
}

} // namespace
