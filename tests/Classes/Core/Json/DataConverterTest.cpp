/*
 * Checks how DataConverter reads engine objects as plain values, wraps plain values as objects,
 * and formats, splits, joins and copies them. The tests are mostly tables of input and expected
 * result, run through one loop each. Two rules recur: an object of an unsuitable kind gives the
 * caller's default or null, while a text is parsed as far as it goes. Objects made with create are
 * used through raw pointers for the length of a test, and the fixture clears the autorelease pool
 * afterwards.
 */
#include "Core/Json/DataConverter.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

class DataConverterTest : public ::testing::Test {
protected:
    // Runs after the test body, so the raw pointers held in tables and locals stay usable until
    // then.
    void TearDown() override { engine::AutoreleasePool::getInstance().clear(); }
};

// One object with the answer expected from each reader. The pointer does not own the object.
struct ReadCase {
    engine::Ref* object;
    int asInt;
    long long asLongLong;
    float asFloat;
    double asDouble;
    bool asBool;
};

TEST_F(DataConverterTest, ReadsEachKindWithItsDefault)
{
    // Defaults: int -1, long long -2, float -3, double -4, bool true (false where a case says so).
    const std::vector<ReadCase> cases = {
        {nullptr, -1, -2, -3.0f, -4.0, true},
        {engine::Integer::create(7), 7, -2, -3.0f, -4.0, true},
        {engine::Float::create(1.5f), -1, -2, 1.5f, -4.0, true},
        {engine::Double::create(2.5), -1, -2, -3.0f, 2.5, true},
        {engine::Bool::create(false), -1, -2, -3.0f, -4.0, false},
        {engine::String::create("12abc"), 12, 12, 12.0f, 12.0, false},
        {engine::String::create("0.5"), 0, 0, 0.5f, 0.5, false},
        {engine::Array::create(), -1, -2, -3.0f, -4.0, true},
    };
    // The defaults differ from one another and from the stored values, so a result shows whether
    // the object was read. An Integer answers toInt but leaves the other four readers at their
    // defaults, whereas a text answers all five: "12abc" is 12 as a number and false as a bool,
    // not the default true.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(DataConverter::toInt(c.object, -1), c.asInt) << i;
        EXPECT_EQ(DataConverter::toLongLong(c.object, -2), c.asLongLong) << i;
        EXPECT_FLOAT_EQ(DataConverter::toFloat(c.object, -3.0f), c.asFloat) << i;
        EXPECT_DOUBLE_EQ(DataConverter::toDouble(c.object, -4.0), c.asDouble) << i;
        EXPECT_EQ(DataConverter::toBool(c.object, true), c.asBool) << i;
    }
    // 64-bit ids arrive as text and keep every digit.
    EXPECT_EQ(DataConverter::toLongLong(engine::String::create("12345678901234567"), 0), 12345678901234567LL);
    // Here an Integer is accepted, although toLongLong above answers its default for one.
    EXPECT_EQ(DataConverter::toLong(engine::Integer::create(5), 0), 5);
    EXPECT_EQ(DataConverter::toLong(engine::String::create("-9"), 0), -9);
    EXPECT_EQ(DataConverter::toString(engine::String::create("t"), "d"), "t");
    EXPECT_EQ(DataConverter::toString(engine::Integer::create(1), "d"), "d");
    // A null default becomes the empty string; building a std::string from a null pointer would be
    // undefined.
    EXPECT_EQ(DataConverter::toString(nullptr, nullptr), "");
}

struct RangeCase {
    const char* text;
    int asInt;
    long asLong;
};

TEST_F(DataConverterTest, TextOutOfRangeSaturatesInsteadOfWrapping)
{
    // The expected values need a 64-bit long, since 2147483648 and above must survive in toLong
    // while toInt stops at its limit.
    constexpr long kLongMax = LONG_MAX;
    constexpr long kLongMin = LONG_MIN;
    // Merely cutting the parsed number down to 32 bits would turn 4294967296 into 0 and
    // 11101110103 into -1783791785; both must give INT_MAX. Leading blanks, a plus sign and
    // trailing letters do not disturb the parsing.
    const std::vector<RangeCase> cases = {
        {"2147483647", INT_MAX, 2147483647L},
        {"2147483648", INT_MAX, 2147483648L},
        {"-2147483648", INT_MIN, -2147483648L},
        {"-2147483649", INT_MIN, -2147483649L},
        {"4294967296", INT_MAX, 4294967296L},
        {"11101110103", INT_MAX, 11101110103L},
        {"-11101110103", INT_MIN, -11101110103L},
        {"9223372036854775807", INT_MAX, kLongMax},
        {"9223372036854775808", INT_MAX, kLongMax},
        {"99999999999999999999", INT_MAX, kLongMax},
        {"-99999999999999999999", INT_MIN, kLongMin},
        {"  +3000000000xyz", INT_MAX, 3000000000L},
        {"12abc", 12, 12L},
        {"abc", 0, 0L},
    };
    // The default of -1 never shows up, not even for "abc", which reads as 0: a text without
    // digits is still a text.
    for (const RangeCase& c : cases) {
        EXPECT_EQ(DataConverter::toInt(engine::String::create(c.text), -1), c.asInt) << c.text;
        EXPECT_EQ(DataConverter::toLong(engine::String::create(c.text), -1), c.asLong) << c.text;
    }
}

