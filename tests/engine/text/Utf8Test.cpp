/*
 * Checks UTF-8 decoding, counting and cutting against one table of byte strings. Each row runs
 * through both tests, so the three functions must agree on where characters lie, for malformed
 * input too. A byte that belongs to no valid sequence counts as one character of its own.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Utf8;

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

class Utf8DecodeTest : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8DecodeTest, CountsCodePointsAndEachBadByteOnce)
{
    const Utf8Case& c = GetParam();
    EXPECT_EQ(Utf8::decode(c.bytes), c.expected);
    EXPECT_EQ(Utf8::length(c.bytes), c.expected.size());
}

// Each piece between two starts is one character of decode(), and the pieces give back every byte.
TEST_P(Utf8DecodeTest, CutsBetweenTheCharactersItCounts)
{
    const Utf8Case& c = GetParam();
    const std::vector<std::size_t> starts = Utf8::characterStarts(c.bytes);
    // One entry more than there are characters, because the last one marks the end of the bytes;
    // the loop relies on it when it reads starts[i + 1].
    ASSERT_EQ(starts.size(), c.expected.size() + 1);
    std::string joined;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        const std::string piece = c.bytes.substr(starts[i], starts[i + 1] - starts[i]);
        EXPECT_EQ(Utf8::decode(piece), std::u32string(1, c.expected[i])) << i;
        joined += piece;
    }
    EXPECT_EQ(joined, c.bytes);
}

constexpr char32_t BAD = Utf8::REPLACEMENT;

// A broken sequence gives one BAD per byte, not one for the whole: the two bytes left of a cut
// kana give two, and an encoded surrogate gives three. The stray byte is written in octal because
// "\x80b" would take the b as a further hex digit.
INSTANTIATE_TEST_SUITE_P(Texts, Utf8DecodeTest,
                         ::testing::Values(Utf8Case{"Empty", "", U""}, Utf8Case{"Ascii", "Hit 3", U"Hit 3"},
                                           Utf8Case{"TwoByte", "caf\xC3\xA9", U"caf\u00E9"},
                                           Utf8Case{"ThreeByteKana", "\xE3\x81\x82\xE3\x81\x84", U"\u3042\u3044"},
                                           Utf8Case{"FourByte", "\xF0\x9F\x98\x80!", U"\U0001F600!"},
                                           Utf8Case{"StrayContinuation", "a\200b", {U'a', BAD, U'b'}},
                                           Utf8Case{"InvalidLead", "\xFF", {BAD}},
                                           Utf8Case{"TruncatedAtEnd", "x\xE3\x81", {U'x', BAD, BAD}},
                                           Utf8Case{"TruncatedBeforeAscii", "\xE3\x81z", {BAD, BAD, U'z'}},
                                           Utf8Case{"Overlong", "\xC0\xAF", {BAD, BAD}},
                                           Utf8Case{"Surrogate", "\xED\xA0\x80", {BAD, BAD, BAD}},
                                           Utf8Case{"AboveUnicode", "\xF4\x90\x80\x80", {BAD, BAD, BAD, BAD}}),
                         [](const ::testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

} // namespace
