/*
 * Checks rich text widgets from mark-up to tappable labels by turning elements and laid-out nodes
 * into short strings and comparing those with tables of expected ones. Mark-up cases stop after
 * parsing and read the element list; layout cases go on through formatText and read the widget's
 * protected children with their positions. The link tests also put the widget in the running
 * scene, step a frame, tap at computed points and read the recorded platform calls. The expected
 * coordinates follow from the fixed glyph widths and line height given at the fixture, so a change
 * to those metrics shifts nearly every number in the tables.
 */
#include "Core/Widget/KWRichText.h"

#include "Core/Widget/KWRichElementCustomNode.h"
#include "Core/Widget/KWRichElementImage.h"
#include "Core/Widget/KWRichElementNewLine.h"
#include "Core/Widget/KWRichElementText.h"
#include "Core/Widget/MyXMLVisitor.h"
#include "engine/director/Director.h"
#include "engine/java/HeadlessPlatformSupportJava.h"
#include "engine/java/JavaBridge.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/RichElementImage.h"
#include "engine/ui/RichElementText.h"
#include "support/EngineTestFixture.h"
#include "support/FrameDriver.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using engine::Size;
using engine::Vec2;
using WrapMode = engine::RichText::WrapMode;

namespace {

std::string hex(const engine::Color3B& color)
{
    // Seven characters and the terminator fill the buffer exactly: '#' and two digits for each of
    // three channels. A fourth channel would need a larger buffer, since snprintf would cut the
    // text short without failing.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", color.r, color.g, color.b);
    return text;
}

std::string flagNames(unsigned flags)
{
    // The order of this table, not the order of the bits, decides the order in the output.
    // Expected strings such as "[u,url,L]" depend on it, so moving a row breaks them although the
    // widget has not changed.
    const std::pair<unsigned, const char*> names[] = {
        {KWRichElementText::ITALICS_FLAG, "i"},      {KWRichElementText::BOLD_FLAG, "b"},
        {KWRichElementText::UNDERLINE_FLAG, "u"},    {KWRichElementText::STRIKETHROUGH_FLAG, "s"},
        {KWRichElementText::URL_FLAG, "url"},        {KWRichElementText::ALIGN_LEFT_FLAG, "L"},
        {KWRichElementText::ALIGN_CENTER_FLAG, "C"}, {KWRichElementText::ALIGN_RIGHT_FLAG, "R"},
    };
    std::string out;
    for (const auto& [flag, name] : names) {
        if (flags & flag) {
            // One operand has to be a std::string, because two C strings cannot be joined with +.
            // The comma is written before each name but the first, so no flags at all give "[]".
            out += (out.empty() ? "" : ",") + std::string(name);
        }
    }
    return "[" + out + "]";
}

// "text 'Hi' Verdana 12 #ffffff [L]", "img a.png 50x-1 #ffffff", "br #ffffff".
std::string describe(const engine::RichElement& element)
{
    std::ostringstream out;
    // The type tag alone decides the casts below, which are static and not checked at run time. An
    // element reporting TEXT or IMAGE therefore has to be of the matching class.
    switch (element.getType()) {
    case engine::RichElement::Type::TEXT: {
        const auto& text = static_cast<const engine::RichElementText&>(element);
        out << "text '" << text.getText() << "' " << text.getFontName() << " " << text.getFontSize() << " "
            << hex(text.getColor()) << " " << flagNames(text.getFlags());
        // The address is printed separately from the url flag, so a run with the flag but no
        // address, or the reverse, would show up as a difference.
        if (!text.getUrl().empty()) {
            out << " " << text.getUrl();
        }
        break;
    }
    case engine::RichElement::Type::IMAGE: {
        const auto& image = static_cast<const engine::RichElementImage&>(element);
        out << "img " << image.getFilePath() << " " << image.getWidth() << "x" << image.getHeight() << " "
            << hex(image.getColor());
        break;
    }
    case engine::RichElement::Type::CUSTOM:
        out << "node";
        break;
    case engine::RichElement::Type::NEWLINE:
        out << "br " << hex(element.getColor());
        break;
    }
    // Tag and opacity appear only when they differ from 0 and 255. The mark-up cases expect no
    // such suffix, so they also check that parsed elements carry exactly these defaults.
    if (element.getTag() != 0 || element.getOpacity() != 255) {
        out << " tag " << element.getTag() << " opacity " << int(element.getOpacity());
    }
    return out.str();
}

std::vector<std::string> elementsOf(const KWRichText& text)
{
    std::vector<std::string> out;
    for (const engine::RefPtr<engine::RichElement>& element : text.getElements()) {
        out.push_back(describe(*element));
    }
    return out;
}

// "'Hi' 0,-14.4" for a label, "img 0,-46.4 50x32" for a sprite, "node 12,0" for other nodes.
std::vector<std::string> nodesOf(const KWRichText& text)
{
    std::vector<std::string> out;
    // Children are read in stored order, which the tests expect to be the order of the runs.
    // Pieces of a wrapped run follow one another in the same way.
    for (const engine::RefPtr<engine::Node>& node : text.getProtectedChildren()) {
        std::ostringstream line;
        if (auto* label = dynamic_cast<engine::Label*>(node.get())) {
            line << "'" << label->getString() << "' ";
        } else if (dynamic_cast<engine::Sprite*>(node.get()) != nullptr) {
            line << "img ";
        } else {
            line << "node ";
        }
        // The stream's default six significant digits hide small float errors: a sum slightly off
        // -28.8 still prints as "-28.8". Raising the precision would make the string comparisons
        // fail on rounding alone.
        line << node->getPositionX() << "," << node->getPositionY();
        if (dynamic_cast<engine::Sprite*>(node.get()) != nullptr) {
            line << " " << node->getContentSize().width << "x" << node->getContentSize().height;
        }
        // Reading the nodes also checks two rules for each of them. A zero anchor means the
        // printed position is the node's lower left corner, which the layout numbers assume.
        // EXPECT is used because the fatal ASSERT macros cannot be used in a function that returns
        // a value.
        EXPECT_EQ(node->getAnchorPoint(), Vec2::ZERO);
        EXPECT_EQ(node->getLocalZOrder(), KWRichText::kRendererZOrder);
        out.push_back(line.str());
    }
    return out;
}

// A running scene, the fixtures of tests/data on the search path (the picture "text/test.png" is
// 64 x 32) and the headless platform side, kept to read what the widget asked it. Runs are in the
// wrapper's system font "Verdana" at 12: lowercase letters 6 wide, capitals 7.5, spaces 3, kana
// 12, a line 14.4 tall.
class KWRichTextTest : public testsupport::EngineTestFixture {
protected:
    void SetUp() override
    {
        EngineTestFixture::SetUp();
        auto platform = std::make_unique<engine::HeadlessPlatformSupportJava>();
        // The raw pointer is taken before the move, as the unique_ptr is empty afterwards. The
        // fixture does not own the object, so the pointer is meant for use between SetUp and the
        // reset in TearDown.
        _platform = platform.get();
        engine::JavaBridge::getInstance().setPlatformSupport(std::move(platform));
        _scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(_scene);
        _driver.stepFrames(1);
    }