struct TrueTextCase {
    const char* text;
    bool expected;
};

TEST_F(DataConverterTest, OnlyTrueOneAndYesAreTrueTexts)
{
    // The match is exact, without folding case or trimming blanks, so "YES" and " 1" are false.
    const std::vector<TrueTextCase> cases = {
        {"true", true},   {"1", true},  {"yes", true}, {"True", false}, {"TRUE", false}, {"YES", false},
        {"false", false}, {"0", false}, {"no", false}, {"", false},     {"2", false},    {" 1", false},
    };
    for (const auto& c : cases) {
        // Passing the opposite of the expected answer as the default proves that the text itself
        // decided.
        EXPECT_EQ(DataConverter::toBool(engine::String::create(c.text), !c.expected), c.expected) << c.text;
        EXPECT_EQ(DataConverter::toBoolObject(c.text)->getValue(), c.expected) << c.text;
    }
    // An Integer is not examined at all: its 0 does not count as false, and the default comes
    // back.
    EXPECT_TRUE(DataConverter::toBool(engine::Integer::create(0), true));
}

TEST_F(DataConverterTest, WrapsPlainValues)
{
    EXPECT_EQ(DataConverter::toStringObject(-3)->getString(), "-3");
    EXPECT_EQ(DataConverter::toStringObject(1234567890123L)->getString(), "1234567890123");
    // Floating values are written with six decimals, whatever their size.
    EXPECT_EQ(DataConverter::toStringObject(12.5f)->getString(), "12.500000");
    EXPECT_EQ(DataConverter::toStringObject(0.25)->getString(), "0.250000");
    // A literal needs an overload of its own, because a pointer converts to bool more readily than
    // to std::string and would otherwise come out as "true".
    EXPECT_EQ(DataConverter::toStringObject("text")->getString(), "text");
    EXPECT_EQ(DataConverter::toStringObject(std::string("copy"))->getString(), "copy");
    EXPECT_EQ(DataConverter::toStringObject(true)->getString(), "true");
    EXPECT_EQ(DataConverter::toStringObject(false)->getString(), "false");

    engine::String* same = engine::String::create("same");
    // A String passed as a Ref comes back as the same object, not a copy. Another kind gives null,
    // so callers must check before using the result.
    EXPECT_EQ(DataConverter::toStringObject(static_cast<engine::Ref*>(same)), same);
    EXPECT_EQ(DataConverter::toStringObject(static_cast<engine::Ref*>(engine::Integer::create(1))), nullptr);

    EXPECT_EQ(DataConverter::toIntObject("42x")->getValue(), 42);
    // Without a default to pass, an unsuitable kind gives a wrapped 0, or a wrapped false for
    // bools, rather than null.
    EXPECT_EQ(DataConverter::toIntObject(engine::Float::create(2.0f))->getValue(), 0);
    EXPECT_FLOAT_EQ(DataConverter::toFloatObject("1.25")->getValue(), 1.25f);
    EXPECT_DOUBLE_EQ(DataConverter::toDoubleObject("1e-3")->getValue(), 0.001);
    EXPECT_DOUBLE_EQ(DataConverter::toDoubleObject(engine::String::create("2.5"))->getValue(), 2.5);
    EXPECT_FALSE(DataConverter::toBoolObject(engine::Integer::create(1))->getValue());

    engine::Array* array = engine::Array::create();
    // The container conversions are checked casts: the same pointer for the right kind, null for
    // the wrong one.
    EXPECT_EQ(DataConverter::toArrayObject(array), array);
    EXPECT_EQ(DataConverter::toDictionaryObject(array), nullptr);
}

// The digits field is the width of a group counted from the right, not the number of groups.
struct GroupCase {
    long value;
    int digits;
    std::string expected;
};

TEST_F(DataConverterTest, GroupsDigits)
{
    // LONG_MIN is the hard input, because its magnitude is one more than LONG_MAX and cannot be
    // had by negating it as a long. Widths of 19 and 25 exceed what a power of ten in a signed
    // 64-bit long can hold, and must simply leave the 19 digits ungrouped. Zeros inside a group
    // stay, so 1005 is "1,005" and not "1,5", and a width of 0 means no grouping.
    const std::vector<GroupCase> cases = {
        {0, 3, "0"},
        {5, 3, "5"},
        {-5, 3, "-5"},
        {1000, 3, "1,000"},
        {1005, 3, "1,005"},
        {-1234, 3, "-1,234"},
        {1234567, 3, "1,234,567"},
        {123456, 2, "12,34,56"},
        {100000, 4, "10,0000"},
        {LONG_MAX, 3, "9,223,372,036,854,775,807"},
        {LONG_MIN, 3, "-9,223,372,036,854,775,808"},
        {LONG_MIN, 1, "-9,2,2,3,3,7,2,0,3,6,8,5,4,7,7,5,8,0,8"},
        {LONG_MIN, 18, "-9,223372036854775808"},
        {LONG_MIN, 19, "-9223372036854775808"},
        {LONG_MIN, 25, "-9223372036854775808"},
        {1234, 0, "1234"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataConverter::separateByDigit(c.value, c.digits), c.expected) << c.value << "/" << c.digits;
    }
    // The short form uses groups of three.
    EXPECT_EQ(DataConverter::numberFormat(-1234), "-1,234");
    EXPECT_EQ(DataConverter::numberFormat(LONG_MIN), "-9,223,372,036,854,775,808");
}

