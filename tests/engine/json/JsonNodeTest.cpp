/*
 * Checks how values are read from a parsed JSON tree: by member name, by position and through
 * getters that take a default. A small document is parsed anew in most tests, and the nodes found
 * in it are used while the root is still held. Name lookup ignores the case of ASCII letters and
 * returns the first match, while the typed getters convert some kinds of value and fall back to
 * the default for others.
 */
#include "engine/json/JsonNode.h"

#include "engine/json/JsonParser.h"

#include <gtest/gtest.h>

#include <string>

using engine::JsonNode;
using engine::JsonParser;

namespace {

// Name and name differ only in case, to show which of them a lookup finds. In the raw string the
// backslash escape in the accented key reaches the parser undecoded.
constexpr const char* kDocument = R"({
    "Name": "first",
    "name": "second",
    "Lv": 12,
    "rate": 2.5,
    "big": 11101110103,
    "flag": true,
    "off": false,
    "none": null,
    "label": "12abc",
    "list": [10, 20, 30],
    "n\u00e9": "accented",
    "sub": {"Inner": "x"}
})";

struct LookupCase {
    // Becomes part of the test's name, so it may hold only letters and digits and must be unique
    // in its list.
    const char* label;
    std::string key;
    bool found;
    std::string name; // of the member found
};

class JsonLookupTest : public testing::TestWithParam<LookupCase> {};

TEST_P(JsonLookupTest, FindsFirstMemberIgnoringAsciiCase)
{
    const LookupCase& c = GetParam();
    auto root = JsonParser::parse(kDocument);
    ASSERT_NE(root, nullptr);
    const JsonNode* item = root->getItem(c.key);
    ASSERT_EQ(item != nullptr, c.found) << c.key;
    if (item != nullptr) {
        // The name is compared as written in the document, so a search for NAME must give Name,
        // the first of the two candidates.
        EXPECT_EQ(item->name(), c.name);
    }
}

// Only ASCII letters are folded: N matches n beside the accented letter, but the capital accented
// letter, whose second byte is 89 instead of A9, does not match.
INSTANTIATE_TEST_SUITE_P(
    Keys, JsonLookupTest,
    testing::Values(LookupCase{"Lower", "name", true, "Name"}, LookupCase{"Upper", "NAME", true, "Name"},
                    LookupCase{"Mixed", "nAmE", true, "Name"}, LookupCase{"LowerShort", "lv", true, "Lv"},
                    LookupCase{"UpperShort", "LV", true, "Lv"},
                    LookupCase{"AsciiFoldedBesideUtf8", "N\xC3\xA9", true, "n\xC3\xA9"},
                    LookupCase{"NonAsciiNotFolded", "n\xC3\x89", false, ""}, LookupCase{"Prefix", "nam", false, ""},
                    LookupCase{"Longer", "names", false, ""}, LookupCase{"Empty", "", false, ""},
                    LookupCase{"MemberOfAChild", "inner", false, ""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(JsonNodeTest, TypedGettersUseDefaultsOnlyWhereDocumented)
{
    auto root = JsonParser::parse(kDocument);
    ASSERT_NE(root, nullptr);

    EXPECT_EQ(root->getString("name", "def"), "first");
    EXPECT_EQ(root->getString("label", "def"), "12abc");
    // A number is not turned into a string, so the default comes back although the member exists.
    EXPECT_EQ(root->getString("lv", "def"), "def");
    EXPECT_EQ(root->getString("none", "def"), "def");
    EXPECT_EQ(root->getString("list", "def"), "def");
    EXPECT_EQ(root->getString("missing", "def"), "def");

    EXPECT_EQ(root->getInt("lv", -1), 12);
    EXPECT_EQ(root->getInt("rate", -1), 2);
    // 11101110103 does not fit an int and is held at the largest one.
    EXPECT_EQ(root->getInt("big", -1), 2147483647);
    EXPECT_EQ(root->getInt("flag", -1), 1);
    EXPECT_EQ(root->getInt("off", -1), 0);
    // The default stands for an absent member, not for an unsuitable one: a string that merely
    // starts with digits gives 0, not 12 or -1.
    EXPECT_EQ(root->getInt("label", -1), 0);
    EXPECT_EQ(root->getInt("missing", -1), -1);

    EXPECT_EQ(root->getFloat("rate", -1.0f), 2.5f);
    EXPECT_EQ(root->getFloat("lv", -1.0f), 12.0f);
    // True reads as 1 through getInt() but as 0 here.
    EXPECT_EQ(root->getFloat("flag", -1.0f), 0.0f);
    EXPECT_EQ(root->getFloat("missing", -1.0f), -1.0f);

    const JsonNode* sub = root->getItem("SUB");
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->getString("inner", ""), "x");
}

TEST(JsonNodeTest, GetItemAtWalksChildrenAndRefusesOutOfRange)
{
    auto root = JsonParser::parse(kDocument);
    ASSERT_NE(root, nullptr);
    const JsonNode* list = root->getItem("list");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 3);
    EXPECT_EQ(list->getItemAt(0)->intValue(), 10);
    EXPECT_EQ(list->getItemAt(2)->intValue(), 30);
    EXPECT_EQ(list->getItemAt(3), nullptr);
    EXPECT_EQ(list->getItemAt(-1), nullptr);

    // Position tells apart the two members that a lookup by name cannot.
    EXPECT_EQ(root->getItemAt(1)->text(), "second");
    EXPECT_EQ(root->getItemAt(root->size()), nullptr);
    EXPECT_EQ(root->getItem("lv")->getItemAt(0), nullptr);
}

TEST(JsonNodeTest, ArraysAndScalarsHaveNoMembers)
{
    auto root = JsonParser::parse(R"([{"a": 1}, "a"])");
    ASSERT_NE(root, nullptr);
    // The array does hold the string a and an object with a member a, but neither makes a a member
    // of the array itself.
    EXPECT_EQ(root->getItem("a"), nullptr);
    EXPECT_EQ(root->getItemAt(1)->getItem("a"), nullptr);
    EXPECT_EQ(root->getInt("a", 7), 7);
    EXPECT_EQ(root->getItemAt(0)->getInt("A", 7), 1);
}

} // namespace
