#include "engine/text/Label.h"

#include "TextFixture.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::FontDefinition;
using engine::Label;
using engine::LabelEffect;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::TextHAlignment;
using engine::TextVAlignment;
using engine::Vec2;

class LabelTest : public text::TextTest {};

// At 20 points: "Hello" is 12.5 + 4 x 10 wide and one 24-point line tall.
TEST_F(LabelTest, SystemFontLabelMeasuresItsText)
{
    Label* label = Label::createWithSystemFont("Hello", "Helvetica-Bold", 20.0f);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Hello");
    EXPECT_EQ(label->getStringLength(), 5);
    EXPECT_EQ(label->getStringNumLines(), 1);
    EXPECT_EQ(label->getContentSize(), Size(52.5f, 24.0f));
    EXPECT_EQ(label->getSystemFontName(), "Helvetica-Bold");
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 20.0f);
    EXPECT_FLOAT_EQ(label->getLineHeight(), 24.0f);
    EXPECT_EQ(label->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    EXPECT_EQ(label->getDumpClassName(), "Label");
    EXPECT_EQ(label->getDumpText(), "Hello");

    // An empty text has no lines, so the height drops to 0 instead of staying one line tall.
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size::ZERO);
    EXPECT_EQ(label->getStringNumLines(), 0);
}

TEST_F(LabelTest, LengthCountsCharactersNotBytes)
{
    // Nine bytes in UTF-8: two characters of three bytes, two letters and the byte \377, which is
    // not valid UTF-8 but still counts as one character.
    Label* label = Label::createWithSystemFont("\u65E5\u672Cab\377", "Arial", 20.0f);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getStringLength(), 5);
    // Two wide characters, two letters and one bad byte drawn as a replacement character.
    EXPECT_FLOAT_EQ(label->getContentSize().width, 40.0f + 20.0f + 10.0f);
    Rect box;
    // Letter 4 is the bad byte. It starts after 20 + 20 + 10 + 10 = 60.
    ASSERT_TRUE(label->getLetterBox(4, &box));
    EXPECT_FLOAT_EQ(box.origin.x, 60.0f);
}

TEST_F(LabelTest, TTFLabelKeepsItsFileAndUsesTheSameMetrics)
{
    // "ab cd" needs 20 + 5 + 20 = 45, more than the width of 30, so it breaks at the space into
    // two lines of 24. The height of 0 leaves the label as tall as its text.
    Label* label = Label::createWithTTF("ab cd", "fonts/mplus-1c-bold.ttf", 20.0f, Size(30.0f, 0.0f),
                                        TextHAlignment::RIGHT, TextVAlignment::BOTTOM);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isTTF());
    EXPECT_EQ(label->getTTFConfig().fontFilePath, "fonts/mplus-1c-bold.ttf");
    EXPECT_EQ(label->getSystemFontName(), "fonts/mplus-1c-bold.ttf");
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::RIGHT);
    EXPECT_EQ(label->getVerticalAlignment(), TextVAlignment::BOTTOM);
    EXPECT_EQ(label->getStringNumLines(), 2);
    EXPECT_EQ(label->getContentSize(), Size(30.0f, 48.0f));
    Rect box;
    // Index 3 is "c", because the space where the line broke keeps its index 2. Its line is 20
    // wide and right-aligned in 30, so it starts at 10.
    ASSERT_TRUE(label->getLetterBox(3, &box));
    EXPECT_FLOAT_EQ(box.origin.x, 10.0f);

    // At 10 points a small letter is 5 wide. One word takes 20 and fits in 25, but both with their
    // space take 42.5.
    Label* configured =
        Label::createWithTTF(engine::TTFConfig("fonts/a.ttf", 10.0f), "aaaa aaaa", TextHAlignment::LEFT, 25.0f);
    ASSERT_NE(configured, nullptr);
    EXPECT_EQ(configured->getStringNumLines(), 2);
    EXPECT_FLOAT_EQ(configured->getMaxLineWidth(), 25.0f);
    EXPECT_EQ(logCount(), 0u);
}

TEST_F(LabelTest, CreatorsRefuseBadFontsWithALogLine)
{
    // An empty file name, a size of zero and a negative size are each refused with null and one
    // line, which makes three.
    EXPECT_EQ(Label::createWithTTF("a", "", 20.0f), nullptr);
    EXPECT_EQ(Label::createWithTTF("a", "fonts/a.ttf", 0.0f), nullptr);
    EXPECT_EQ(Label::createWithSystemFont("a", "Arial", -1.0f), nullptr);
    EXPECT_EQ(logCount(), 3u);
}

