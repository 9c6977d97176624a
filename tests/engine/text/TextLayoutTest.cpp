/*
 * Checks the advances and letter boxes of a font-metrics class, then the layout built on it, which
 * breaks text into lines and gives each letter a box. Text is decoded to code points first, so
 * indices count characters, line feeds included. In these boxes y grows upwards: the first line
 * lies at the top of the content and later lines have smaller y. The wrap and alignment tests are
 * tables whose rows all go through layOut(), with one font size and line height.
 */
#include "engine/text/TextLayout.h"
#include "engine/text/SystemFontMetrics.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Rect;
using engine::Size;
using engine::SystemFontMetrics;
using engine::TextHAlignment;
using engine::TextLayout;
using engine::TextVAlignment;
using engine::Utf8;

// At 20 points: lowercase letters and digits 10 wide, spaces 5, uppercase 12.5, kana 20; lines 24.
constexpr float kSize = 20.0f;

struct AdvanceCase {
    char32_t character;
    float advance;
};

TEST(SystemFontMetricsTest, AdvanceFollowsTheCharacterClass)
{
    // The rows cover the edges between classes: a tab is as wide as four spaces while other
    // control characters take no room, and '?' is as wide as a letter although '.' and '!' are
    // narrow. The last row, a Cyrillic capital, gets 10 and not the 12.5 of a Latin one.
    const std::vector<AdvanceCase> cases = {
        {U' ', 5.0f},    {0x00A0, 5.0f},  {U'.', 5.0f},    {U'!', 5.0f},    {U'\t', 20.0f},  {U'\n', 0.0f},
        {0x01, 0.0f},    {U'0', 10.0f},   {U'9', 10.0f},   {U'a', 10.0f},   {U'z', 10.0f},   {U'?', 10.0f},
        {U'A', 12.5f},   {U'Z', 12.5f},   {0x00C9, 12.5f}, {0x00E9, 10.0f}, {0x3042, 20.0f}, {0x6F22, 20.0f},
        {0xFF21, 20.0f}, {0xAC00, 20.0f}, {0x2605, 20.0f}, {0x2192, 20.0f}, {0xFFFD, 10.0f}, {0x0416, 10.0f},
    };
    const SystemFontMetrics metrics(kSize);
    for (const AdvanceCase& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.character));
        EXPECT_FLOAT_EQ(metrics.getAdvance(c.character), c.advance);
    }
    EXPECT_FLOAT_EQ(metrics.getLineHeight(), 24.0f);
}

TEST(SystemFontMetricsTest, LetterBoxIsOneFontSizeTallCentredInTheLine)
{
    // The line here is 30 tall and its top is y = 0. A 20-point box leaves 10 over, 5 above and 5
    // below, so it runs from -25 to -5.
    const SystemFontMetrics metrics(kSize);
    Rect box;
    ASSERT_TRUE(metrics.getLetterBox(U'A', 30.0f, &box));
    EXPECT_EQ(box, Rect(0.0f, -25.0f, 12.5f, 20.0f));
    // Blank characters have no box, even when they advance the pen as a space does; callers must
    // test the result before they use the box.
    EXPECT_FALSE(metrics.getLetterBox(U' ', 30.0f, &box));
    EXPECT_FALSE(metrics.getLetterBox(0x3000, 30.0f, &box));
    EXPECT_FALSE(metrics.getLetterBox(U'\n', 30.0f, &box));
}

// The defaults lay text out from the top left with no fixed box. A wrapWidth of 0 turns wrapping
// off, so only line feeds break lines.
TextLayout layOut(const std::string& text, float wrapWidth, Size dimensions = Size::ZERO,
                  TextHAlignment h = TextHAlignment::LEFT, TextVAlignment v = TextVAlignment::TOP)
{
    TextLayout layout;
    TextLayout::Settings settings;
    settings.wrapWidth = wrapWidth;
    // Must agree with what the metrics give for kSize, 1.2 x 20, since the expected heights and y
    // values are counted in lines of 24.
    settings.lineHeight = 24.0f;
    settings.dimensions = dimensions;
    settings.hAlignment = h;
    settings.vAlignment = v;
    layout.compute(Utf8::decode(text), SystemFontMetrics(kSize), settings);
    return layout;
}