struct SplitCase {
    std::string text;
    std::vector<std::string> pieces;
    std::vector<int> numbers;
};

TEST_F(DataConverterTest, SplitsAndJoinsTexts)
{
    // There is one more piece than there are separators, so an empty text gives one empty piece
    // and "a," ends in one. As a number, an empty piece or one without digits is 0.
    const std::vector<SplitCase> cases = {
        {"1,2,,3", {"1", "2", "", "3"}, {1, 2, 0, 3}},
        {"", {""}, {0}},
        {"a,", {"a", ""}, {0, 0}},
        {"7", {"7"}, {7}},
        // Pieces beyond the int range saturate as toInt does, rather than reading undefined values.
        {"99999999999,-99999999999", {"99999999999", "-99999999999"}, {INT_MAX, INT_MIN}},
    };
    for (const auto& c : cases) {
        // The list starts filled to show that splitting appends and does not clear what was there.
        std::vector<std::string> pieces = {"kept"};
        DataConverter::splitString(pieces, c.text, ",");
        std::vector<std::string> expected = {"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(pieces, expected) << c.text;
        std::vector<int> numbers;
        DataConverter::splitString(numbers, c.text, ",");
        EXPECT_EQ(numbers, c.numbers) << c.text;
    }
    std::vector<std::string> wide;
    // The separator is matched as a whole; splitting at each colon would put an empty piece
    // between "a" and "b".
    DataConverter::splitString(wide, "a::b", "::");
    EXPECT_EQ(wide, (std::vector<std::string>{"a", "b"}));

    std::string out = "old";
    // Joining replaces the old contents, unlike splitting, and an empty list therefore leaves an
    // empty text.
    DataConverter::implodeString(out, std::vector<int>{1, 2, 3}, ",");
    EXPECT_EQ(out, "1,2,3");
    DataConverter::implodeString(out, std::vector<int>{}, ",");
    EXPECT_EQ(out, "");
    // An empty piece at the front leaves no separator behind, while one in the middle does.
    // Splitting the result again gives three pieces, not the original four.
    DataConverter::implodeString(out, std::vector<std::string>{"", "a", "", "b"}, ",");
    EXPECT_EQ(out, "a,,b");

    std::string text = "aaa";
    // The inserted text is not searched again; otherwise replacing "a" with "aa" would never end.
    DataConverter::replaceString(text, "a", "aa");
    EXPECT_EQ(text, "aaaaaa");
    text = "x.plist.plist";
    DataConverter::replaceString(text, ".plist", "unenc.plist");
    EXPECT_EQ(text, "xunenc.plistunenc.plist");
    // An empty search text changes nothing, as it would match at each position.
    DataConverter::replaceString(text, "", "z");
    EXPECT_EQ(text, "xunenc.plistunenc.plist");
}

TEST_F(DataConverterTest, CopiesDictionariesWithOrWithoutMerging)
{
    // Each copy changes its target, so the two modes need a fresh one to start from.
    auto makeTarget = [] {
        engine::Dictionary* inner = engine::Dictionary::create();
        inner->setObject(engine::String::create("2"), "y");
        engine::Dictionary* target = engine::Dictionary::create();
        target->setObject(inner, "a");
        return target;
    };
    engine::Dictionary* sourceInner = engine::Dictionary::create();
    sourceInner->setObject(engine::String::create("1"), "x");
    engine::Dictionary* source = engine::Dictionary::create();
    source->setObject(sourceInner, "a");
    source->setObject(engine::Integer::create(5), "b");

    engine::Dictionary* merged = makeTarget();
    // Both sides hold a dictionary under "a", so merging adds the source's "x" to the target's own
    // inner dictionary, behind the "y" already there.
    DataConverter::copyDictionary(source, merged, true);
    auto* a = dynamic_cast<engine::Dictionary*>(merged->objectForKey("a"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->keys(), (std::vector<std::string>{"y", "x"}));
    // The value is shared with the source, not cloned.
    EXPECT_EQ(merged->objectForKey("b"), source->objectForKey("b"));

    engine::Dictionary* replaced = makeTarget();
    // Without merging, the source's inner dictionary takes the place of the target's and "y" is
    // lost. Both outer dictionaries now hold the same inner object, so a change through one shows
    // in the other.
    DataConverter::copyDictionary(source, replaced, false);
    EXPECT_EQ(replaced->objectForKey("a"), sourceInner);

    // A null source leaves the target's two entries alone.
    DataConverter::copyDictionary(nullptr, replaced, true);
    EXPECT_EQ(replaced->count(), 2u);
}

} // namespace