TEST_F(LabelTest, DimensionsWinOverTheMaximumLineWidth)
{
    Label* label = Label::createWithSystemFont("aa bb cc", "Arial", 20.0f);
    ASSERT_NE(label, nullptr);
    // "aa bb" takes 45 and fits in 50; adding " cc" would make 70, so "cc" moves to a second line.
    label->setMaxLineWidth(50.0f);
    EXPECT_EQ(label->getStringNumLines(), 2);
    EXPECT_EQ(label->getContentSize(), Size(45.0f, 48.0f));
    EXPECT_FLOAT_EQ(label->getLineWidth(0), 45.0f);
    EXPECT_FLOAT_EQ(label->getLineWidth(1), 20.0f);

    // The width of 100 replaces the limit of 50, and the 70 wide text fits on one line. The
    // content size is now the given box, not the extent of the text.
    label->setDimensions(100.0f, 60.0f);
    EXPECT_EQ(label->getStringNumLines(), 1);
    EXPECT_EQ(label->getContentSize(), Size(100.0f, 60.0f));
    // A width of 0 means none is set, so the limit of 50 applies again. The height of 60 is
    // separate and stays, although the two lines need just 48.
    label->setWidth(0.0f);
    EXPECT_EQ(label->getStringNumLines(), 2);
    EXPECT_EQ(label->getContentSize(), Size(45.0f, 60.0f));
    EXPECT_EQ(label->getDimensions(), Size(0.0f, 60.0f));
    label->setHeight(0.0f);
    EXPECT_EQ(label->getContentSize(), Size(45.0f, 48.0f));
}

TEST_F(LabelTest, LineHeightSpacesTheLines)
{
    Label* label = Label::createWithSystemFont("a\nb", "Arial", 20.0f);
    ASSERT_NE(label, nullptr);
    label->setLineHeight(30.0f);
    EXPECT_EQ(label->getContentSize(), Size(10.0f, 60.0f));
    Rect box;
    // The line break takes index 1, so "b" is 2. Its line spans y from 0 to 30 and its box is 20
    // tall, which leaves 5 below and 5 above.
    ASSERT_TRUE(label->getLetterBox(2, &box));
    EXPECT_EQ(box, Rect(0.0f, 5.0f, 10.0f, 20.0f));
    // A line height of 0 goes back to the font's own 24.
    label->setLineHeight(0.0f);
    EXPECT_FLOAT_EQ(label->getLineHeight(), 24.0f);
    EXPECT_EQ(label->getContentSize(), Size(10.0f, 48.0f));
}

TEST_F(LabelTest, LettersAreMadeOnceAsChildrenAndCentredOnTheirBoxes)
{
    Label* label = Label::createWithSystemFont("Ab c", "Arial", 20.0f);
    ASSERT_NE(label, nullptr);
    // Letters are made on demand: laying out the text adds no children, the first getLetter() for
    // an index does, and later calls return the same sprite.
    EXPECT_EQ(label->getChildrenCount(), 0u);

    Sprite* first = label->getLetter(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), label);
    EXPECT_EQ(label->getLetter(0), first);
    EXPECT_EQ(first->getContentSize(), Size(12.5f, 20.0f));
    EXPECT_EQ(first->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    // The "A" is 12.5 wide, so its centre is at 6.25; vertically it sits in the middle of the
    // 24-point line.
    EXPECT_EQ(first->getPosition(), Vec2(6.25f, 12.0f));
    Sprite* third = label->getLetter(3);
    ASSERT_NE(third, nullptr);
    // "c" starts after "A", "b" and the space, at 12.5 + 10 + 5 = 27.5, and is 10 wide.
    EXPECT_EQ(third->getPosition(), Vec2(27.5f + 5.0f, 12.0f));

    EXPECT_EQ(label->getLetter(2), nullptr) << "a space has no letter";
    EXPECT_EQ(label->getLetter(-1), nullptr);
    EXPECT_EQ(label->getLetter(4), nullptr);
    // Two letters were asked for successfully; the space and the indexes out of range added no
    // children.
    EXPECT_EQ(label->getChildrenCount(), 2u);
}