struct WrapCase {
    // Becomes part of the gtest name, so it must be unique in the table and hold no spaces or
    // punctuation.
    const char* name;
    std::string text;
    float wrapWidth;
    std::vector<float> lineWidths;
    // The line of each character.
    std::vector<std::size_t> lines;
};

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, BreaksIntoTheExpectedLines)
{
    const WrapCase& c = GetParam();
    const TextLayout layout = layOut(c.text, c.wrapWidth);
    // Stops here on a mismatch, because the loop asks for the width of each expected line.
    ASSERT_EQ(layout.getLineCount(), c.lineWidths.size());
    float widest = 0.0f;
    for (std::size_t k = 0; k < c.lineWidths.size(); ++k) {
        EXPECT_FLOAT_EQ(layout.getLineWidth(k), c.lineWidths[k]) << "line " << k;
        widest = std::max(widest, c.lineWidths[k]);
    }
    // Guards the table itself: a row needs one line index per code point, not per byte, and each
    // kana takes three bytes.
    ASSERT_EQ(c.lines.size(), Utf8::length(c.text));
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        EXPECT_EQ(layout.getLineOf(i), c.lines[i]) << "character " << i;
    }
    // Empty lines count towards the height: "abc\n" measures 30 x 48, while the empty text has no
    // line and measures 0 x 0.
    EXPECT_EQ(layout.getContentSize(), Size(widest, 24.0f * static_cast<float>(c.lineWidths.size())));
}