    void TearDown() override
    {
        // The bridge is a single shared instance, so the platform side put in by SetUp is taken
        // out again here; otherwise it would stay in place for later tests.
        engine::JavaBridge::getInstance().resetToHeadless();
        EngineTestFixture::TearDown();
    }

    // The temporary directory is listed as well as the test data, so that a file written by a
    // test, such as face.ttf, can be named in mark-up without a path.
    std::vector<std::string> searchPaths() const override { return {_dir.path(), testData("")}; }

    // The widget of the mark-up, wrapping at `size` unless `ignore`, formatted.
    static KWRichText* layOut(const std::string& markup, bool ignore, const Size& size = Size::ZERO,
                              WrapMode mode = WrapMode::WRAP_PER_WORD, float space = 0.0f)
    {
        // The result is used without a null check: createWithXML gives a widget even for mark-up
        // that does not parse. The size, wrap mode and spacing are set before formatText so that
        // the one pass uses them all.
        KWRichText* text = KWRichText::createWithXML(markup);
        text->setContentSize(size);
        text->ignoreContentAdaptWithSize(ignore);
        text->setWrapMode(mode);
        text->setVerticalSpace(space);
        text->formatText();
        return text;
    }

    engine::HeadlessPlatformSupportJava* _platform = nullptr;
    engine::Scene* _scene = nullptr;
    testsupport::FrameDriver _driver;
    // Built from _driver, so it has to be declared after it: members are initialised in the order
    // of their declaration, whatever an initialiser list says.
    testsupport::TouchInjector _fingers{_driver};
};

// ---- mark-up to elements ------------------------------------------------------------------------

struct MarkupCase {
    // Becomes the test's name through the lambda at the end of the table. GoogleTest accepts only
    // letters, digits and underscores there, and each name has to be unique within its table.
    const char* name;
    std::string markup;
    std::vector<std::string> elements;
};

// Tag effects add up inside the enclosing style. Alignment flags are added without removing
// others, so a centred run reads [L,C] and a right one inside it [L,C,R], while <left> adds
// nothing to the L already in force. Picture paths are refused when absolute or when one component
// is "..", even if the whole would stay inside, as in "images/.."; the dots in "a..b/c.png" are
// part of a name and pass.
class KWRichTextMarkupTest : public KWRichTextTest, public ::testing::WithParamInterface<MarkupCase> {};

TEST_P(KWRichTextMarkupTest, ReadsRunsInTheStyleInForce)
{
    const MarkupCase& c = GetParam();
    // There is no formatText here, so neither fonts nor picture files are needed: p.png only has
    // to be named, not to exist.
    KWRichText* text = KWRichText::createWithXML(c.markup);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(elementsOf(*text), c.elements);
}

// <small> multiplies the size in force by 0.8 and <big> by 1.25: 12 gives 9.6, 20 gives 16, and
// two nested <big> give 12 * 1.25 * 1.25 = 18.75. Bad values are treated differently: an unusable
// colour becomes white even inside a green font, while a size that is not a number above zero
// leaves the outer one in force. A link turns blue and underlined with or without an address, but
// gets the url flag only with one. Character data forms a run of its own, so it is not joined to
// the text before it.
INSTANTIATE_TEST_SUITE_P(
    Markup, KWRichTextMarkupTest,
    ::testing::Values(
        MarkupCase{"TextOutsideEveryTagTakesTheWrapper", "Hello", {"text 'Hello' Verdana 12 #ffffff [L]"}},
        MarkupCase{"Empty", "", {}},
        MarkupCase{"StylesEndWithTheirTags",
                   "<b><i>x</i>y</b>z",
                   {"text 'x' Verdana 12 #ffffff [i,b,L]", "text 'y' Verdana 12 #ffffff [b,L]",
                    "text 'z' Verdana 12 #ffffff [L]"}},
        MarkupCase{"UnderlineAndStrikethrough", "<u><del>x</del></u>", {"text 'x' Verdana 12 #ffffff [u,s,L]"}},
        MarkupCase{"SmallInTheWrapper", "<small>s</small>", {"text 's' Verdana 9.6 #ffffff [L]"}},
        MarkupCase{"BigTwice", "<big><big>x</big></big>", {"text 'x' Verdana 18.75 #ffffff [L]"}},
        MarkupCase{
            "SmallOfAGivenSize", "<font size=\"20\"><small>x</small></font>", {"text 'x' Verdana 16 #ffffff [L]"}},
        MarkupCase{"FontSetsFaceSizeAndColour",
                   "<font face=\"Arial\" size=\"20\" color=\"#FF8000\">x</font>",
                   {"text 'x' Arial 20 #ff8000 [L]"}},
        MarkupCase{"FourCharacterColourIsWhite",
                   "<font color=\"#00ff00\"><font color=\"#f00\">x</font>y</font>",
                   {"text 'x' Verdana 12 #ffffff [L]", "text 'y' Verdana 12 #00ff00 [L]"}},
        MarkupCase{"ColourThatIsNotHexIsWhite",
                   "<font color=\"#00ff00\"><font color=\"#gg0000\">x</font></font>",
                   {"text 'x' Verdana 12 #ffffff [L]"}},
        MarkupCase{"SizeThatIsNotANumberIsInherited",
                   "<font size=\"20\"><font size=\"big\">x</font></font>",
                   {"text 'x' Verdana 20 #ffffff [L]"}},
        MarkupCase{"SizeNotAboveZeroIsInherited",
                   "<font size=\"0\">x</font><font size=\"-3\">y</font>",
                   {"text 'x' Verdana 12 #ffffff [L]", "text 'y' Verdana 12 #ffffff [L]"}},
        MarkupCase{"Link",
                   "<a href=\"https://example.com/\">go</a>",
                   {"text 'go' Verdana 12 #0000ff [u,url,L] https://example.com/"}},
        MarkupCase{"LinkWithoutAddress", "<a>go</a>", {"text 'go' Verdana 12 #0000ff [u,L]"}},
        MarkupCase{"ColourInsideALinkWins",
                   "<a href=\"h\"><font color=\"#ff0000\">x</font></a>",
                   {"text 'x' Verdana 12 #ff0000 [u,url,L] h"}},
        MarkupCase{"Alignments",
                   "<center>c</center><right>r</right><center><right>x</right></center><left>l</left>",
                   {"text 'c' Verdana 12 #ffffff [L,C]", "text 'r' Verdana 12 #ffffff [L,R]",
                    "text 'x' Verdana 12 #ffffff [L,C,R]", "text 'l' Verdana 12 #ffffff [L]"}},
        MarkupCase{"BreakInTheColourInForce",
                   "a<font color=\"#102030\"><br/></font>b",
                   {"text 'a' Verdana 12 #ffffff [L]", "br #102030", "text 'b' Verdana 12 #ffffff [L]"}},
        MarkupCase{"Pictures",
                   "<img src=\"p.png\"/><img src=\"p.png\" width=\"50\"/><font color=\"#ff0000\">"
                   "<img src=\"q.png\" height=\"7\" width=\"8\"/></font>",
                   {"img p.png -1x-1 #ffffff", "img p.png 50x-1 #ffffff", "img q.png 8x7 #ff0000"}},
        MarkupCase{
            "PictureSizeThatIsNotAWholeNumber", "<img src=\"p.png\" width=\"wide\"/>", {"img p.png -1x-1 #ffffff"}},
        MarkupCase{"PictureWithoutSourceIsNothing", "<img width=\"5\"/>x", {"text 'x' Verdana 12 #ffffff [L]"}},
        MarkupCase{"PictureOutsideTheResourcesIsNothing",
                   "<img src=\"/dev/zero\"/><img src=\"../up.png\"/><img src=\"images/../../up.png\"/>"
                   "<img src=\"images/..\"/><img src=\"a..b/c.png\"/>",
                   {"img a..b/c.png -1x-1 #ffffff"}},
        MarkupCase{"OtherTagsAreSkipped",
                   "<span>t</span><b>u</b>",
                   {"text 't' Verdana 12 #ffffff [L]", "text 'u' Verdana 12 #ffffff [b,L]"}},
        MarkupCase{"EntitiesAndCharacterData",
                   "a &amp; b &lt;c&gt; <![CDATA[<b>]]>",
                   {"text 'a & b <c> ' Verdana 12 #ffffff [L]", "text '<b>' Verdana 12 #ffffff [L]"}},
        MarkupCase{"WhiteSpaceIsKept", "  two  spaces  ", {"text '  two  spaces  ' Verdana 12 #ffffff [L]"}}),
    [](const ::testing::TestParamInfo<MarkupCase>& info) { return std::string(info.param.name); });

TEST_F(KWRichTextTest, TheStyleStackStartsWithTwentyEntriesAndComesBackToThem)
{
    // The visitor is built by hand here, without the wrapper that createWithXML puts around its
    // mark-up. That is why the face is the visitor's own default and not Verdana.
    KWRichText* text = KWRichText::createWithXML("");
    MyXMLVisitor visitor(text);
    EXPECT_EQ(visitor.getStackDepth(), 20u);
    EXPECT_EQ(visitor.getFace(), "fonts/Marker Felt.ttf");
    EXPECT_EQ(visitor.getFontSize(), 12.0f);
    EXPECT_EQ(visitor.getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(visitor.getFlags(), KWRichElementText::ALIGN_LEFT_FLAG);

    // The first argument turns entity processing on; the second keeps white space in text as
    // written, which tinyxml2 would otherwise be free to collapse when asked to.
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    ASSERT_EQ(
        document.Parse("<font size=\"30\"><b><img src=\"p.png\"/><br/><span><a href=\"x\">l</a></span></b></font>"),
        tinyxml2::XML_SUCCESS);
    // Accept walks the tree and calls the visitor on entering and leaving each element. A depth of
    // 20 afterwards shows that pushes and pops balance, including for <img>, <br> and <span>,
    // which hold no styled text themselves. The elements land in the widget given to the visitor,
    // which was empty until now.
    document.Accept(&visitor);
    EXPECT_EQ(visitor.getStackDepth(), 20u);
    EXPECT_EQ(elementsOf(*text), (std::vector<std::string>{"img p.png -1x-1 #ffffff", "br #ffffff",
                                                           "text 'l' fonts/Marker Felt.ttf 30 #0000ff [b,u,url,L] x"}));
}

TEST_F(KWRichTextTest, ElementCreatorsKeepWhatTheyAreGiven)
{
    engine::Node* node = engine::Node::create();
    const engine::Color3B red(255, 0, 0);
    // The flags 21 are 16 + 4 + 1, which read back as url, underline and italics. Tag 7 and
    // opacity 128 differ from the defaults, so describe prints them too.
    EXPECT_EQ(describe(*KWRichElementText::create(7, red, 128, "t", "f", 3.0f, 21, "u")),
              "text 't' f 3 #ff0000 [i,u,url] u tag 7 opacity 128");
    EXPECT_EQ(describe(*KWRichElementImage::create(8, red, 9, "p.png")), "img p.png -1x-1 #ff0000 tag 8 opacity 9");
    EXPECT_EQ(describe(*KWRichElementNewLine::create(1, red, 2)), "br #ff0000 tag 1 opacity 2");
    KWRichElementCustomNode* custom = KWRichElementCustomNode::create(0, red, 255, node);
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->getCustomNode(), node);
    EXPECT_EQ(custom->getType(), engine::RichElement::Type::CUSTOM);
    // A custom element without a node is refused at creation, so callers have to expect null from
    // this creator.
    EXPECT_EQ(KWRichElementCustomNode::create(0, red, 255, nullptr), nullptr);
}

// ---- malformed mark-up --------------------------------------------------------------------------

struct MalformedCase {
    const char* name;
    std::string markup;
};

// Malformed mark-up is reported in two ways: createWithXML still returns a usable widget without
// elements, while initWithXML returns false for the same string.
class KWRichTextMalformedTest : public KWRichTextTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(KWRichTextMalformedTest, GivesAnEmptyWidgetAndSaysWhy)
{
    const std::string& markup = GetParam().markup;
    KWRichText* text = KWRichText::createWithXML(markup);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->getElements().empty());
    // Checked before initWithXML runs on the same mark-up, since that call could log the message
    // too and hide a silent createWithXML.
    EXPECT_TRUE(logged("the mark-up does not parse"));
    EXPECT_FALSE(KWRichText::createWithXML("")->initWithXML(markup));
    // Formatting the empty widget has to work as well: it places nothing and leaves the render
    // height at 0.
    text->formatText();
    EXPECT_TRUE(text->getProtectedChildren().empty());
    EXPECT_EQ(text->getRenderHeight(), 0.0f);
}