TEST_F(LabelTest, LettersMoveWithTheLayoutAndAreDroppedWithTheText)
{
    Label* label = Label::createWithSystemFont("ab", "Arial", 20.0f);
    ASSERT_NE(label, nullptr);
    Sprite* letter = label->getLetter(1);
    ASSERT_NE(letter, nullptr);
    // A scale set by the caller acts as a marker: a new layout may move the sprite but must not
    // reset this.
    letter->setScale(0.0f);

    label->setDimensions(100.0f, 0.0f);
    label->setHorizontalAlignment(TextHAlignment::CENTER);
    EXPECT_EQ(label->getLetter(1), letter);
    // The text is 20 wide and centred in 100, so it starts at 40; "b" covers 10 to 20 of it and
    // has its centre at 15.
    EXPECT_EQ(letter->getPosition(), Vec2(40.0f + 15.0f, 12.0f));
    EXPECT_FLOAT_EQ(letter->getScale(), 0.0f);

    label->setString("ab");
    EXPECT_EQ(label->getLetter(1), letter) << "the same text keeps its letters";

    // The extra reference keeps the sprite alive once the label drops it. Without it the pointer
    // could dangle, and a new sprite could even take the same address and spoil the comparison
    // below.
    letter->retain();
    label->setString("cd");
    EXPECT_EQ(letter->getParent(), nullptr);
    EXPECT_EQ(label->getChildrenCount(), 0u);
    Sprite* fresh = label->getLetter(1);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, letter);
    EXPECT_FLOAT_EQ(fresh->getScale(), 1.0f);
    letter->release();

    label->setSystemFontSize(40.0f);
    EXPECT_EQ(label->getChildrenCount(), 0u) << "a new font drops the letters";
}

TEST_F(LabelTest, LettersOfARunningLabelEnterTheStage)
{
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    // One pass of the main loop brings the scene on stage first, so the label joins a running
    // scene and a letter made afterwards must be running from the start.
    engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    Label* label = Label::createWithSystemFont("ab", "Arial", 20.0f);
    ASSERT_NE(label, nullptr);
    scene->addChild(label);
    Sprite* letter = label->getLetter(0);
    ASSERT_NE(letter, nullptr);
    EXPECT_TRUE(letter->isRunning());
    engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    EXPECT_EQ(label->getLetter(0), letter) << "the label keeps its letters across frames";
}

TEST_F(LabelTest, ColourAndOpacityCascadeToTheLetters)
{
    Label* label = Label::createWithSystemFont("ab", "Arial", 20.0f);
    ASSERT_NE(label, nullptr);
    Sprite* letter = label->getLetter(0);
    ASSERT_NE(letter, nullptr);
    label->setOpacity(128);
    label->setColor(Color3B(255, 0, 0));
    EXPECT_EQ(letter->getDisplayedOpacity(), 128);
    EXPECT_EQ(letter->getDisplayedColor(), Color3B(255, 0, 0));
    // The label's colour reaches the displayed colour alone; the letter's own colour stays white.
    EXPECT_EQ(letter->getColor(), Color3B::WHITE);
}

TEST_F(LabelTest, EffectsAreRecordedAndRemoved)
{
    Label* label = Label::createWithSystemFont("a", "Arial", 26.0f);
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->isShadowEnabled());
    EXPECT_FALSE(label->isOutlineEnabled());

    label->enableShadow(Color4B(0, 0, 0, 1), Size(3.0f, -3.0f), 1);
    label->enableOutline(Color4B::BLACK, 2);
    label->enableItalics();
    label->enableUnderline();
    EXPECT_TRUE(label->isShadowEnabled());
    EXPECT_EQ(label->getShadowColor(), Color4B(0, 0, 0, 1));
    EXPECT_EQ(label->getShadowOffset(), Size(3.0f, -3.0f));
    EXPECT_EQ(label->getShadowBlurRadius(), 1);
    EXPECT_EQ(label->getOutlineSize(), 2);
    EXPECT_EQ(label->getOutlineColor(), Color4B::BLACK);
    EXPECT_EQ(label->getContentSize(), Size(13.0f, 156.0f / 5.0f)) << "effects do not change the metrics";

    label->enableOutline(Color4B::RED, 0);
    EXPECT_EQ(label->getOutlineSize(), 2) << "a width of 0 changes nothing";
    label->disableEffect(LabelEffect::OUTLINE);
    EXPECT_FALSE(label->isOutlineEnabled());
    EXPECT_TRUE(label->isShadowEnabled());
    // Without an argument the call removes the remaining effects too, including the italic and
    // underline styles.
    label->disableEffect();
    EXPECT_FALSE(label->isShadowEnabled());
    EXPECT_FALSE(label->isItalicsEnabled());
    EXPECT_FALSE(label->isUnderlineEnabled());
}

