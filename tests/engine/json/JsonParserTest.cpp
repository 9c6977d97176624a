/*
 * Checks the parser from text to tree: the kinds and values of nodes, their order and links,
 * number conversion, string escapes, nesting limits and the rejection of malformed text. A
 * successful parse gives a root whose children are reached through child() and next() or by index.
 * A failed one gives null and logs one warning, which the tests capture by creating the log object
 * before they parse. The later tests aim at how the text is scanned, placing awkward bytes at many
 * offsets and filling strings with characters that would be structure elsewhere.
 */
#include "engine/json/JsonParser.h"

#include "engine/platform/Log.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using engine::JsonNode;
using engine::JsonParser;
using Kind = JsonNode::Kind;

namespace {

// Collects the warnings logged while it lives, so a test can check that a rejection said so once.
struct WarningLog : testsupport::LogCapture {
    WarningLog() : LogCapture(Format::TagAndMessage, engine::LogLevel::Warning) {}
};

struct KindCase {
    const char* label;
    std::string text;
    Kind kind;
    // Counts direct children only, so an array nested as a member's value adds one.
    int size;
    // Filled for numbers, as written in the source, and for strings, after decoding; empty for the
    // other kinds.
    std::string nodeText;
    int intValue;
    float floatValue;
};

class JsonKindTest : public testing::TestWithParam<KindCase> {};

TEST_P(JsonKindTest, RootNodeHoldsTheValuesOfItsKind)
{
    const KindCase& c = GetParam();
    auto root = JsonParser::parse(c.text);
    ASSERT_NE(root, nullptr) << c.text;
    EXPECT_EQ(root->kind(), c.kind);
    EXPECT_EQ(root->size(), c.size);
    EXPECT_EQ(root->text(), c.nodeText);
    EXPECT_EQ(root->intValue(), c.intValue);
    EXPECT_EQ(root->floatValue(), c.floatValue);
    EXPECT_FALSE(root->hasName());
    EXPECT_EQ(root->next(), nullptr);
    // A container without children has no first child, just like a scalar, so the kind is what
    // tells them apart.
    EXPECT_EQ(root->child() == nullptr, c.size == 0);
}

// True gives 1 as an int but 0 as a float, and the string 12abc gives 0 for both: strings are not
// read as numbers.
INSTANTIATE_TEST_SUITE_P(EachKind, JsonKindTest,
                         testing::Values(KindCase{"False", "false", Kind::False, 0, "", 0, 0.0f},
                                         KindCase{"True", "true", Kind::True, 0, "", 1, 0.0f},
                                         KindCase{"Null", "null", Kind::Null, 0, "", 0, 0.0f},
                                         KindCase{"Number", "3", Kind::Number, 0, "3", 3, 3.0f},
                                         KindCase{"String", "\"12abc\"", Kind::String, 0, "12abc", 0, 0.0f},
                                         KindCase{"EmptyString", "\"\"", Kind::String, 0, "", 0, 0.0f},
                                         KindCase{"Array", "[1, \"a\", null]", Kind::Array, 3, "", 0, 0.0f},
                                         KindCase{"EmptyArray", "[]", Kind::Array, 0, "", 0, 0.0f},
                                         KindCase{"Object", "{\"a\": 1, \"b\": [2]}", Kind::Object, 2, "", 0, 0.0f},
                                         KindCase{"EmptyObject", "{}", Kind::Object, 0, "", 0, 0.0f},
                                         KindCase{"InWhiteSpace", " \t\r\n{ } \n", Kind::Object, 0, "", 0, 0.0f}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(JsonParserTest, KindsKeepTheirNumbering)
{
    // The numeric values are pinned, so inserting or reordering a kind breaks this test even if
    // the rest of the parser still agrees with itself.
    EXPECT_EQ(static_cast<int>(Kind::False), 0);
    EXPECT_EQ(static_cast<int>(Kind::True), 1);
    EXPECT_EQ(static_cast<int>(Kind::Null), 2);
    EXPECT_EQ(static_cast<int>(Kind::Number), 3);
    EXPECT_EQ(static_cast<int>(Kind::String), 4);
    EXPECT_EQ(static_cast<int>(Kind::Array), 5);
    EXPECT_EQ(static_cast<int>(Kind::Object), 6);
}

TEST(JsonParserTest, ChildrenAreLinkedInDocumentOrderWithNames)
{
    // The repeated key a is kept as a separate member instead of replacing the first, so the root
    // has four children.
    auto root = JsonParser::parse(R"({"z": 1, "a": [true, false], "m": {"": "empty key"}, "a": 4})");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->size(), 4);

    std::vector<std::string> names;
    for (const JsonNode* item = root->child(); item != nullptr; item = item->next()) {
        EXPECT_TRUE(item->hasName());
        names.push_back(item->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"z", "a", "m", "a"}));

    const JsonNode* array = root->getItemAt(1);
    ASSERT_NE(array, nullptr);
    ASSERT_EQ(array->size(), 2);
    EXPECT_EQ(array->child()->kind(), Kind::True);
    EXPECT_FALSE(array->child()->hasName());
    EXPECT_EQ(array->child()->next()->kind(), Kind::False);
    EXPECT_EQ(array->child()->next()->next(), nullptr);

    const JsonNode* inner = root->getItemAt(2)->child();
    ASSERT_NE(inner, nullptr);
    // An empty key is still a name. Only hasName() tells this member from an array element, as
    // name() is empty here.
    EXPECT_TRUE(inner->hasName());
    EXPECT_EQ(inner->name(), "");
    EXPECT_EQ(inner->text(), "empty key");
}

struct NumberCase {
    const char* label;
    std::string text;
    int intValue;
    // Kept as a double so that rounding to float and clamping to int can both be judged against
    // it.
    double doubleValue;
};

class JsonNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(JsonNumberTest, KeepsSourceTextAndDerivedValues)
{
    const NumberCase& c = GetParam();
    // Wrapping the number in an array also tests that it ends correctly at a bracket, not just at
    // the end of the text.
    auto root = JsonParser::parse("[" + c.text + "]");
    ASSERT_NE(root, nullptr) << c.text;
    const JsonNode* number = root->child();
    ASSERT_EQ(number->kind(), Kind::Number);
    EXPECT_EQ(number->text(), c.text);
    EXPECT_EQ(number->intValue(), c.intValue) << c.text;
    EXPECT_EQ(number->doubleValue(), c.doubleValue) << c.text;
    // Minus zero equals zero when compared, so the sign has to be checked separately.
    EXPECT_EQ(std::signbit(number->doubleValue()), std::signbit(c.doubleValue)) << c.text;
    EXPECT_EQ(number->floatValue(), static_cast<float>(c.doubleValue)) << c.text;
}

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// The int value drops the fraction towards zero, so -2.9 gives -2, and is held at the int limits:
// 2147483648 gives 2147483647. A number too small for a double, such as 1e-400, is accepted as
// zero with its sign kept, whereas one too large is rejected in the malformed list below.
INSTANTIATE_TEST_SUITE_P(
    Numbers, JsonNumberTest,
    testing::Values(NumberCase{"Zero", "0", 0, 0.0}, NumberCase{"MinusZero", "-0", 0, -0.0},
                    NumberCase{"Integer", "42", 42, 42.0}, NumberCase{"NegativeInteger", "-17", -17, -17.0},
                    NumberCase{"Fraction", "2.5", 2, 2.5}, NumberCase{"NegativeFraction", "-2.9", -2, -2.9},
                    NumberCase{"Tenth", "0.1", 0, 0.1}, NumberCase{"Exponent", "1.5e3", 1500, 1500.0},
                    NumberCase{"NegativeExponent", "1E-2", 0, 0.01},
                    NumberCase{"SignedExponent", "-1.25E+2", -125, -125.0},
                    NumberCase{"IntMax", "2147483647", kIntMax, 2147483647.0},
                    NumberCase{"AboveIntMax", "2147483648", kIntMax, 2147483648.0},
                    NumberCase{"IntMin", "-2147483648", kIntMin, -2147483648.0},
                    NumberCase{"BelowIntMin", "-2147483649", kIntMin, -2147483649.0},
                    NumberCase{"ElevenDigits", "11101110103", kIntMax, 11101110103.0},
                    NumberCase{"NegativeElevenDigits", "-11101110103", kIntMin, -11101110103.0},
                    NumberCase{"BeyondDoubleDigits", "12345678901234567890123", kIntMax, 1.2345678901234568e22},
                    NumberCase{"BeyondFloat", "1e39", kIntMax, 1e39}, NumberCase{"Underflow", "1e-400", 0, 0.0},
                    NumberCase{"NegativeUnderflow", "-0.0000000001e-400", 0, -0.0},
                    NumberCase{"SmallestSubnormal", "4.9e-324", 0, 4.9e-324}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(JsonParserTest, BigIdKeepsItsDigits)
{
    auto root = JsonParser::parse(R"({"m_quest_stage_id": 11101110103})");
    ASSERT_NE(root, nullptr);
    const JsonNode* id = root->getItem("m_quest_stage_id");
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->text(), "11101110103");
    // The source text is the exact route to an id that fits neither an int nor a float.
    EXPECT_EQ(std::stoll(id->text()), 11101110103LL);
    EXPECT_EQ(id->intValue(), kIntMax);
    EXPECT_EQ(id->doubleValue(), 11101110103.0);
    // A float cannot hold all eleven digits; the double can.
    EXPECT_EQ(id->floatValue(), 11101110103.0f);
    // Between 2^33 and 2^34 neighbouring floats are 1024 apart, so this odd number must be
    // rounded.
    EXPECT_NE(static_cast<double>(id->floatValue()), 11101110103.0);
}

TEST(JsonParserTest, FloatBeyondItsRangeIsInfinite)
{
    auto root = JsonParser::parse("[1e39, -1e39]");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getItemAt(0)->floatValue(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(root->getItemAt(1)->floatValue(), -std::numeric_limits<float>::infinity());
    // The double keeps the finite value, so only the narrowing to float makes it infinite.
    EXPECT_EQ(root->getItemAt(1)->doubleValue(), -1e39);
}

struct EscapeCase {
    const char* label;
    std::string json;
    std::string decoded;
};

class JsonEscapeTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(JsonEscapeTest, StringsAndNamesAreDecoded)
{
    const EscapeCase& c = GetParam();
    // The same escape is used as key and as value, so both go through decoding in one parse.
    auto root = JsonParser::parse("{\"" + c.json + "\": \"" + c.json + "\"}");
    ASSERT_NE(root, nullptr) << c.json;
    ASSERT_EQ(root->size(), 1);
    EXPECT_EQ(root->child()->name(), c.decoded);
    EXPECT_EQ(root->child()->text(), c.decoded);
}

// The surrogate pair D83D, DE00 combines as 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which takes
// four bytes in UTF-8. The Nul case passes its length of 3, since a string built from the bare
// literal would stop after x.
INSTANTIATE_TEST_SUITE_P(
    Escapes, JsonEscapeTest,
    testing::Values(EscapeCase{"AsciiCode", R"(\u0041)", "A"}, EscapeCase{"LowerHex", R"(\u00e9)", "\xC3\xA9"},
                    EscapeCase{"UpperHex", R"(\u00E9)", "\xC3\xA9"},
                    EscapeCase{"ThreeByteCode", R"(\u3042)", "\xE3\x81\x82"},
                    EscapeCase{"SurrogatePair", R"(\uD83D\uDE00)", "\xF0\x9F\x98\x80"},
                    EscapeCase{"SurrogatePairLowerHex", R"(\ud83d\ude00)", "\xF0\x9F\x98\x80"},
                    EscapeCase{"QuoteBackslashSlash", R"(a\"b\\c\/d)", "a\"b\\c/d"},
                    EscapeCase{"ControlLetters", R"(\b\f\n\r\t)", "\b\f\n\r\t"},
                    EscapeCase{"Nul", R"(x\u0000y)", std::string("x\0y", 3)},
                    EscapeCase{"PlainUtf8", "caf\xC3\xA9 \xE3\x81\x82", "caf\xC3\xA9 \xE3\x81\x82"}),
    [](const auto& info) { return std::string(info.param.label); });

struct MalformedCase {
    // Returned directly as the test's name, so it is limited to letters and digits and must not
    // repeat.
    std::string name;
    std::string text;
};

class JsonMalformedTest : public testing::TestWithParam<MalformedCase> {};

TEST_P(JsonMalformedTest, GivesNoTreeAndOneWarning)
{
    const MalformedCase& c = GetParam();
    // Has to exist before the parse, or the warning would not be captured.
    WarningLog log;
    EXPECT_EQ(JsonParser::parse(c.text), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test of the prefix.
    EXPECT_EQ(log.lines()[0].rfind("JsonParser: JSON text rejected at byte ", 0), 0u) << log.lines()[0];
}

// Texts holding a zero byte pass their length of 7; otherwise they would be cut short and the
// first would become the valid text [1]. The largest double is about 1.797e308, so 1.8e308 is just
// beyond it, and 400 nines reach the same limit without an exponent.
INSTANTIATE_TEST_SUITE_P(
    Malformed, JsonMalformedTest,
    testing::Values(
        MalformedCase{"Empty", ""}, MalformedCase{"Blank", " \n\t "}, MalformedCase{"OpenObject", "{"},
        MalformedCase{"TruncatedArray", "[1, 2"}, MalformedCase{"TruncatedMember", R"({"a":)"},
        MalformedCase{"TruncatedString", R"(["abc)"}, MalformedCase{"TruncatedTrue", "tru"},
        MalformedCase{"TruncatedEscape", R"(["\u00)"}, MalformedCase{"MissingValue", R"({"a":})"},
        MalformedCase{"MissingColon", R"({"a" 1})"}, MalformedCase{"MissingComma", "[1 2]"},
        MalformedCase{"TrailingComma", "[1,]"}, MalformedCase{"TrailingCommaObject", R"({"a":1,})"},
        MalformedCase{"TrailingGarbage", "[1] x"}, MalformedCase{"SecondRoot", "{} {}"},
        MalformedCase{"ExtraClose", "[1]]"}, MalformedCase{"EmbeddedNul", std::string("[1]\0[2]", 7)},
        MalformedCase{"NulInString", std::string("[\"a\0b\"]", 7)}, MalformedCase{"UnquotedKey", "{a:1}"},
        MalformedCase{"SingleQuotes", "['a']"}, MalformedCase{"Comment", "// note\n1"},
        MalformedCase{"RawControlChar", "[\"a\tb\"]"}, MalformedCase{"BadEscape", R"(["\x41"])"},
        MalformedCase{"BadHexDigit", R"(["\u12G4"])"}, MalformedCase{"ShortUnicodeEscape", R"(["\u12"])"},
        MalformedCase{"LoneHighSurrogate", R"(["\uD83D"])"}, MalformedCase{"HighSurrogateThenLetter", R"(["\uD83Dx"])"},
        MalformedCase{"HighSurrogateThenNonLow", R"(["\uD83D\u0041"])"},
        MalformedCase{"LoneLowSurrogate", R"(["\uDE00"])"}, MalformedCase{"LoneLowSurrogateInName", R"({"\uDC00":1})"},
        MalformedCase{"RawSurrogateBytes", "[\"\xED\xA0\x80\"]"}, MalformedCase{"InvalidUtf8", "[\"\xC3\x28\"]"},
        MalformedCase{"TruncatedUtf8", "[\"\xE3\x81\"]"}, MalformedCase{"LeadingZero", "[01]"},
        MalformedCase{"BareMinus", "[-]"}, MalformedCase{"PlusSign", "[+1]"}, MalformedCase{"MissingFraction", "[1.]"},
        MalformedCase{"MissingExponent", "[1e]"}, MalformedCase{"LeadingDot", "[.5]"}, MalformedCase{"NaN", "[NaN]"},
        MalformedCase{"Infinity", "[Infinity]"}, MalformedCase{"HugeExponent", "[1e400]"},
        MalformedCase{"HugeNegative", "[-1e400]"}, MalformedCase{"JustAboveDoubleMax", "[1.8e308]"},
        MalformedCase{"ManyDigitsAboveDoubleMax", "[" + std::string(400, '9') + "]"}),
    [](const testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

// A depth of 3 gives [[[]]], with nothing in the innermost array.
std::string nestedArrays(int depth)
{
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

// A depth of 2 gives {"a":{"a":1}}. The number inside is one step further down but adds no level,
// which is why a text of exactly the maximum depth is accepted.
std::string nestedObjects(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += "{\"a\":";
    }
    text += "1";
    text += std::string(static_cast<size_t>(depth), '}');
    return text;
}

TEST(JsonParserTest, NestingUpToTheLimitIsAccepted)
{
    auto arrays = JsonParser::parse(nestedArrays(JsonParser::kMaxDepth));
    ASSERT_NE(arrays, nullptr);
    int depth = 0;
    // Each array holds one array and the innermost none, so following first children counts the
    // levels.
    for (const JsonNode* node = arrays.get(); node != nullptr; node = node->child()) {
        ++depth;
    }
    EXPECT_EQ(depth, JsonParser::kMaxDepth);

    auto objects = JsonParser::parse(nestedObjects(JsonParser::kMaxDepth));
    ASSERT_NE(objects, nullptr);
}

TEST(JsonParserTest, NestingBeyondTheLimitIsRejected)
{
    // One level too many tests the boundary. The depths of 100000 show that the parser gives up at
    // the limit instead of going down as far as the text asks. The last text never closes its
    // brackets, yet must be reported as too deep and not as cut short, so the limit is checked on
    // the way in.
    for (const std::string& text : {nestedArrays(JsonParser::kMaxDepth + 1), nestedObjects(JsonParser::kMaxDepth + 1),
                                    nestedArrays(100000), nestedObjects(100000), std::string(100000, '[')}) {
        // Created inside the loop so that the count of one applies to a single text.
        WarningLog log;
        EXPECT_EQ(JsonParser::parse(text), nullptr);
        ASSERT_EQ(log.lines().size(), 1u);
        // The limit is spelt out in the message checked here, so changing JsonParser::kMaxDepth
        // means changing this text as well.
        EXPECT_NE(log.lines()[0].find("nesting deeper than 512 levels"), std::string::npos) << log.lines()[0];
    }
}

TEST(JsonParserTest, LongArrayIsBuiltAndFreed)
{
    // All the values are siblings in one chain. Releasing them happens when root goes out of
    // scope, and must not need a nested call per sibling.
    constexpr int kCount = 200000;
    std::string text = "[";
    for (int i = 0; i < kCount; ++i) {
        // No comma goes before the first value, as an empty element would be rejected.
        text += (i == 0 ? "" : ",") + std::to_string(i);
    }
    text += "]";
    auto root = JsonParser::parse(text);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->size(), kCount);
    int count = 0;
    const JsonNode* last = nullptr;
    for (const JsonNode* item = root->child(); item != nullptr; item = item->next()) {
        last = item;
        ++count;
    }
    EXPECT_EQ(count, kCount);
    ASSERT_NE(last, nullptr);
    // The numbers run from 0, so the last of 200000 is 199999. Together with the count this shows
    // that the chain was neither cut nor extended.
    EXPECT_EQ(last->intValue(), kCount - 1);
}

} // namespace

namespace {

// Which \u escapes pair is decided on the escapes themselves: an escaped backslash before "u"
// makes plain letters, not an escape.
struct SurrogateCase {
    const char* label;
    std::string text;
    bool accepted;
};

class JsonSurrogateTest : public testing::TestWithParam<SurrogateCase> {};

TEST_P(JsonSurrogateTest, LowSurrogatesNeedAHighOneJustBefore)
{
    const SurrogateCase& c = GetParam();
    WarningLog log;
    EXPECT_EQ(JsonParser::parse(c.text) != nullptr, c.accepted) << c.text;
    // Accepted texts must stay silent, so a warning beside a valid tree also fails.
    EXPECT_EQ(log.lines().size(), c.accepted ? 0u : 1u);
}

// Two backslashes form one escaped backslash, leaving uDC00 as plain letters; with three, the
// third starts a real escape that has no high half before it. A finished pair cannot lend its high
// half to another low one, and a pair cannot reach across two strings or over another escape.
INSTANTIATE_TEST_SUITE_P(Pairs, JsonSurrogateTest,
                         testing::Values(SurrogateCase{"EscapedBackslashThenLetters", R"(["\\uDC00"])", true},
                                         SurrogateCase{"EscapedBackslashThenLowEscape", R"(["\\\uDC00"])", false},
                                         SurrogateCase{"PairThenLetters", R"(["\uD83D\uDE00\\uDC00"])", true},
                                         SurrogateCase{"PairThenLowEscape", R"(["\uD83D\uDE00\uDE00"])", false},
                                         SurrogateCase{"HighThenLowInTheNextString", R"(["\uD83D", "\uDE00"])", false},
                                         SurrogateCase{"LowAfterOtherEscape", R"(["\n\uDE00"])", false}),
                         [](const auto& info) { return std::string(info.param.label); });

// The node array is sized from the commas and brackets of the text; commas inside strings make
// that bound far too large, and the document must still come out whole (and small).
TEST(JsonParserTest, StringsFullOfCommasAndBracketsKeepEveryValue)
{
    // Fifty thousand commas inside one string, against only a handful that separate values.
    const std::string filler(50000, ',');
    const std::string text = R"({"a": ")" + filler + R"(", "b": [")" + std::string(20000, '[') + R"(", 3], "c": {}})";
    auto root = JsonParser::parse(text);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->size(), 3);
    EXPECT_EQ(root->getItem("a")->text(), filler);
    const JsonNode* b = root->getItem("b");
    ASSERT_EQ(b->size(), 2);
    // The brackets in the string remain text: they neither open arrays nor count towards the
    // nesting limit, which 20000 of them would exceed.
    EXPECT_EQ(b->getItemAt(0)->text().size(), 20000u);
    EXPECT_EQ(b->getItemAt(1)->intValue(), 3);
    EXPECT_EQ(root->getItem("c")->kind(), Kind::Object);
    // The last member ends the chain, so unused room in the node array must not show up as further
    // siblings.
    EXPECT_EQ(root->getItem("c")->next(), nullptr);
}

// The text is looked at in blocks, and a byte that is not ASCII or a backslash is looked at on its
// own, wherever it falls in its block; the commas and brackets around it must all be counted, since
// a text of single-digit values leaves no room to spare in the node array.
TEST(JsonParserTest, EveryValueIsCountedWhereverAnEscapeOrNonAsciiByteFalls)
{
    // Covers an escape, a two-byte character, an escaped backslash, a string mixing four-byte and
    // three-byte characters with a comma that separates nothing, and a surrogate pair inside a
    // nested array. The nested array also adds a bracket that has to be counted.
    const std::vector<std::string> specials = {"\"\\u00e9\"", "\"\xC3\xA9\"", "\"\\\\\"",
                                               "\"\xF0\x9F\x98\x80,\\n\xE3\x81\x82\"", "[\"\\uD83D\\uDE00\"]"};
    for (const std::string& special : specials) {
        // Each step puts two more bytes in front, so the special value starts at offsets 1, 3, 5
        // and so on up to 139.
        for (int before = 0; before < 70; ++before) {
            std::string text = "[";
            for (int i = 0; i < before; ++i) {
                text += "1,";
            }
            text += special;
            // Values after the special one show that counting carries on correctly past it.
            for (int i = 0; i < 70; ++i) {
                text += ",1";
            }
            text += "]";
            auto root = JsonParser::parse(text);
            ASSERT_NE(root, nullptr) << text;
            // The values before, the special one and the 70 after it: with before at 0 that makes
            // 71.
            EXPECT_EQ(root->size(), before + 71) << text;
            const JsonNode* item = root->getItemAt(before);
            ASSERT_NE(item, nullptr);
            // Only the last special starts with a bracket; the others are strings.
            EXPECT_EQ(item->kind(), special[0] == '[' ? Kind::Array : Kind::String) << text;
        }
    }
}

// The faults are found wherever they fall in a block of the text, and the text before them read.
TEST(JsonParserTest, AFaultIsFoundWhereverItFallsInABlock)
{
    // In order: a lead byte without its continuation, a surrogate written as raw bytes, and an
    // escape for a low surrogate on its own.
    for (const std::string fault : {"\xC3\x28", "\xED\xA0\x80", "\\uDC00"}) {
        for (int before = 0; before < 70; ++before) {
            // The filler is a plain ASCII letter, so the fault is the first thing in the text that
            // needs a closer look.
            const std::string text = "[\"" + std::string(static_cast<std::size_t>(before), 'a') + fault + "\"]";
            WarningLog log;
            EXPECT_EQ(JsonParser::parse(text), nullptr) << text;
            ASSERT_EQ(log.lines().size(), 1u);
            // The opening bracket and quote take two bytes, so with no filler the fault is at byte
            // 2. The colon closes the number: without it, byte 2 would also match a report of byte
            // 20.
            EXPECT_NE(log.lines()[0].find("at byte " + std::to_string(before + 2) + ":"), std::string::npos)
                << log.lines()[0];
        }
    }
}

// Children are found by index whether the siblings before them hold subtrees or not.
TEST(JsonParserTest, GetItemAtSkipsWholeSubtrees)
{
    auto root = JsonParser::parse(R"([[1, [2, 3]], {"a": {"b": [4]}}, 5, [], "six"])");
    ASSERT_NE(root, nullptr);
    // Indexes count siblings, not the nodes stored between them: position 1 of the first array is
    // [2, 3], and position 1 of that is 3.
    EXPECT_EQ(root->getItemAt(0)->getItemAt(1)->getItemAt(1)->intValue(), 3);
    EXPECT_EQ(root->getItemAt(1)->getItem("a")->getItem("b")->getItemAt(0)->intValue(), 4);
    // Two subtrees of different shape come before this value, and both have to be passed over
    // whole.
    EXPECT_EQ(root->getItemAt(2)->intValue(), 5);
    EXPECT_EQ(root->getItemAt(3)->size(), 0);
    // An empty array has no child, so the string after it must not be taken for its content.
    EXPECT_EQ(root->getItemAt(3)->child(), nullptr);
    EXPECT_EQ(root->getItemAt(4)->text(), "six");
    EXPECT_EQ(root->getItemAt(5), nullptr);
    // With scalars only there is no subtree to pass over; the results and the end of the range
    // must be the same as in the nested case.
    auto flat = JsonParser::parse(R"(["a", 1, null, true])");
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(flat->getItemAt(3)->kind(), Kind::True);
    EXPECT_EQ(flat->getItemAt(0)->text(), "a");
    EXPECT_EQ(flat->getItemAt(4), nullptr);
}

} // namespace