// The mark-up is parsed inside a wrapping font element, so "</font><b>" closes that one early and
// leaves <b> to meet the wrapper's own end tag. The last case gives its length, 14, because a
// std::string made from the bare literal would end at the NUL and hold just "nul", which is well
// formed.
INSTANTIATE_TEST_SUITE_P(
    Markup, KWRichTextMalformedTest,
    ::testing::Values(MalformedCase{"UnclosedTag", "<b>unclosed"}, MalformedCase{"CrossedTags", "<b>crossed</i>"},
                      MalformedCase{"ClosesTheWrapper", "closes the wrapper</font><b>"},
                      MalformedCase{"BareLessThan", "a < b"}, MalformedCase{"BadTagName", "<1tag/>"},
                      MalformedCase{"UnterminatedAttribute", "<a href=\"x>y</a>"},
                      MalformedCase{"BadByteInCrossedTags", "<b>\xFF</i>"},
                      MalformedCase{"NulInside", std::string("nul\0inside</b>", 14)}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

// ---- laying out ---------------------------------------------------------------------------------

struct LayoutCase {
    const char* name;
    std::string markup;
    // True lays out without wrapping and takes the content size from the result; false wraps at
    // the width of `size` and keeps that size.
    bool ignore;
    Size size;
    WrapMode mode;
    float space;
    std::vector<std::string> nodes;
    // In this table it equals the last line's y with the sign turned: 14.4 when the second
    // unwrapped line sits at -14.4, 0 for a single unwrapped line, and -61.2 when a custom height
    // of 100 leaves the last line at 61.2.
    float renderHeight;
    // The laid-out size while ignoring the content size; the custom size otherwise.
    Size contentSize;
};

// One line per explicit break, no wrapping.
LayoutCase unwrapped(const char* name, std::string markup, std::vector<std::string> nodes, float renderHeight,
                     Size contentSize)
{
    // The width of 20 is deliberately narrower than most of these texts. "aaaa bbbb cccc" takes 78
    // and still has to stay on one line, which shows that the size is not used.
    return {name, std::move(markup), true,         Size(20.0f, 0.0f), WrapMode::WRAP_PER_WORD,
            0.0f, std::move(nodes),  renderHeight, contentSize};
}

// Wrapped at the size's width, from its height down.
LayoutCase wrapped(const char* name, std::string markup, Size size, WrapMode mode, std::vector<std::string> nodes,
                   float renderHeight, float space = 0.0f)
{
    // The size is passed twice, as the width to wrap at and as the content size expected
    // afterwards, because a wrapping widget keeps the size it was given. The spacing comes last
    // only so that it can have a default.
    return {name, std::move(markup), false, size, mode, space, std::move(nodes), renderHeight, size};
}

// A line takes the alignment of its last run. "ab" centred and then plain "cd" start at 0, while
// "cd" followed by centred "ab" moves as a whole: 24 wide in 100 leaves (100 - 24) / 2 = 38, so
// the second run starts at 50. Aligned right, the same width starts at 76.
class KWRichTextLayoutTest : public KWRichTextTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(KWRichTextLayoutTest, PlacesEveryNode)
{
    const LayoutCase& c = GetParam();
    KWRichText* text = layOut(c.markup, c.ignore, c.size, c.mode, c.space);
    EXPECT_EQ(nodesOf(*text), c.nodes);
    // Heights and widths are sums of float line heights and glyph widths, so they are compared
    // with a small tolerance instead of exactly.
    EXPECT_NEAR(text->getRenderHeight(), c.renderHeight, 1e-3);
    EXPECT_NEAR(text->getContentSize().width, c.contentSize.width, 1e-3);
    EXPECT_NEAR(text->getContentSize().height, c.contentSize.height, 1e-3);
    // The size laid out is the custom size too, so callers can read the width of a one-line text.
    EXPECT_EQ(text->getCustomSize(), text->getContentSize());
    // Each placed node has to be attached to the widget itself, so that it moves, draws and
    // receives touches with it.
    for (const engine::RefPtr<engine::Node>& node : text->getProtectedChildren()) {
        EXPECT_EQ(node->getParent(), text);
    }
}

constexpr WrapMode WORD = WrapMode::WRAP_PER_WORD;
constexpr WrapMode CHAR = WrapMode::WRAP_PER_CHAR;
// The height of 0 is what puts the first line at -14.4: wrapped lines are placed downwards from
// the custom height.
const Size kWide(100.0f, 0.0f);
const Size kNarrow(60.0f, 0.0f);
const Size kVeryNarrow(30.0f, 0.0f);
// Five kana of three UTF-8 bytes each, which is why the expected pieces are cut at bytes 6 and 12.
// At 12 points each, two fit in a width of 30 and the fifth is left alone on the last line.
const std::string kKana = "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A";

// At width 60, "aaaa bbbb" takes 51 and another word would make 78, so it wraps; by character, "
// c" brings the line to exactly 60, which still fits. The space at a wrap inside a run is dropped,
// but one ending its run stays, as in 'aaaa bbbb '. Words longer than a line are cut, five letters
// to 30 points, and start on a fresh line after "xx". Each line takes at least one character, so
// widths of 4 and 0 still come to an end. A picture 32 tall after one text line lands at -14.4 -
// 32 = -46.4.
INSTANTIATE_TEST_SUITE_P(
    Markup, KWRichTextLayoutTest,
    ::testing::Values(
        // Without wrapping (the size given does not count): the first line at y = 0, each next one
        // lower by the tallest node of the line before.
        unwrapped("IgnoringBreaksLines", "ab<br/>cd", {"'ab' 0,0", "'cd' 0,-14.4"}, 14.4f, Size(24.0f, 28.8f)),
        unwrapped("IgnoringPutsRunsSideBySide", "ab<b>cd</b>", {"'ab' 0,0", "'cd' 12,0"}, 0.0f, Size(24.0f, 14.4f)),
        unwrapped("ASpaceAtTheEndOfARunKeepsItsWidth", "Get <b>100</b>", {"'Get ' 0,0", "'100' 22.5,0"}, 0.0f,
                  Size(40.5f, 14.4f)),
        unwrapped("IgnoringNeverWraps", "aaaa bbbb cccc", {"'aaaa bbbb cccc' 0,0"}, 0.0f, Size(78.0f, 14.4f)),
        unwrapped("IgnoringPictureWidthOnly", "<img src=\"text/test.png\" width=\"50\"/>", {"img 0,0 50x32"}, 0.0f,
                  Size(50.0f, 32.0f)),
        unwrapped("AMissingPictureIsLeftOut", "a<img src=\"none.png\"/>b", {"'a' 0,0", "'b' 6,0"}, 0.0f,
                  Size(12.0f, 14.4f)),
        // Wrapping: from the custom height down, each line by its tallest node and the spacing.
        wrapped("ABreakGivesTwoLines", "ab<br/>cd", kWide, WORD, {"'ab' 0,-14.4", "'cd' 0,-28.8"}, 28.8f),
        wrapped("VerticalSpaceFromTheCustomHeight", "ab<br/>cd", Size(100.0f, 100.0f), WORD,
                {"'ab' 0,80.6", "'cd' 0,61.2"}, -61.2f, 5.0f),
        wrapped("TheTallestNodeSetsTheDrop", "ab<big>cd</big>", kWide, WORD, {"'ab' 0,-18", "'cd' 12,-18"}, 18.0f),
        wrapped("CentredRun", "<center>abcd</center>", kWide, WORD, {"'abcd' 38,-14.4"}, 14.4f),
        wrapped("RightRun", "<right>abcd</right>", kWide, WORD, {"'abcd' 76,-14.4"}, 14.4f),
        wrapped("ThePlainRunLastMakesTheLineLeft", "<center>ab</center>cd", kWide, WORD,
                {"'ab' 0,-14.4", "'cd' 12,-14.4"}, 14.4f),
        wrapped("TheCentredRunLastCentresTheLine", "cd<center>ab</center>", kWide, WORD,
                {"'cd' 38,-14.4", "'ab' 50,-14.4"}, 14.4f),
        wrapped("EachLineItsOwnAlignment", "ab<br/><center>cd</center>", kWide, WORD, {"'ab' 0,-14.4", "'cd' 44,-28.8"},
                28.8f),
        wrapped("WordWrap", "aaaa bbbb cccc", kNarrow, WORD, {"'aaaa bbbb' 0,-14.4", "'cccc' 0,-28.8"}, 28.8f),
        wrapped("CharacterWrap", "aaaa bbbb cccc", kNarrow, CHAR, {"'aaaa bbbb c' 0,-14.4", "'ccc' 0,-28.8"}, 28.8f),
        wrapped("ARunGoesOnWhereTheLastEnded", "aaaa <b>bbbb cccc</b>", kNarrow, WORD,
                {"'aaaa ' 0,-14.4", "'bbbb' 27,-14.4", "'cccc' 0,-28.8"}, 28.8f),
        wrapped("AWordThatDoesNotFitStartsTheNextLine", "aaaa bbbb <b>cccc</b>", kNarrow, WORD,
                {"'aaaa bbbb ' 0,-14.4", "'cccc' 0,-28.8"}, 28.8f),
        wrapped("AnOverLongWordIsCut", "abcdefghijkl", kVeryNarrow, WORD,
                {"'abcde' 0,-14.4", "'fghij' 0,-28.8", "'kl' 0,-43.2"}, 43.2f),
        wrapped("AnOverLongWordAfterAShortOne", "xx abcdefghijkl", kVeryNarrow, WORD,
                {"'xx' 0,-14.4", "'abcde' 0,-28.8", "'fghij' 0,-43.2", "'kl' 0,-57.6"}, 57.6f),
        wrapped("ACharacterWiderThanTheLine", "ab", Size(4.0f, 0.0f), CHAR, {"'a' 0,-14.4", "'b' 0,-28.8"}, 28.8f),
        wrapped("NoWidthAtAll", "ab cd", Size::ZERO, WORD, {"'a' 0,-14.4", "'b' 0,-28.8", "'c' 0,-43.2", "'d' 0,-57.6"},
                57.6f),
        wrapped("KanaBreaksAnywhere", kKana, kVeryNarrow, WORD,
                {"'" + kKana.substr(0, 6) + "' 0,-14.4", "'" + kKana.substr(6, 6) + "' 0,-28.8",
                 "'" + kKana.substr(12) + "' 0,-43.2"},
                43.2f),
        wrapped("APictureThatDoesNotFitStartsTheNextLine", "abcd<img src=\"text/test.png\" width=\"50\"/>", kNarrow,
                WORD, {"'abcd' 0,-14.4", "img 0,-46.4 50x32"}, 46.4f),
        wrapped("NothingPlaced", "", kWide, WORD, {}, 0.0f)),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST_F(KWRichTextTest, LabelsCarryTheirRunsEffectsFontAndColour)
{
    // The file only has to exist for its name to be found; the text in it is no font, yet the
    // label is still expected to report a TTF face.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("not read", _dir.file("face.ttf")));
    KWRichText* text = layOut("<font color=\"#102030\"><b>b</b><i>i</i><u>u</u><del>d</del></font>"
                              "<font face=\"face.ttf\" size=\"20\"><center>t</center></font><right>r</right>",
                              true);
    std::vector<engine::Label*> labels;
    for (const engine::RefPtr<engine::Node>& node : text->getProtectedChildren()) {
        // One label for each run, in the order of the mark-up: b, i, u, d, t, r. The fixed indices
        // below rely on that and on nothing being wrapped.
        labels.push_back(dynamic_cast<engine::Label*>(node.get()));
        ASSERT_NE(labels.back(), nullptr);
    }
    ASSERT_EQ(labels.size(), 6u);
    EXPECT_TRUE(labels[0]->isBoldEnabled());
    EXPECT_FALSE(labels[0]->isItalicsEnabled());
    EXPECT_TRUE(labels[1]->isItalicsEnabled());
    EXPECT_TRUE(labels[2]->isUnderlineEnabled());
    EXPECT_TRUE(labels[3]->isStrikethroughEnabled());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(labels[i]->getColor(), engine::Color3B(0x10, 0x20, 0x30)) << i;
        EXPECT_EQ(labels[i]->getOpacity(), 255) << i;
        EXPECT_FALSE(labels[i]->isTTF()) << i;
        EXPECT_EQ(labels[i]->getSystemFontName(), "Verdana") << i;
        EXPECT_EQ(labels[i]->getHorizontalAlignment(), engine::TextHAlignment::LEFT) << i;
    }
    EXPECT_TRUE(labels[4]->isTTF());
    EXPECT_EQ(labels[4]->getSystemFontName(), "face.ttf");
    EXPECT_EQ(labels[4]->getSystemFontSize(), 20.0f);
    // The run still carries the left flag it started with; centre, and right for the next label,
    // take precedence over it.
    EXPECT_EQ(labels[4]->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
    EXPECT_EQ(labels[5]->getHorizontalAlignment(), engine::TextHAlignment::RIGHT);
}

TEST_F(KWRichTextTest, FormatsAgainOnlyWhenSomethingChanged)
{
    KWRichText* text = layOut("ab<br/>cd", false, kWide);
    // A copy, not a reference: it keeps the old nodes alive after the widget drops them, so that
    // their parents can be read further down.
    const std::vector<engine::RefPtr<engine::Node>> before = text->getProtectedChildren();
    text->formatText();
    // Compares the nodes by identity, not by text. Equal lists show that a second formatText
    // without a change kept the nodes instead of building new ones that look the same.
    EXPECT_EQ(text->getProtectedChildren(), before);

    text->pushBackElement(KWRichElementText::create(0, engine::Color3B::WHITE, 255, "ef", "Verdana", 12.0f,
                                                    KWRichElementText::ALIGN_RIGHT_FLAG, ""));
    text->formatText();
    // The added run ends the second line, so its right flag moves "cd" too: 24 wide in 100 starts
    // at 76, with "ef" 12 further on. The first line stays where it was.
    EXPECT_EQ(nodesOf(*text), (std::vector<std::string>{"'ab' 0,-14.4", "'cd' 76,-28.8", "'ef' 88,-28.8"}));
    for (const engine::RefPtr<engine::Node>& old : before) {
        // Nodes of the earlier layout have to be detached, or they would be drawn along with the
        // new ones.
        EXPECT_EQ(old->getParent(), nullptr);
    }

    // A run whose label cannot be made is left out.
    text->pushBackElement(KWRichElementText::create(0, engine::Color3B::WHITE, 255, "x", "Verdana", 0.0f, 0, ""));
    text->formatText();
    // The font size of 0 is what makes the label fail. The three earlier runs still get their
    // nodes, so one bad run does not cost the whole text.
    EXPECT_EQ(text->getProtectedChildren().size(), 3u);
    EXPECT_TRUE(logged("left out"));
}

// A long run on a narrow widget (the case that took seconds when every line measured the whole
// rest of the run): 3,200 words, one a line, each its own label, nothing lost or doubled.
TEST_F(KWRichTextTest, ALongRunOnANarrowWidgetGetsALineAWord)
{
    std::string markup;
    for (int i = 0; i < 3200; ++i) {
        // A word is 24 wide and two with their space are 51, so a width of 40 holds exactly one.
        // The space goes before each word but the first and is dropped at the wrap, leaving every
        // label as plain "word".
        markup += i == 0 ? "word" : " word";
    }
    KWRichText* text = layOut(markup, false, Size(40.0f, 0.0f));
    const std::vector<engine::RefPtr<engine::Node>>& nodes = text->getProtectedChildren();
    ASSERT_EQ(nodes.size(), 3200u);
    for (const engine::RefPtr<engine::Node>& node : nodes) {
        auto* label = dynamic_cast<engine::Label*>(node.get());
        // Fatal checks end the test at the first wrong node, where EXPECT could print thousands of
        // failures.
        ASSERT_NE(label, nullptr);
        ASSERT_EQ(label->getString(), "word");
    }
    // 3,200 lines have 3,199 drops between the first and the last, about 46,065.6 points. The wide
    // tolerance allows for float rounding that builds up over that many steps.
    EXPECT_NEAR(nodes.front()->getPositionY() - nodes.back()->getPositionY(), 3199 * 14.4f, 5.0f);
}

TEST_F(KWRichTextTest, ACustomNodeIsPlacedAsItIs)
{
    engine::Node* node = engine::Node::create();
    node->setContentSize(Size(20.0f, 30.0f));
    KWRichText* text = KWRichText::createWithXML("ab");
    // The element's colour and opacity are written to the node given, replacing what it had, as
    // the checks below confirm.
    text->pushBackElement(KWRichElementCustomNode::create(0, engine::Color3B(1, 2, 3), 40, node));
    text->formatText();
    EXPECT_EQ(nodesOf(*text), (std::vector<std::string>{"'ab' 0,0", "node 12,0"}));
    EXPECT_EQ(node->getColor(), engine::Color3B(1, 2, 3));
    EXPECT_EQ(node->getOpacity(), 40);
    // The width is 12 for "ab" plus 20 for the node; the height is that of the taller one, 30
    // against 14.4. No size or mode was set, so this also shows that a new widget lays out without
    // wrapping.
    EXPECT_EQ(text->getContentSize(), Size(32.0f, 30.0f));
}

TEST_F(KWRichTextTest, AWidgetAddedUnformattedIsLaidOutBeforeItIsDrawn)
{
    KWRichText* text = KWRichText::createWithXML("ab<br/>cd");
    _scene->addChild(text);
    // Adding to the scene does not format by itself; the nodes appear during the next frame, which
    // is why they are checked on both sides of the step.
    EXPECT_TRUE(text->getProtectedChildren().empty());
    _driver.stepFrames(1);
    EXPECT_EQ(nodesOf(*text), (std::vector<std::string>{"'ab' 0,0", "'cd' 0,-14.4"}));
}

// ---- links --------------------------------------------------------------------------------------

TEST_F(KWRichTextTest, ATappedLinkOpensInTheBrowser)
{
    // "go " takes 15 points, so the link's label covers x 115 to 139 and y 100 to 114.4.
    KWRichText* text = layOut("go <a href=\"https://example.com/news\">news</a>", true);
    text->setPosition(100.0f, 100.0f);
    _scene->addChild(text);
    _driver.stepFrames(1);

    // The first tap is on the plain "go ", the second two points past the link's right edge at
    // 139. Neither may open anything, so the list is checked before the tap in the middle at 115 +
    // 12 = 127.
    _fingers.tap(Vec2(110.0f, 107.0f));
    _fingers.tap(Vec2(141.0f, 107.0f));
    EXPECT_TRUE(_platform->callTexts().empty());
    _fingers.tap(Vec2(127.0f, 107.0f));
    // The full list is compared, so a single tap that opened the address twice would fail as well.
    EXPECT_EQ(_platform->callTexts(), (std::vector<std::string>{"launchUrl(https://example.com/news)"}));
}

TEST_F(KWRichTextTest, EveryPieceOfAWrappedLinkOpensIt)
{
    KWRichText* text = layOut("<a href=\"http://example.com/a\">aaaa bbbb</a>", false, Size(30.0f, 0.0f));
    text->setPosition(100.0f, 100.0f);
    _scene->addChild(text);
    _driver.stepFrames(1);
    // Confirms the split before tapping: if the text stayed on one line, the taps below would be
    // aimed at the wrong places.
    ASSERT_EQ(nodesOf(*text), (std::vector<std::string>{"'aaaa' 0,-14.4", "'bbbb' 0,-28.8"}));

    // The pieces reach down from the widget's y of 100: "aaaa" covers 85.6 to 100 and "bbbb" 71.2
    // to 85.6, so y 93 and y 78 hit one each.
    _fingers.tap(Vec2(110.0f, 93.0f));
    _fingers.tap(Vec2(110.0f, 78.0f));
    EXPECT_EQ(_platform->callTexts(),
              (std::vector<std::string>{"launchUrl(http://example.com/a)", "launchUrl(http://example.com/a)"}));
}

TEST_F(KWRichTextTest, OnlyWebAddressesAreOpened)
{
    struct Case {
        std::string url;
        bool opened;
    };
    // The scheme is matched without regard to case and needs the "//", so "https:example.com" is
    // refused. An accepted address is passed on as written, capitals included.
    const std::vector<Case> cases = {
        {"HTTPS://EXAMPLE.COM/", true},   {"http://example.com/", true},
        {"javascript:alert(1)", false},   {"file:///etc/passwd", false},
        {"market://details?id=x", false}, {"native://page/top", false},
        {"https:example.com", false},     {"", false},
    };
    for (const Case& c : cases) {
        // Calls and log are cleared for each case, since a refusal logged for an earlier address
        // would otherwise satisfy the check for a later one.
        _platform->clearCalls();
        clearLog();
        KWRichText* text = KWRichText::createWithXML("");
        // The element is built directly so that the url flag can be set with an empty address,
        // which an <a> tag without one does not produce.
        text->pushBackElement(KWRichElementText::create(0, engine::Color3B::BLUE, 255, "link", "Verdana", 12.0f,
                                                        KWRichElementText::URL_FLAG, c.url));
        text->formatText();
        text->setPosition(100.0f, 100.0f);
        _scene->addChild(text);
        _driver.stepFrames(1);
        _fingers.tap(Vec2(110.0f, 107.0f));
        // Each widget is taken away before the next one goes to the same place; left there, it
        // could take the following tap and open its own address.
        text->removeFromParent();
        if (c.opened) {
            EXPECT_EQ(_platform->callTexts(), (std::vector<std::string>{"launchUrl(" + c.url + ")"})) << c.url;
        } else {
            EXPECT_TRUE(_platform->callTexts().empty()) << c.url;
            EXPECT_TRUE(logged("not an http or https address")) << c.url;
        }
    }
}

} // namespace