TEST_F(LabelTest, FontDefinitionReadsAndAppliesThePublicSettings)
{
    Label* source = Label::createWithTTF("x", "fonts/mplus-1c-bold.ttf", 24.5f, Size(140.0f, 100.0f),
                                         TextHAlignment::CENTER, TextVAlignment::BOTTOM);
    ASSERT_NE(source, nullptr);
    source->setTextColor(Color4B(10, 20, 30, 40));
    source->enableShadow(Color4B(0, 0, 0, 1), Size(2.0f, -2.0f), 3);
    source->enableOutline(Color4B(1, 2, 3, 4), 5);

    const FontDefinition definition = source->getFontDefinition();
    EXPECT_EQ(definition.fontName, "fonts/mplus-1c-bold.ttf");
    // The definition holds whole points, so 24.5 comes back as 24, and the label it is applied to
    // below gets 24 as well.
    EXPECT_EQ(definition.fontSize, 24);
    EXPECT_EQ(definition.alignment, TextHAlignment::CENTER);
    EXPECT_EQ(definition.vertAlignment, TextVAlignment::BOTTOM);
    EXPECT_EQ(definition.dimensions, Size(140.0f, 100.0f));
    EXPECT_EQ(definition.fontFillColor, Color3B(10, 20, 30));
    EXPECT_EQ(definition.fontAlpha, 40);
    EXPECT_TRUE(definition.shadow.shadowEnabled);
    EXPECT_EQ(definition.shadow.shadowOffset, Size(2.0f, -2.0f));
    EXPECT_FLOAT_EQ(definition.shadow.shadowBlur, 3.0f);
    // The label stores alpha from 0 to 255 and the definition stores the shadow's opacity from 0
    // to 1, so alpha 1 becomes 1 / 255.
    EXPECT_FLOAT_EQ(definition.shadow.shadowOpacity, 1.0f / 255.0f);
    EXPECT_TRUE(definition.stroke.strokeEnabled);
    EXPECT_EQ(definition.stroke.strokeColor, Color3B(1, 2, 3));
    EXPECT_EQ(definition.stroke.strokeAlpha, 4);
    EXPECT_FLOAT_EQ(definition.stroke.strokeSize, 5.0f);

    Label* target = Label::create();
    ASSERT_NE(target, nullptr);
    // Set before the definition is applied, to show that applying one leaves it alone.
    target->enableItalics();
    target->setFontDefinition(definition);
    EXPECT_EQ(target->getSystemFontName(), "fonts/mplus-1c-bold.ttf");
    EXPECT_TRUE(target->isTTF());
    EXPECT_FLOAT_EQ(target->getSystemFontSize(), 24.0f);
    EXPECT_EQ(target->getContentSize(), Size(140.0f, 100.0f));
    EXPECT_EQ(target->getTextColor(), Color4B(10, 20, 30, 40));
    EXPECT_EQ(target->getShadowColor(), Color4B(0, 0, 0, 1));
    EXPECT_EQ(target->getShadowBlurRadius(), 3);
    EXPECT_EQ(target->getOutlineColor(), Color4B(1, 2, 3, 4));
    EXPECT_EQ(target->getOutlineSize(), 5);
    EXPECT_TRUE(target->isItalicsEnabled()) << "styles are not part of a definition";

    // Shadow and stroke are off in a fresh definition, so applying it must switch off the effects
    // taken over from the previous one.
    FontDefinition plain;
    plain.fontName = "Helvetica";
    plain.fontSize = 18;
    target->setFontDefinition(plain);
    EXPECT_FALSE(target->isTTF());
    EXPECT_FALSE(target->isShadowEnabled());
    EXPECT_FALSE(target->isOutlineEnabled());
    EXPECT_EQ(target->getHorizontalAlignment(), TextHAlignment::CENTER);
}

// A font name and whether it must be taken for a file rather than an installed font.
struct FontFileCase {
    std::string name;
    bool isFile;
};

