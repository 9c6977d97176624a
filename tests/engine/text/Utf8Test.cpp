#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>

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

constexpr char32_t BAD = Utf8::REPLACEMENT;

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