// "aa bb cc" at 50 shows the rule: "aa bb" is 20 + 5 + 20 = 45, and "cc" would bring it to 70, so
// it moves down. The space before it stays on the first line as character 5 but adds nothing to
// the width. A line feed likewise belongs to the line it ends.
INSTANTIATE_TEST_SUITE_P(
    Texts, WrapTest,
    ::testing::Values(
        WrapCase{"EmptyTextHasNoLine", "", 0.0f, {}, {}}, WrapCase{"OneLine", "abc", 0.0f, {30.0f}, {0, 0, 0}},
        WrapCase{"LineFeeds", "ab\ncd", 0.0f, {20.0f, 20.0f}, {0, 0, 0, 1, 1}},
        WrapCase{"TrailingLineFeedOpensALine", "abc\n", 0.0f, {30.0f, 0.0f}, {0, 0, 0, 0}},
        WrapCase{"NoWrapWithoutWidth", "aa bb cc", 0.0f, {70.0f}, {0, 0, 0, 0, 0, 0, 0, 0}},
        WrapCase{"WrapsBeforeTheWordThatCrosses", "aa bb cc", 50.0f, {45.0f, 20.0f}, {0, 0, 0, 0, 0, 0, 1, 1}},
        WrapCase{"ExactFitStays", "aa bb", 45.0f, {45.0f}, {0, 0, 0, 0, 0}},
        WrapCase{"SpacesStayOnTheLineTheyFollow", "aa   bb", 40.0f, {20.0f, 20.0f}, {0, 0, 0, 0, 0, 1, 1}},
        WrapCase{"TrailingSpacesDoNotCount", "ab   ", 0.0f, {20.0f}, {0, 0, 0, 0, 0}},
        WrapCase{"LeadingSpacesCount", "  ab", 0.0f, {30.0f}, {0, 0, 0, 0}},
        WrapCase{"LongWordBrokenByCharacter", "abcdefgh", 35.0f, {30.0f, 30.0f, 20.0f}, {0, 0, 0, 1, 1, 1, 2, 2}},
        WrapCase{"LongWordAfterAShortOne", "ab cdefgh", 35.0f, {20.0f, 30.0f, 30.0f}, {0, 0, 0, 1, 1, 1, 2, 2, 2}},
        WrapCase{"AtLeastOneCharacterPerLine", "AB", 5.0f, {12.5f, 12.5f}, {0, 1}},
        WrapCase{"KanaBreakAnywhere", "\u3042\u3044\u3046\u3048", 50.0f, {40.0f, 40.0f}, {0, 0, 1, 1}},
        WrapCase{"LatinThenKana", "ab \u3042\u3044", 45.0f, {45.0f, 20.0f}, {0, 0, 0, 0, 1}},
        WrapCase{"KanaThenLatinWord", "\u3042abcd", 50.0f, {20.0f, 40.0f}, {0, 1, 1, 1, 1}},
        WrapCase{"HardBreakThenWrap", "aaaa\nbb cc", 45.0f, {40.0f, 25.0f + 20.0f}, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1}}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

// "ab" (20 wide) over "abcd" (40 wide), 48 tall, inside a 100 x 100 box; the letters' boxes are
// 20 tall, centred in their 24-point lines.
struct AlignCase {
    const char* name;
    TextHAlignment h;
    TextVAlignment v;
    Rect firstLetter;
    // The third letter drawn is character 3, since the line feed holds index 2.
    Rect thirdLetter;
};

class AlignTest : public ::testing::TestWithParam<AlignCase> {};

TEST_P(AlignTest, PlacesLinesAcrossAndTheBlockWithinTheBox)
{
    const AlignCase& c = GetParam();
    const TextLayout layout = layOut("ab\nabcd", 0.0f, Size(100.0f, 100.0f), c.h, c.v);
    EXPECT_EQ(layout.getContentSize(), Size(100.0f, 100.0f));
    Rect box;
    ASSERT_TRUE(layout.getLetterBox(0, &box));
    EXPECT_EQ(box, c.firstLetter);
    ASSERT_FALSE(layout.getLetterBox(2, &box)) << "a line feed has no letter";
    ASSERT_TRUE(layout.getLetterBox(3, &box));
    EXPECT_EQ(box, c.thirdLetter);
}

// For CenterCenter, 100 - 48 leaves 52, so the block's top is at 100 - 26 = 74. A letter's box
// starts 22 below the top of its line (2 of margin and 20 of height), which gives 52, and 28 one
// line lower. Across, the lines start at (100 - 20) / 2 = 40 and (100 - 40) / 2 = 30.
INSTANTIATE_TEST_SUITE_P(
    Alignments, AlignTest,
    ::testing::Values(
        AlignCase{"LeftTop", TextHAlignment::LEFT, TextVAlignment::TOP, {0, 78, 10, 20}, {0, 54, 10, 20}},
        AlignCase{"CenterCenter", TextHAlignment::CENTER, TextVAlignment::CENTER, {40, 52, 10, 20}, {30, 28, 10, 20}},
        AlignCase{"RightBottom", TextHAlignment::RIGHT, TextVAlignment::BOTTOM, {80, 26, 10, 20}, {60, 2, 10, 20}},
        AlignCase{"CenterTop", TextHAlignment::CENTER, TextVAlignment::TOP, {40, 78, 10, 20}, {30, 54, 10, 20}}),
    [](const ::testing::TestParamInfo<AlignCase>& info) { return std::string(info.param.name); });

TEST(TextLayoutTest, WithoutDimensionsLinesAlignAcrossTheWidestLine)
{
    // "ab" is centred in the 40 of "abcd" and starts at 10, so its second letter is at 20.
    const TextLayout layout = layOut("ab\nabcd", 0.0f, Size::ZERO, TextHAlignment::CENTER, TextVAlignment::CENTER);
    EXPECT_EQ(layout.getContentSize(), Size(40.0f, 48.0f));
    Rect box;
    ASSERT_TRUE(layout.getLetterBox(1, &box));
    EXPECT_EQ(box, Rect(20.0f, 26.0f, 10.0f, 20.0f));
}

TEST(TextLayoutTest, ABoxTooShortLetsTheBlockOverflowBelow)
{
    const TextLayout layout = layOut("a\nb\nc", 0.0f, Size(50.0f, 24.0f));
    EXPECT_EQ(layout.getContentSize(), Size(50.0f, 24.0f));
    Rect box;
    ASSERT_TRUE(layout.getLetterBox(4, &box));
    // The third line's top is two lines below the box's top, 24 - 48 = -24, and its letter starts
    // 22 lower, at -46.
    EXPECT_FLOAT_EQ(box.origin.y, 24.0f - 48.0f - 22.0f);
}

TEST(TextLayoutTest, WrappedLinesAreCentredOnTheirOwnWidth)
{
    // A height of 0 leaves that side to the text, two lines or 48, while the width stays fixed at
    // 50. The lines are 45 and 20 wide, so they start at 2.5 and 15.
    const TextLayout layout = layOut("aa bb cc", 50.0f, Size(50.0f, 0.0f), TextHAlignment::CENTER);
    EXPECT_EQ(layout.getContentSize(), Size(50.0f, 48.0f));
    Rect box;
    ASSERT_TRUE(layout.getLetterBox(0, &box));
    EXPECT_FLOAT_EQ(box.origin.x, 2.5f);
    ASSERT_TRUE(layout.getLetterBox(6, &box));
    EXPECT_FLOAT_EQ(box.origin.x, 15.0f);
    EXPECT_FLOAT_EQ(box.origin.y, 2.0f);
}

} // namespace