TEST_F(LabelTest, FontNamesEndingInAFontSuffixOrNamingAFileAreFiles)
{
    // This name has no font suffix, so the file's existence is what makes it count.
    put("plain-font", "not really a font");
    // "FONT.OTF" shows that the suffix is matched without regard to case, and "ttf" that the bare
    // letters without a dot are not a suffix.
    const std::vector<FontFileCase> cases = {
        {"fonts/mplus-1c-bold.ttf", true}, {"FONT.OTF", true}, {"Helvetica-Bold", false}, {"", false},
        {_dir.file("plain-font"), true},   {"ttf", false},     {"text/test.fnt", true},
    };
    for (const FontFileCase& c : cases) {
        EXPECT_EQ(Label::isFontFile(c.name), c.isFile) << c.name;
    }
}

TEST_F(LabelTest, ContentTextureFollowsTheContentSize)
{
    Label* label = Label::createWithSystemFont("ab", "Arial", 20.0f);
    ASSERT_NE(label, nullptr);
    engine::Texture2D* texture = label->getTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 20);
    EXPECT_EQ(texture->getPixelsHigh(), 24);
    // Asking again with nothing changed returns the same texture.
    EXPECT_EQ(label->getTexture(), texture);
    label->setString("a");
    ASSERT_NE(label->getTexture(), nullptr);
    EXPECT_EQ(label->getTexture()->getPixelsWide(), 10);
    label->setString("");
    // An empty text has a content size of zero, so there is no texture and callers must expect
    // null.
    EXPECT_EQ(label->getTexture(), nullptr);
}

// The fixture font (tests/data/text/test.fnt) at its own size 20: "A" advances 13, "V" 12, with a
// kerning of -2 between them; glyphs sit below a 24-pixel line's top by their yoffset.
TEST_F(LabelTest, BMFontLabelUsesTheFileMetrics)
{
    Label* label = Label::createWithBMFont("text/test.fnt", "AV");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isBMFont());
    EXPECT_EQ(label->getBMFontFilePath(), "text/test.fnt");
    EXPECT_FLOAT_EQ(label->getBMFontSize(), 20.0f);
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 20.0f);
    // The pen advances 13 for "A", goes back 2 for the kerning and advances 12 for "V", which
    // makes 23.
    EXPECT_EQ(label->getContentSize(), Size(13.0f - 2.0f + 12.0f, 24.0f));

    Sprite* a = label->getLetter(0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getTexture(), label->getFontAtlas()->getTexture(0));
    EXPECT_EQ(a->getTexture(), label->getTexture());
    EXPECT_EQ(a->getTextureRect(), Rect(0.0f, 0.0f, 12.0f, 16.0f));
    // Offset plus half the glyph: x is 1 + 12 / 2 = 7, and y goes down from the line's top at 24
    // by 3 and by half of 16, giving 13.
    EXPECT_EQ(a->getPosition(), Vec2(1.0f + 6.0f, 24.0f - 3.0f - 8.0f));
    Sprite* v = label->getLetter(1);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getTextureRect(), Rect(22.0f, 0.0f, 12.0f, 16.0f));
    // The kerning moves the pen to 13 - 2 = 11, and half the glyph's width of 12 brings the centre
    // to 17.
    EXPECT_EQ(v->getPosition(), Vec2(11.0f + 6.0f, 13.0f));
    EXPECT_EQ(logCount(), 0u);
}

TEST_F(LabelTest, BMFontSizeScalesTheMetricsAndLetters)
{
    Label* label = Label::createWithBMFont("text/test.fnt", "AV");
    ASSERT_NE(label, nullptr);
    // 40 is twice the font's own size, so 23 x 24 becomes 46 x 48. The glyph keeps its rectangle
    // in the page and the sprite is scaled by 2, with its centre moving from (7, 13) to (14, 26).
    label->setBMFontSize(40.0f);
    EXPECT_EQ(label->getContentSize(), Size(46.0f, 48.0f));
    Sprite* a = label->getLetter(0);
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(a->getScale(), 2.0f);
    EXPECT_EQ(a->getTextureRect(), Rect(0.0f, 0.0f, 12.0f, 16.0f));
    EXPECT_EQ(a->getPosition(), Vec2(14.0f, 26.0f));

    // For a bitmap font the general size setter changes the bitmap size too; half of 20 halves the
    // metrics.
    label->setSystemFontSize(10.0f);
    EXPECT_FLOAT_EQ(label->getBMFontSize(), 10.0f);
    EXPECT_EQ(label->getContentSize(), Size(11.5f, 12.0f));
    // A size of 0 means the font's own, so the content returns to 23 x 24.
    label->setBMFontSize(0.0f);
    EXPECT_EQ(label->getContentSize(), Size(23.0f, 24.0f));
}

