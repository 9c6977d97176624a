/*
 * Tests the reader of text-format .fnt files and the font atlas made from its result. Work happens
 * in two stages: create() parses the file into metrics, characters, kerning pairs and page file
 * names, and createFontAtlas() then loads the page images. The tests follow that split, since a
 * fault in the text stops the first stage and a missing image stops the second. A failure at
 * either stage gives null and one log line.
 */
#include "engine/text/BMFontConfiguration.h"

#include "TextFixture.h"
#include "engine/text/FontAtlas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::BMFontConfiguration;
using engine::FontAtlas;

class BMFontConfigurationTest : public text::TextTest {};

TEST_F(BMFontConfigurationTest, ReadsTheFixtureFont)
{
    BMFontConfiguration* config = BMFontConfiguration::create("text/test.fnt");
    ASSERT_NE(config, nullptr);
    // The relative name passed in comes back as the full path under the test data folder, and so
    // does the page's name.
    EXPECT_EQ(config->getFilePath(), std::string(DH_TEST_DATA_DIR) + "/text/test.fnt");
    EXPECT_EQ(config->getFontSize(), 20);
    EXPECT_EQ(config->getLineHeight(), 24);
    EXPECT_EQ(config->getBase(), 19);
    EXPECT_EQ(config->getCharacterCount(), 7u);
    ASSERT_EQ(config->getPageFiles().size(), 1u);
    EXPECT_EQ(config->getPageFiles().at(0), std::string(DH_TEST_DATA_DIR) + "/text/test.png");

    const engine::BMFontChar* a = config->getCharacter(U'A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->x, 0);
    EXPECT_EQ(a->width, 12);
    EXPECT_EQ(a->height, 16);
    EXPECT_EQ(a->xOffset, 1);
    EXPECT_EQ(a->yOffset, 3);
    EXPECT_EQ(a->xAdvance, 13);
    const engine::BMFontChar* kana = config->getCharacter(0x3042);
    ASSERT_NE(kana, nullptr);
    EXPECT_EQ(kana->x, 48);
    EXPECT_EQ(config->getCharacter(U'z'), nullptr);
    // Kerning depends on the order of the pair: "AV" moves closer by 2, while "VA" has no entry
    // and gives 0.
    EXPECT_EQ(config->getKerning(U'A', U'V'), -2);
    EXPECT_EQ(config->getKerning(U'V', U'A'), 0);
    EXPECT_EQ(logCount(), 0u);
}

TEST_F(BMFontConfigurationTest, AtlasHoldsThePageTextures)
{
    BMFontConfiguration* config = BMFontConfiguration::create("text/test.fnt");
    ASSERT_NE(config, nullptr);
    FontAtlas* atlas = config->createFontAtlas();
    ASSERT_NE(atlas, nullptr);
    // The caller owns the reference that createFontAtlas() returns, hence the count of 1 and the
    // release() at the end.
    EXPECT_EQ(atlas->getReferenceCount(), 1u);
    ASSERT_NE(atlas->getTexture(0), nullptr);
    EXPECT_EQ(atlas->getTexture(0)->getPixelsWide(), 64);
    EXPECT_EQ(atlas->getTexture(0)->getPixelsHigh(), 32);
    EXPECT_EQ(atlas->getTexture(1), nullptr);
    atlas->release();
}

TEST_F(BMFontConfigurationTest, PagesAreFoundBesideTheFontFileAndQuotesAreOptional)
{
    // The page sits in the same subfolder as the font file but is named without a folder, so it is
    // found only if the font's own folder is used. Its name has a space, which the quotes must
    // hold together.
    engine::FileUtils::getInstance()->createDirectory(_dir.file("fonts"));
    putPage("fonts/sub page.png");
    put("fonts/two.fnt", "common lineHeight=10\r\npage id=3 file=\"sub page.png\"\r\n"
                         "char id=97 width=4 height=5 xadvance=6 page=3\r\n");
    BMFontConfiguration* config = BMFontConfiguration::create(_dir.file("fonts/two.fnt"));
    ASSERT_NE(config, nullptr);
    // Pages are keyed by the id the file gives them, so this one is found at 3 although it is the
    // first.
    EXPECT_EQ(config->getPageFiles().at(3), _dir.file("fonts/sub page.png"));
    // The font size belongs to the info line, which this file leaves out.
    EXPECT_EQ(config->getFontSize(), 0);
    FontAtlas* atlas = config->createFontAtlas();
    ASSERT_NE(atlas, nullptr);
    EXPECT_NE(atlas->getTexture(3), nullptr);
    atlas->release();
}

struct RefusedCase {
    const char* name;
    std::string contents;
    const char* reason;
};

TEST_F(BMFontConfigurationTest, RefusesBadFilesWithOneLogLine)
{
    const std::string good = "common lineHeight=24\npage id=0 file=\"test.png\"\n";
    // The binary row passes the length 8 because a plain C string would end at the first zero
    // byte. The id 1114112 is 0x110000, one past the last Unicode code point.
    const std::vector<RefusedCase> cases = {
        {"empty", "", "empty file"},
        {"binary", std::string("BMF\x03\x01\x00\x00\x00", 8), "binary"},
        {"xml", "  <?xml version=\"1.0\"?><font/>", "XML"},
        {"no common", "page id=0 file=\"test.png\"\n", "no common line"},
        {"zero line height", "common lineHeight=0\npage id=0 file=\"a.png\"\n", "lineHeight"},
        {"no page", "common lineHeight=24\nchar id=65 width=1 height=1\n", "no page"},
        {"page without file", "common lineHeight=24\npage id=0\n", "page needs"},
        {"page twice", good + "page id=0 file=\"b.png\"\n", "declared twice"},
        {"bad number", good + "char id=65 x=1a\n", "line 3: bad number"},
        {"unclosed quote", "common lineHeight=24\npage id=0 file=\"test.png\n", "line 2: unclosed quote"},
        {"char without id", good + "char x=1\n", "code point"},
        {"char above unicode", good + "char id=1114112\n", "code point"},
        {"negative size", good + "char id=65 width=-1 height=2\n", "negative size"},
        {"undeclared page", good + "char id=65 width=1 height=1 page=1\n", "not declared"},
        {"bad kerning", good + "kerning first=65 amount=1\n", "kerning"},
    };
    int index = 0;
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = put("bad" + std::to_string(index++) + ".fnt", c.contents);
        // The log keeps growing through the loop, so the count is taken again before each read and
        // must rise by exactly one.
        const std::size_t before = logCount();
        EXPECT_EQ(BMFontConfiguration::create(path), nullptr);
        EXPECT_EQ(logCount(), before + 1);
        EXPECT_TRUE(logged(c.reason));
    }
}

TEST_F(BMFontConfigurationTest, MissingFileOrPageGivesOneLogLine)
{
    EXPECT_EQ(BMFontConfiguration::create("text/none.fnt"), nullptr);
    EXPECT_EQ(logCount(), 1u);
    EXPECT_TRUE(logged("text/none.fnt"));

    const std::string path = put("nopage.fnt", "common lineHeight=24\npage id=0 file=\"gone.png\"\n");
    BMFontConfiguration* config = BMFontConfiguration::create(path);
    // Parsing does not open the page images, so the missing one shows up when the atlas is made.
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->createFontAtlas(), nullptr);
    EXPECT_EQ(logCount(), 2u);
    EXPECT_TRUE(logged("gone.png"));
}

} // namespace
