/*
 * Checks Base64 encoding and decoding against known pairs, round trips, white space and malformed
 * text. Three parameterized suites feed tables of cases to one test body each, and plain tests
 * cover the byte table and the null pointer. Decoding returns an optional, so an empty result and
 * a failure are different outcomes, and the tests check has_value before they read the bytes. For
 * malformed text the warnings are counted as well, by a log sink that is swapped in for the length
 * of the test.
 */
#include "engine/base/Base64.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Base64;

namespace {

// Counts the warnings logged while it lives.
class WarningCounter {
public:
    // The sink captures this, so the counter must stay at its address until the destructor has put
    // the previous sink back. Meanwhile messages go to this sink instead of the previous one.
    // Levels above Warning count too, but only under the tag "Base64".
    WarningCounter()
    {
        _previous = engine::Log::setSink([this](engine::LogLevel level, std::string_view tag, std::string_view) {
            if (level >= engine::LogLevel::Warning && tag == "Base64") {
                ++_count;
            }
        });
    }
    ~WarningCounter() { engine::Log::setSink(_previous); }

    int count() const { return _count; }

private:
    engine::LogSink _previous;
    int _count = 0;
};

// Converts to unsigned char, so that bytes above 127, such as 0xFB, compare equal to decoded
// output even where char is signed.
std::vector<unsigned char> bytesOf(std::string_view text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

// The label becomes part of the test name, so it may hold only letters, digits and underscores and
// must be unique in its suite. The texts are std::string because a case may contain NUL bytes.
struct VectorCase {
    const char* label;
    std::string plain;
    std::string encoded;
};

class Base64VectorTest : public testing::TestWithParam<VectorCase> {};

// Both encode overloads must agree. For the bytes FB FF the bits split into 111110, 111111 and
// 1111 padded to 111100, that is 62, 63 and 60, which gives "+/8" and one pad.
TEST_P(Base64VectorTest, EncodesAndDecodes)
{
    const VectorCase& c = GetParam();
    EXPECT_EQ(Base64::encode(c.plain), c.encoded);
    EXPECT_EQ(Base64::encode(reinterpret_cast<const unsigned char*>(c.plain.data()), c.plain.size()), c.encoded);
    std::optional<std::vector<unsigned char>> decoded = Base64::decode(c.encoded);
    ASSERT_TRUE(decoded.has_value()) << c.encoded;
    EXPECT_EQ(*decoded, bytesOf(c.plain));
}

// The test vectors of RFC 4648, section 10, and the two characters beyond the letters and digits.
INSTANTIATE_TEST_SUITE_P(Rfc4648, Base64VectorTest,
                         testing::Values(VectorCase{"Empty", "", ""}, VectorCase{"f", "f", "Zg=="},
                                         VectorCase{"fo", "fo", "Zm8="}, VectorCase{"foo", "foo", "Zm9v"},
                                         VectorCase{"foob", "foob", "Zm9vYg=="},
                                         VectorCase{"fooba", "fooba", "Zm9vYmE="},
                                         VectorCase{"foobar", "foobar", "Zm9vYmFy"},
                                         VectorCase{"PlusAndSlash", "\xFB\xFF", "+/8="},
                                         VectorCase{"Zeros", std::string("\0\0\0", 3), "AAAA"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(Base64Test, EveryByteValueRoundTrips)
{
    std::vector<unsigned char> all;
    // The counter is an int because an unsigned char would wrap to 0 after 255 and the loop would
    // not end.
    for (int value = 0; value < 256; ++value) {
        all.push_back(static_cast<unsigned char>(value));
    }
    // Every length up to the full table, so each of the three tail lengths meets every byte.
    for (size_t length = 0; length <= all.size(); ++length) {
        std::string encoded = Base64::encode(all.data(), length);
        // Integer division rounds up to whole groups of three bytes, each giving four characters:
        // length 4 gives 6 / 3 * 4 = 8, and length 0 gives 0.
        EXPECT_EQ(encoded.size(), (length + 2) / 3 * 4);
        std::optional<std::vector<unsigned char>> decoded = Base64::decode(encoded);
        ASSERT_TRUE(decoded.has_value()) << length;
        EXPECT_EQ(*decoded, std::vector<unsigned char>(all.begin(), all.begin() + static_cast<long>(length)));
    }
}

// A null pointer gives an empty text even with a length of 5, so the length alone must not lead to
// a read.
TEST(Base64Test, NullPointerEncodesToNothing)
{
    EXPECT_EQ(Base64::encode(nullptr, 5), "");
}

struct SpaceCase {
    const char* label;
    std::string encoded;
    std::string plain;
};

class Base64SpaceTest : public testing::TestWithParam<SpaceCase> {};

// White space may stand anywhere, even between pads: "Zm 9v\tYg = =" reads as "Zm9vYg==". Text of
// white space alone decodes to an empty vector, not to a failure.
TEST_P(Base64SpaceTest, AsciiWhiteSpaceIsSkipped)
{
    const SpaceCase& c = GetParam();
    std::optional<std::vector<unsigned char>> decoded = Base64::decode(c.encoded);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, bytesOf(c.plain));
}

INSTANTIATE_TEST_SUITE_P(WhiteSpace, Base64SpaceTest,
                         testing::Values(SpaceCase{"TrailingLf", "Zm9vYmFy\n", "foobar"},
                                         SpaceCase{"TrailingCrLf", "Zm9vYmFy\r\n", "foobar"},
                                         SpaceCase{"LineBreaks", " Zm9v\nYmE=\n", "fooba"},
                                         SpaceCase{"InsideGroupsAndPadding", "Zm 9v\tYg = =", "foob"},
                                         SpaceCase{"VerticalTabAndFormFeed", "\v\fZg==\f\v", "f"},
                                         SpaceCase{"OnlyWhiteSpace", " \n", ""}),
                         [](const auto& info) { return std::string(info.param.label); });

struct BadCase {
    std::string name;
    std::string encoded;
};

class Base64BadTest : public testing::TestWithParam<BadCase> {};

// Exactly one warning is expected even if several characters are wrong, as in "-_8=", which has
// two from the other alphabet.
TEST_P(Base64BadTest, DecodesToNothingWithOneWarning)
{
    const BadCase& c = GetParam();
    WarningCounter warnings;
    EXPECT_FALSE(Base64::decode(c.encoded).has_value());
    EXPECT_EQ(warnings.count(), 1);
}

// The last two cases have valid characters and padding but leave set bits that no byte uses. In
// "Zm9=" the 9 is 61, binary 111101, whose low two bits should be zero as in "Zm8="; in "Zh==" the
// h is 33, binary 100001, with four spare bits. The NUL case passes its length of 9, or the string
// would end at the NUL.
INSTANTIATE_TEST_SUITE_P(Bad, Base64BadTest,
                         testing::Values(BadCase{"BadChar", "Zm9v!mFy"}, BadCase{"UrlSafeMinus", "-_8="},
                                         BadCase{"UrlSafeUnderscore", "__8="}, BadCase{"NonAscii", "Zm9v\xC3\xA9mFy"},
                                         BadCase{"NulByte", std::string("Zm9v\0YmFy", 9)}, BadCase{"OneChar", "Z"},
                                         BadCase{"ThreeChars", "Zm9"}, BadCase{"FiveChars", "Zm9vY"},
                                         BadCase{"MissingPadding", "Zg"}, BadCase{"ShortPadding", "Zg="},
                                         BadCase{"ThreePads", "Z==="}, BadCase{"OnlyPadding", "===="},
                                         BadCase{"PadAfterFullGroup", "Zm9v="}, BadCase{"DataInsidePadding", "Zg=a"},
                                         BadCase{"DataAfterPadding", "Zg==Zg=="},
                                         BadCase{"LetterAfterPadding", "Zm8=x"}, BadCase{"NonZeroBitsOnePad", "Zm9="},
                                         BadCase{"NonZeroBitsTwoPads", "Zh=="}),
                         [](const testing::TestParamInfo<BadCase>& info) { return info.param.name; });

} // namespace