TEST_F(LabelTest, BMFontWrapsSkipsMissingCharactersAndOffsetsTheImage)
{
    Label* label = Label::createWithBMFont("text/test.fnt", "AB AB", TextHAlignment::RIGHT, 30.0f, Vec2(2.0f, 3.0f));
    ASSERT_NE(label, nullptr);
    // "AB" is 13 + 11 = 24 wide, so two of them cannot share a line of 30. Both lines are equally
    // wide, and aligning right moves neither.
    EXPECT_EQ(label->getStringNumLines(), 2);
    EXPECT_EQ(label->getContentSize(), Size(24.0f, 48.0f));
    EXPECT_EQ(label->getLetter(2), nullptr);
    Sprite* b = label->getLetter(4);
    ASSERT_NE(b, nullptr);
    // The image offset (2, 3) shifts the rectangle read from the page texture; the letter's place
    // in the label does not change.
    EXPECT_EQ(b->getTextureRect(), Rect(14.0f, 3.0f, 10.0f, 16.0f));
    EXPECT_EQ(b->getPosition(), Vec2(13.0f + 1.0f + 5.0f, 24.0f - 3.0f - 8.0f));

    label->setMaxLineWidth(0.0f);
    // The three bytes at the end are UTF-8 for U+3042, which the font has. "z" is missing, so it
    // keeps its index but takes no width, and "B" follows "A" directly at 13.
    label->setString("AzB\xE3\x81\x82");
    EXPECT_EQ(label->getStringLength(), 4);
    EXPECT_EQ(label->getLetter(1), nullptr) << "the font has no z";
    Rect box;
    ASSERT_TRUE(label->getLetterBox(2, &box));
    EXPECT_FLOAT_EQ(box.origin.x, 13.0f + 1.0f);
    EXPECT_EQ(label->getContentSize(), Size(13.0f + 11.0f + 20.0f, 24.0f));
}

TEST_F(LabelTest, BrokenBMFontGivesNoLabelAndOneLogLine)
{
    EXPECT_EQ(Label::createWithBMFont("text/missing.fnt", "x"), nullptr);
    EXPECT_EQ(logCount(), 1u);
    const std::string noPage = put("nopage.fnt", "common lineHeight=24\npage id=0 file=\"gone.png\"\n");
    // This font file parses, but its page image is missing, which is enough to refuse the label.
    EXPECT_EQ(Label::createWithBMFont(noPage, "x"), nullptr);
    EXPECT_EQ(logCount(), 2u);

    Label* label = Label::createWithBMFont("text/test.fnt", "A");
    ASSERT_NE(label, nullptr);
    // Changing the font of an existing label reports failure through the return value, so the
    // caller still holds a usable label.
    EXPECT_FALSE(label->setBMFontFilePath("text/missing.fnt"));
    EXPECT_EQ(label->getBMFontFilePath(), "text/test.fnt") << "a refused font leaves the label as it was";
    EXPECT_EQ(logCount(), 3u);
}

TEST_F(LabelTest, SwitchingFontKinds)
{
    Label* label = Label::createWithBMFont("text/test.fnt", "AA");
    ASSERT_NE(label, nullptr);
    label->setBMFontSize(40.0f);
    label->setSystemFontName("Arial");
    EXPECT_FALSE(label->isBMFont());
    EXPECT_EQ(label->getFontAtlas(), nullptr);
    EXPECT_EQ(label->getBMFontFilePath(), "");
    // The size of 40 carries over to the system font, where two capitals take 25 each and a line
    // is 48 tall.
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 40.0f);
    EXPECT_EQ(label->getContentSize(), Size(50.0f, 48.0f));

    ASSERT_TRUE(label->setBMFontFilePath("text/test.fnt", Vec2::ZERO, 20.0f));
    // Back in the bitmap font at 20, "AA" takes 13 + 13. The TTF font below gives 12.5 + 12.5 at
    // the same size.
    EXPECT_EQ(label->getContentSize(), Size(26.0f, 24.0f));
    ASSERT_TRUE(label->setTTFConfig(engine::TTFConfig("fonts/a.ttf", 20.0f)));
    EXPECT_TRUE(label->isTTF());
    EXPECT_EQ(label->getContentSize(), Size(25.0f, 24.0f));
    // The label now uses a TTF font, so a bitmap size has nothing to apply to and the call is
    // logged.
    label->setBMFontSize(30.0f);
    EXPECT_TRUE(logged("no bitmap font"));
}

} // namespace
