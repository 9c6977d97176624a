/*
 * Writes page layout lists into the app's config folder and checks what the lookups take out of
 * them. A list maps a key to an entry with a tag, a type and data; where the data is an array of
 * weighted alternatives, a lookup picks one at random or by index and returns it in a
 * ConfigPlistParam, falling back to the caller's default. The weighted pick is tested alone on
 * arrays made in code, with the random generator seeded so that the expected choice can be worked
 * out beforehand. The rest covers unreadable lists, merging further data into a list, and the line
 * breaks made by data2text.
 */
#include "Core/Layout/QOXPageLayoutPlist.h"

#include "Resource/ResourcesManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Random.h"
#include "support/EngineTestFixture.h"
#include "support/PageLayoutData.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

using Param = QOXPageLayoutPlist::ConfigPlistParam;

namespace {

using testsupport::array;
using testsupport::dict;
using testsupport::text;

// One alternative: its weight object ("per") and its data (a text, or another object).
engine::Dictionary* alternative(engine::Ref* per, engine::Ref* data)
{
    engine::Dictionary* d = engine::Dictionary::create();
    d->setObject(per, "per");
    d->setObject(data, "data");
    return d;
}

class QOXPageLayoutPlistTest : public testsupport::EngineTestFixture {
protected:
    // No search path is needed, because the lists are read from the app folder and not from the
    // resources.
    std::vector<std::string> searchPaths() const override { return {}; }
    void resetMore() override { ResourcesManager::Destroy(); }
};

// ---- the weighted pick ------------------------------------------------------------------------

struct Eligible {
    std::string data;
    // The whole number the weight must count as, not what the case wrote: 2.9 is listed as 2. The
    // wide type keeps the sum from overflowing.
    long long weight;
};

struct PickCase {
    const char* name;
    // Makes the array when the test runs, after the engine has been set up.
    std::function<engine::Array*()> alternatives;
    // The alternatives that can be picked, in order, with their weights; empty: always the default.
    std::vector<Eligible> eligible;
};

class WeightedPickTest : public QOXPageLayoutPlistTest, public ::testing::WithParamInterface<PickCase> {};

// For each seed, r is the first lrand48 value modulo the sum of the eligible weights; the pick is
// the first eligible alternative whose running total exceeds r. Every eligible alternative comes
// up over the seeds, and nothing else does.
TEST_P(WeightedPickTest, PicksByRunningTotalOverTheWeightsAboveZero)
{
    const PickCase& c = GetParam();
    engine::Array* alternatives = c.alternatives();
    long long sum = 0;
    for (const Eligible& e : c.eligible) {
        sum += e.weight;
    }
    std::set<std::string> seen;
    // 200 seeds are plenty for weights this small to bring up each alternative at least once,
    // which the set comparison at the end requires.
    for (long seed = 0; seed < 200; ++seed) {
        engine::Random::srand48(seed);
        std::string expected = "default";
        // With no weight to draw from, the modulo would divide by zero, and the default is
        // expected anyway.
        if (sum > 0) {
            const long long r = engine::Random::lrand48() % sum;
            long long total = 0;
            for (const Eligible& e : c.eligible) {
                total += e.weight;
                // With the weights 3 and 1 the sum is 4: r from 0 to 2 stays below the first total
                // of 3 and gives A, while r = 3 needs the second total of 4 and gives B.
                if (total > r) {
                    expected = e.data;
                    break;
                }
            }
        }
        // Working out the expected value used up the first random number. Seeding again makes
        // getRandomData draw that same number.
        engine::Random::srand48(seed);
        const std::string picked = QOXPageLayoutPlist::getRandomData(alternatives, "default");
        ASSERT_EQ(picked, expected) << "seed " << seed;
        seen.insert(picked);
    }
    std::set<std::string> allowed;
    for (const Eligible& e : c.eligible) {
        allowed.insert(e.data);
    }
    // A case without eligible alternatives must give the default, and nothing else, for each seed.
    if (allowed.empty()) {
        allowed.insert("default");
    }
    // Equality checks both directions: no skipped alternative turned up, and no eligible one
    // stayed away.
    EXPECT_EQ(seen, allowed);
}

INSTANTIATE_TEST_SUITE_P(
    Weights, WeightedPickTest,
    ::testing::Values(
        PickCase{"TextThreeAndOne",
                 [] {
                     return array({alternative(text("3"), text("A")), alternative(text("1"), text("B"))});
                 },
                 {{"A", 3}, {"B", 1}}},
        PickCase{"TextOneAndOne",
                 [] {
                     return array({alternative(text("1"), text("A")), alternative(text("1"), text("B"))});
                 },
                 {{"A", 1}, {"B", 1}}},
        PickCase{"IntegerAndFloatWithoutFraction",
                 [] {
                     // Fractions are cut off, not rounded: 2.9 counts as 2 and "1.8" as 1. The sum
                     // is 5, so r = 0 or 1 gives A, 2 or 3 gives B and 4 gives C.
                     return array({alternative(engine::Integer::create(2), text("A")),
                                   alternative(engine::Float::create(2.9f), text("B")),
                                   alternative(text("1.8"), text("C"))});
                 },
                 {{"A", 2}, {"B", 2}, {"C", 1}}},
        PickCase{"ZeroAndNegativeOfEveryKindSkipped",
                 [] {
                     // "abc" reads as 0, 0.5 is cut to 0, and the negative weights must not lower
                     // the running total. Only 2 and 1 remain: r = 0 or 1 gives A, r = 2 gives B.
                     return array(
                         {alternative(text("0"), text("Z1")), alternative(engine::Integer::create(0), text("Z2")),
                          alternative(engine::Float::create(0.5f), text("Z3")), alternative(text("-2"), text("N1")),
                          alternative(engine::Integer::create(-5), text("N2")),
                          alternative(engine::Float::create(-1.5f), text("N3")), alternative(text("2"), text("A")),
                          alternative(text("abc"), text("Z4")), alternative(engine::Integer::create(1), text("B"))});
                 },
                 {{"A", 2}, {"B", 1}}},
        PickCase{"OtherWeightsDataAndElementsSkipped",
                 [] {
                     // A weight counts only as a text, an Integer or a Float, and the data must be
                     // a text. The rejected alternatives with weight 5 must not enter the sum
                     // either, or some values of r would end up at none.
                     return array({alternative(engine::Bool::create(true), text("X1")),
                                   alternative(engine::Double::create(4.0), text("X2")),
                                   alternative(nullptr, text("X3")), alternative(text("5"), engine::Integer::create(7)),
                                   alternative(text("5"), nullptr), text("not a dictionary"),
                                   alternative(text("4"), text("A"))});
                 },
                 {{"A", 4}}},
        PickCase{
            "OnlyNegativeWeightsGiveTheDefault",
            [] {
                return array({alternative(text("-3"), text("A")), alternative(engine::Integer::create(-1), text("B"))});
            },
            {}},
        PickCase{
            "AllZeroGivesTheDefault",
            [] {
                // 0.9 is cut to 0 as well, so the sum is 0 and no number can be drawn.
                return array({alternative(text("0"), text("A")), alternative(engine::Float::create(0.9f), text("B"))});
            },
            {}},
        PickCase{"EmptyArrayGivesTheDefault", [] { return array({}); }, {}},
        PickCase{"NoArrayGivesTheDefault", []() -> engine::Array* { return nullptr; }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QOXPageLayoutPlistTest, HugeWeightsSaturateToTheIntRange)
{
    engine::Array* alternatives =
        array({alternative(engine::Float::create(1e20f), text("A")), alternative(text("99999999999"), text("B"))});
    std::set<std::string> seen;
    for (long seed = 0; seed < 50; ++seed) {
        engine::Random::srand48(seed);
        seen.insert(QOXPageLayoutPlist::getRandomData(alternatives, "default"));
    }
    // Both weights saturate to the int range; r stays below 2^31, inside the first weight.
    EXPECT_EQ(seen, std::set<std::string>{"A"});
}

// ---- reading the list -------------------------------------------------------------------------

constexpr const char* kLayout = R"(
<key>ccbi</key><dict><key>tag</key><string>-1</string><key>data</key><array>
  <dict><key>per</key><string>1</string><key>data</key><string>ccbi/qox/menutop/A.ccbi</string></dict>
</array></dict>
<key>bgImage</key><dict><key>tag</key><string>1</string><key>type</key><string>image</string><key>data</key><array>
  <dict><key>per</key><string>0</string><key>data</key><string>images/first.png</string></dict>
  <dict><key>per</key><string>5</string><key>data</key><string>images/second.png</string></dict>
  <dict><key>per</key><string>5</string><key>data</key><true/></dict>
</array></dict>
<key>text</key><dict><key>tag</key><true/><key>type</key><array/><key>data</key><array>
  <dict><key>per</key><string>1</string><key>data</key><string>Hello</string></dict>
</array></dict>
<key>url</key><dict><key>tag</key><string>-1</string><key>data</key><dict>
  <key>12</key><string>/quest/index</string>
  <key>13</key><dict/>
</dict></dict>
<key>menu</key><dict><key>tag</key><string>1000</string><key>type</key><string>menu</string><key>data</key><array/></dict>
<key>hint</key><string>not an entry</string>
)";

TEST_F(QOXPageLayoutPlistTest, TheListLiesInTheAppFoldersConfigFolder)
{
    // The name given to the list is relative to this folder, and its subfolder eq/ is kept.
    EXPECT_EQ(QOXPageLayoutPlist::makePath("eq/default.plist"),
              _dir.path() + "AppData/save/qox/config/eq/default.plist");
    // A path that climbs with ".." could leave the config folder, so it gives an empty path and a
    // log line.
    EXPECT_EQ(QOXPageLayoutPlist::makePath("../../secret.plist"), "");
    EXPECT_TRUE(logged("'..'"));
}

TEST_F(QOXPageLayoutPlistTest, EntriesGiveTagTypeAndTheirOwnData)
{
    // The text passed here holds only the entries of the root dictionary, without the XML around
    // them.
    ASSERT_TRUE(testsupport::writePageLayoutList("eq/default.plist", kLayout));
    auto plist = QOXPageLayoutPlist::createWithSetup("eq/default.plist");
    ASSERT_NE(plist->getPlist(), nullptr);

    Param menu = plist->getDataForKey("menu");
    EXPECT_EQ(menu.tag, 1000);
    EXPECT_EQ(menu.key, "menu");
    EXPECT_EQ(menu.type, "menu");
    auto* items = dynamic_cast<engine::Array*>(menu.data);
    ASSERT_NE(items, nullptr);
    // The data is the list's own object: what is added to it, a later lookup sees.
    items->addObject(text("added"));
    EXPECT_EQ(dynamic_cast<engine::Array*>(plist->getDataForKey("menu").data)->count(), 1u);

    // A "tag" or "type" that is no text leaves -1 or empty; an entry that is no dictionary is none.
    Param textEntry = plist->getDataForKey("text");
    // The entry has a boolean as its tag and an array as its type. Both are ignored, but the data
    // beside them is still returned.
    EXPECT_EQ(textEntry.tag, -1);
    EXPECT_EQ(textEntry.type, "");
    EXPECT_NE(textEntry.data, nullptr);
    // "hint" exists but is a plain text, while "missing" does not exist. The caller cannot tell
    // them apart; in both cases only the key asked for comes back.
    for (const char* key : {"hint", "missing"}) {
        Param none = plist->getDataForKey(key);
        EXPECT_EQ(none.tag, -1);
        EXPECT_EQ(none.key, key);
        EXPECT_EQ(none.type, "");
        EXPECT_EQ(none.data, nullptr);
    }
}

TEST_F(QOXPageLayoutPlistTest, UrlsAreLookedUpByTheButtonTagsText)
{
    ASSERT_TRUE(testsupport::writePageLayoutList("eq/default.plist", kLayout));
    auto plist = QOXPageLayoutPlist::createWithSetup("eq/default.plist");
    // The addresses lie in the data dictionary of the "url" entry, so a button with tag 12 finds
    // its address under the text "12".
    EXPECT_EQ(plist->getUrlForKey("12"), "/quest/index");
    EXPECT_EQ(plist->getUrlForKey("13"), "") << "a value that is no text";
    EXPECT_EQ(plist->getUrlForKey("14"), "");

    // No setup was called, so there is no list to look in, and the lookup gives an empty text.
    auto without = QOXPageLayoutPlist::create();
    EXPECT_EQ(without->getUrlForKey("12"), "");
}

struct IndexCase {
    const char* name;
    const char* key;
    int index;
    const char* expected;
    // The tag belongs to the entry and not to the alternative, so it is expected even when the
    // default text is used.
    int tag;
};

class IndexedAlternativeTest : public QOXPageLayoutPlistTest, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(IndexedAlternativeTest, GivesTheAlternativeAtTheIndexWhateverItsWeight)
{
    const IndexCase& c = GetParam();
    ASSERT_TRUE(testsupport::writePageLayoutList("eq/default.plist", kLayout));
    auto plist = QOXPageLayoutPlist::createWithSetup("eq/default.plist");
    // Giving an index bypasses the weights: index 0 of "bgImage" has weight 0 and can still be
    // fetched this way.
    Param param = plist->getImagePathForKey(c.key, "images/default.png", c.index);
    EXPECT_EQ(param.data2text(), c.expected);
    EXPECT_EQ(param.tag, c.tag);
    EXPECT_EQ(param.key, c.key);
    // The data is a String even when the default was used, so callers can treat both outcomes
    // alike.
    EXPECT_NE(dynamic_cast<engine::String*>(param.data), nullptr);
}

// The -1 in the last two cases has different sources: "missing" has no entry at all, while the
// "url" entry carries -1 as its own tag.
INSTANTIATE_TEST_SUITE_P(Indexes, IndexedAlternativeTest,
                         ::testing::Values(IndexCase{"FirstDespiteWeightZero", "bgImage", 0, "images/first.png", 1},
                                           IndexCase{"Second", "bgImage", 1, "images/second.png", 1},
                                           IndexCase{"DataThatIsNoText", "bgImage", 2, "images/default.png", 1},
                                           IndexCase{"BeyondTheArray", "bgImage", 3, "images/default.png", 1},
                                           IndexCase{"BelowZero", "bgImage", -2, "images/default.png", 1},
                                           IndexCase{"NoSuchEntry", "missing", 0, "images/default.png", -1},
                                           IndexCase{"EntryDataIsNoArray", "url", 0, "images/default.png", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QOXPageLayoutPlistTest, TheRandomLookupSkipsWeightZero)
{
    ASSERT_TRUE(testsupport::writePageLayoutList("eq/default.plist", kLayout));
    auto plist = QOXPageLayoutPlist::createWithSetup("eq/default.plist");
    for (long seed = 0; seed < 20; ++seed) {
        engine::Random::srand48(seed);
        // The weights are 0, 5 and 5, but the data of the third alternative is no text. That
        // leaves a sum of 5 with the second as the only choice, whatever the seed.
        EXPECT_EQ(plist->getImagePathForKey("bgImage", "").data2text(), "images/second.png");
    }
    // A single alternative of weight 1 makes the sum 1, so r is 0 and the result does not depend
    // on the seed.
    EXPECT_EQ(plist->getCcbiPathForKey("ccbi", "").data2text(), "ccbi/qox/menutop/A.ccbi");
    EXPECT_EQ(plist->getTextForKey("text", "").data2text(), "Hello");
    EXPECT_EQ(plist->getTextForKey("missing", "Fallback").data2text(), "Fallback");
}

struct ListFileCase {
    const char* name;
    // Written into the config folder as "bad.plist"; null writes nothing.
    const char* content;
};

class UnreadableListTest : public QOXPageLayoutPlistTest, public ::testing::WithParamInterface<ListFileCase> {};

TEST_P(UnreadableListTest, LeavesNoListAndEveryLookupGivesItsDefault)
{
    const ListFileCase& c = GetParam();
    if (c.content) {
        // Here the content is the whole file as written, so a case can also supply something that
        // is no property list.
        ASSERT_TRUE(testsupport::writePageLayoutFile("bad.plist", c.content));
    }
    auto plist = QOXPageLayoutPlist::createWithSetup("bad.plist");
    EXPECT_EQ(plist->getPlist(), nullptr);
    EXPECT_EQ(plist->getTextForKey("text", "def").data2text(), "def");
    // The default supplies only the text; with no entry to read, the tag stays -1.
    EXPECT_EQ(plist->getTextForKey("text", "def").tag, -1);
    EXPECT_EQ(plist->getDataForKey("menu").data, nullptr);
    EXPECT_EQ(plist->getUrlForKey("1"), "");
    // A merge into no list changes nothing and does not fail.
    plist->copyAdditionalData(dict({{"text", text("x")}}));
    EXPECT_EQ(plist->getPlist(), nullptr);
}

// The cases cover no file, a file that is no XML, a well-formed list whose root is an array, and
// XML that breaks off. All of them must end in the same state, with no list.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableListTest,
    ::testing::Values(ListFileCase{"Missing", nullptr}, ListFileCase{"NotXml", "{\"text\": 1}"},
                      ListFileCase{"ArrayRoot", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>"},
                      ListFileCase{"Truncated", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QOXPageLayoutPlistTest, SetupAgainReplacesTheList)
{
    ASSERT_TRUE(testsupport::writePageLayoutList(
        "a.plist", "<key>url</key><dict><key>data</key><dict><key>1</key><string>/a</string></dict></dict>"));
    ASSERT_TRUE(testsupport::writePageLayoutList(
        "b.plist", "<key>url</key><dict><key>data</key><dict><key>1</key><string>/b</string></dict></dict>"));
    auto plist = QOXPageLayoutPlist::createWithSetup("a.plist");
    EXPECT_EQ(plist->getUrlForKey("1"), "/a");
    // Both lists hold the same key, so "/b" shows that the second list took the place of the
    // first.
    plist->setup("b.plist");
    EXPECT_EQ(plist->getUrlForKey("1"), "/b");
    // A setup that fails drops the list held so far, so old values cannot pass for those of the
    // new file.
    plist->setup("missing.plist");
    EXPECT_EQ(plist->getPlist(), nullptr);
}

TEST_F(QOXPageLayoutPlistTest, AdditionalDataIsMergedKeyByKeyWhereBothSidesHoldDictionaries)
{
    ASSERT_TRUE(testsupport::writePageLayoutList("eq/default.plist", kLayout));
    auto plist = QOXPageLayoutPlist::createWithSetup("eq/default.plist");
    // The list's own array is remembered to show later that the merge put something else in its
    // place.
    engine::Array* ownMenu = dynamic_cast<engine::Array*>(plist->getDataForKey("menu").data);

    // Each key tries another pairing: dictionary on dictionary down to the single address, one new
    // field in an entry, a text on an array, and a dictionary on a text.
    plist->copyAdditionalData(dict({
        {"url", dict({{"data", dict({{"14", text("/gacha/index")}})}})},
        {"bgImage", dict({{"tag", text("7")}})},
        {"menu", dict({{"data", text("replaced")}})},
        {"hint", dict({{"data", array({alternative(text("1"), text("Hint"))})}})},
    }));

    // Merged two levels down: the list's URLs stay beside the new one.
    EXPECT_EQ(plist->getUrlForKey("12"), "/quest/index");
    // "url" and its "data" are dictionaries on both sides, so the merge goes into each and adds
    // only the key "14".
    EXPECT_EQ(plist->getUrlForKey("14"), "/gacha/index");
    // The new tag replaces the old, the alternatives stay.
    Param background = plist->getImagePathForKey("bgImage", "", 1);
    // Only the tag was supplied, so 1 becomes 7 while the type and the alternatives come from the
    // list file.
    EXPECT_EQ(background.tag, 7);
    EXPECT_EQ(background.type, "image");
    EXPECT_EQ(background.data2text(), "images/second.png");
    // An array is not merged but replaced by whatever comes.
    Param menu = plist->getDataForKey("menu");
    EXPECT_NE(menu.data, ownMenu);
    EXPECT_EQ(menu.data2text(), "replaced");
    // A dictionary in place of a text value replaces it.
    EXPECT_EQ(plist->getTextForKey("hint", "").data2text(), "Hint");
}

// ---- data2text --------------------------------------------------------------------------------

struct TextCase {
    const char* name;
    std::function<engine::Ref*()> data;
    const char* expected;
};

// Needs no engine fixture, because the conversion uses nothing but the param's own data.
class Data2TextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(Data2TextTest, TurnsTheAuthorsLineBreaksIntoNewlines)
{
    // Tag, key and type are left alone; only the data matters to data2text.
    Param param;
    param.data = GetParam().data();
    EXPECT_EQ(param.data2text(), GetParam().expected);
}

// A doubled backslash in these literals is one real backslash, so the data holds \n and \r as two
// characters each. The pair \r\n must be taken as a whole: handled one by one, "a\r\nb" would get
// two line breaks where one is expected.
INSTANTIATE_TEST_SUITE_P(
    Texts, Data2TextTest,
    ::testing::Values(TextCase{"FourWordsOnFourLines", [] { return text("one<br>two<br />three\\nfour"); },
                               "one\ntwo\nthree\nfour"},
                      TextCase{"CarriageReturnPairIsOneBreak", [] { return text("a\\r\\nb\\rc"); }, "a\nb\nc"},
                      TextCase{"PlainText", [] { return text("plain"); }, "plain"},
                      TextCase{"RealNewlinesStay", [] { return text("a\nb"); }, "a\nb"},
                      TextCase{"NoData", []() -> engine::Ref* { return nullptr; }, ""},
                      TextCase{"NoText", [] { return engine::Integer::create(3); }, ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
