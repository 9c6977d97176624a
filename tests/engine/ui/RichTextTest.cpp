/*
 * Checks how rich text is split, laid out, sized and made to answer link taps, through a small
 * widget that exposes the base's protected functions. Elements pushed to the widget go through its
 * formatting, which lets the base turn them into nodes on lines and then places those nodes as
 * protected children; the tests read the result back as short strings. The split searches need no
 * layout: they get a function that measures a piece of text, here backed by one shared label. A
 * changed flag links the two halves, as formatting does its work only while the flag is set and
 * clears it at the end.
 */
#include "engine/ui/RichText.h"

#include "UiFixture.h"
#include "engine/actions/DelayTime.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/RichElementCustomNode.h"
#include "engine/ui/RichElementImage.h"
#include "engine/ui/RichElementNewLine.h"
#include "engine/ui/RichElementText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ui {

using engine::RichText;
using engine::Size;
using engine::Vec2;
using WrapMode = engine::RichText::WrapMode;

// The smallest widget on the base: pictures and nodes wrapped by the base's own handling, each
// node where the base's lines put it (x by the widths before it, one line 100 points lower than
// the last), and the links it was asked to open.
class ProbeRichText : public RichText {
public:
    ENGINE_CREATE_FUNC(ProbeRichText)

    void formatText() override
    {
        // Counted before the flag is looked at, so the number shows how often the widget was asked
        // to format, not how often it did.
        ++formats;
        if (!isFormatTextDirty()) {
            return;
        }
        // Takes back the nodes of the last layout, so that a custom node has no parent when it is
        // placed again.
        removeAllProtectedChildren();
        releaseLines();
        // Opens the first line; the handlers below append to the current line and start another
        // when a node does not fit.
        addNewLine();
        // An element of a kind not handled here, such as a text, matches no branch and leaves
        // nothing on the lines.
        for (const engine::RefPtr<engine::RichElement>& element : getElements()) {
            if (auto* image = dynamic_cast<engine::RichElementImage*>(element.get())) {
                handleImageRenderer(image->getFilePath(), image->getColor(), image->getOpacity(), image->getWidth(),
                                    image->getHeight());
            } else if (auto* custom = dynamic_cast<engine::RichElementCustomNode*>(element.get())) {
                handleCustomRenderer(custom->getCustomNode(), custom->getColor(), custom->getOpacity());
            } else if (element->getType() == engine::RichElement::Type::NEWLINE) {
                addNewLine();
            }
        }
        float y = 0.0f;
        for (const auto& line : getLines()) {
            float x = 0.0f;
            for (const engine::RefPtr<engine::Node>& node : line) {
                node->setPosition(x, y);
                // Advances by the renderer's width as the base counts it, which for a label
                // includes the spaces at its end.
                x += getRendererWidth(node.get());
                addProtectedChild(node.get(), 1);
            }
            y -= 100.0f;
        }
        // The lines hold references to the nodes, so they are emptied once the nodes have become
        // protected children and are held there.
        releaseLines();
        // A fixed size that no test sets itself, so a content size of 1 x 2 shows that it came
        // from formatting.
        updateContentSizeWithTextureSize(Size(1.0f, 2.0f));
        // Cleared last: a change of size marks the layout as changed, and a flag left set would
        // make the widget format again on the next frame.
        setFormatTextDirty(false);
    }

    // Records the address instead of opening it, so the tests never leave the program.
    void openLink(const std::string& url) override { opened.push_back(url); }

    using RichText::addNewLine;
    using RichText::findSplitPosition;
    using RichText::getRendererWidth;
    using RichText::isFormatTextDirty;
    using RichText::makeImageRenderer;
    using RichText::pushToContainer;
    using RichText::setFormatTextDirty;

    int formats = 0;
    std::vector<std::string> opened;
};

class RichTextTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        measure = engine::Label::createWithSystemFont("", "Helvetica", 12.0f);
        // The label is in no node tree, so the fixture needs a reference of its own to keep it for
        // the whole test.
        measure->retain();
    }
    void TearDown() override
    {
        measure->release();
        UiTest::TearDown();
    }

    // The width of a piece as a 12-point label measures it: lowercase 6, space 3, kana 12.
    RichText::TextWidth widthOf()
    {
        // The function works on the fixture's label and replaces its text on each call, so it must
        // not outlive the fixture.
        return [this](const std::string& piece) {
            measure->setString(piece);
            return measure->getContentSize().width;
        };
    }

    // The protected children as "x,y wxh".
    static std::vector<std::string> placed(const RichText& text)
    {
        // Positions and sizes are cut to whole numbers, which suits the layouts compared here as
        // they have no fractions.
        std::vector<std::string> out;
        for (const engine::RefPtr<engine::Node>& node : text.getProtectedChildren()) {
            const Size& size = node->getContentSize();
            out.push_back(std::to_string(static_cast<int>(node->getPositionX())) + "," +
                          std::to_string(static_cast<int>(node->getPositionY())) + " " +
                          std::to_string(static_cast<int>(size.width)) + "x" +
                          std::to_string(static_cast<int>(size.height)));
        }
        return out;
    }

    engine::Label* measure = nullptr;
};

// ---- split searches -----------------------------------------------------------------------------

struct SplitCase {
    const char* name;
    WrapMode mode;
    std::string text;
    float width;
    // Characters before the cut, counted as code points and not bytes; 0 when no place fits.
    int split;
};

class RichTextSplitTest : public RichTextTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(RichTextSplitTest, CutsAtTheLastPlaceThatFits)
{
    const SplitCase& c = GetParam();
    const int split = c.mode == WrapMode::WRAP_PER_WORD
                          ? RichText::findSplitPositionForWord(c.text, c.width, widthOf())
                          : RichText::findSplitPositionForChar(c.text, c.width, widthOf());
    EXPECT_EQ(split, c.split);
}

// Kana are 12 wide and may be cut between, so two of them (24) fit into 30. In "ab " plus two kana
// the whole is 39 and would fit into 40, yet the answer is 4: the end of the text is not a place
// to cut, and the last one inside is before the second kana. At the no-break space "a" alone would
// fit into 10, so the 0 shows that it is no boundary.
INSTANTIATE_TEST_SUITE_P(
    Texts, RichTextSplitTest,
    ::testing::Values(
        // "aaaa bbbb" is 51 wide, "aaaa" 24.
        SplitCase{"WordBeforeTheLastSpaceThatFits", WrapMode::WRAP_PER_WORD, "aaaa bbbb cccc", 60.0f, 9},
        SplitCase{"WordOneSpaceEarlier", WrapMode::WRAP_PER_WORD, "aaaa bbbb cccc", 50.0f, 4},
        SplitCase{"WordExactlyFilling", WrapMode::WRAP_PER_WORD, "aaaa bbbb cccc", 51.0f, 9},
        SplitCase{"WordNoneFits", WrapMode::WRAP_PER_WORD, "aaaa bbbb cccc", 20.0f, 0},
        SplitCase{"WordWithoutBoundary", WrapMode::WRAP_PER_WORD, "abcdefghijkl", 30.0f, 0},
        SplitCase{"WordBesideKana", WrapMode::WRAP_PER_WORD, "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86", 30.0f, 2},
        SplitCase{"WordBeforeKanaAfterSpace", WrapMode::WRAP_PER_WORD, "ab \xE3\x81\x82\xE3\x81\x84", 40.0f, 4},
        SplitCase{"WordNotAtNoBreakSpace", WrapMode::WRAP_PER_WORD, "a\u00A0b c", 10.0f, 0},
        SplitCase{"CharLastThatFits", WrapMode::WRAP_PER_CHAR, "abcdefghijkl", 30.0f, 5},
        SplitCase{"CharNotEvenTheFirst", WrapMode::WRAP_PER_CHAR, "abcdefghijkl", 5.0f, 0},
        SplitCase{"CharCountsCodePoints", WrapMode::WRAP_PER_CHAR, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 13.0f, 2},
        SplitCase{"CharBadBytesCountOnce", WrapMode::WRAP_PER_CHAR, "a\xFF\xFFz", 12.0f, 2}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

// The searches read a long text only as far as a line reaches: what they measure stays about a
// line long however long the text is, for words, for one word longer than the line and per
// character.
TEST_F(RichTextTest, TheSearchesMeasureOnlyWhatALineReaches)
{
    std::string words;
    for (int i = 0; i < 20000; ++i) {
        words += "ab ";
    }
    const std::string oneWord(60000, 'a');
    struct Case {
        WrapMode mode;
        const std::string* text;
        int split;
    };
    // The line is 40 wide and "ab " takes 15. "ab ab" is 27 and "ab ab ab" is 42, so words are cut
    // at 5. Per character "ab ab a" is 36 and the next letter makes 42, so the cut is at 7. The
    // single long word has no boundary and gives 0.
    for (const Case& c : {Case{WrapMode::WRAP_PER_WORD, &words, 5}, Case{WrapMode::WRAP_PER_WORD, &oneWord, 0},
                          Case{WrapMode::WRAP_PER_CHAR, &words, 7}}) {
        std::size_t longest = 0;
        int calls = 0;
        // Wraps the real measuring function to note the longest piece and the number of calls.
        // Either would grow with the 60000 characters if a search measured the whole text.
        RichText::TextWidth counting = [&, measureWidth = widthOf()](const std::string& piece) {
            longest = std::max(longest, piece.size());
            ++calls;
            return measureWidth(piece);
        };
        // Starts as the opposite of the expected answer, so the check fails if the search does not
        // write to it. The same goes for the false further down.
        bool allFit = true;
        const int split = c.mode == WrapMode::WRAP_PER_WORD
                              ? RichText::findSplitPositionForWord(*c.text, 40.0f, counting, &allFit)
                              : RichText::findSplitPositionForChar(*c.text, 40.0f, counting, &allFit);
        EXPECT_EQ(split, c.split);
        EXPECT_FALSE(allFit);
        EXPECT_LE(longest, 32u);
        EXPECT_LE(calls, 12);
    }
    bool allFit = false;
    // The cut is at the one space although all 27 points fit into 100. The flag tells the caller
    // that the search met no piece too wide, so the whole text is still worth measuring.
    EXPECT_EQ(RichText::findSplitPositionForWord("ab cd", 100.0f, widthOf(), &allFit), 2);
    EXPECT_TRUE(allFit) << "every piece fit: the whole may too";
    // The offset is in bytes: "a" takes one and the accented letter two, so two characters end at
    // byte 3. A count past the end stops at the text's length, 5 bytes.
    EXPECT_EQ(RichText::characterOffset("a\xC3\xA9\xFFz", 2), 3u);
    EXPECT_EQ(RichText::characterOffset("a\xC3\xA9\xFFz", 9), 5u);
}

TEST_F(RichTextTest, OnALineThatHoldsNothingAtLeastOneCharacterIsTaken)
{
    ProbeRichText* text = ProbeRichText::create();
    text->setContentSize(Size(30.0f, 0.0f));
    // The answer depends on whether the current line holds something, so there has to be a line,
    // here an empty one.
    text->addNewLine();
    // A word wider than the line is cut between characters.
    EXPECT_EQ(text->findSplitPosition("abcdefghijkl mn", 30.0f, widthOf()), 5);
    // A character wider than the line stays on it alone.
    EXPECT_EQ(text->findSplitPosition("ab", 4.0f, widthOf()), 1);
    text->setWrapMode(WrapMode::WRAP_PER_CHAR);
    EXPECT_EQ(text->findSplitPosition("ab", 4.0f, widthOf()), 1);
    // With no characters at all there is nothing to force onto the line, and the answer stays 0.
    EXPECT_EQ(text->findSplitPosition("", 4.0f, widthOf()), 0);

    // On a line that holds something the run goes to the next line whole.
    text->pushToContainer(engine::Node::create());
    EXPECT_EQ(text->findSplitPosition("ab", 4.0f, widthOf()), 0);
    text->setWrapMode(WrapMode::WRAP_PER_WORD);
    // Five letters would fit into 30, as in the first check, but the word is not broken while a
    // fresh line can still take it from its start.
    EXPECT_EQ(text->findSplitPosition("abcdefghijkl", 30.0f, widthOf()), 0);
}

TEST_F(RichTextTest, TextsAreCutBetweenCharacters)
{
    // Four characters in five bytes: the accented letter is two bytes and the stray byte counts as
    // a character of its own. Cutting at byte 2 would split the letter.
    const std::string text = "a\xC3\xA9\xFFz";
    EXPECT_EQ(RichText::textBeforeCharacter(text, 2), "a\xC3\xA9");
    EXPECT_EQ(RichText::textFromCharacter(text, 2), "\xFFz");
    EXPECT_EQ(RichText::textFromCharacter(text, 3), "z");
    EXPECT_EQ(RichText::textBeforeCharacter(text, 0), "");
    // A count past the end is not an error: the part before it is the whole text and the part from
    // it is empty.
    EXPECT_EQ(RichText::textBeforeCharacter(text, 9), text);
    EXPECT_EQ(RichText::textFromCharacter(text, 0), text);
    EXPECT_EQ(RichText::textFromCharacter(text, 4), "");
    EXPECT_EQ(RichText::textFromCharacter(text, 9), "");
}

TEST_F(RichTextTest, ALabelTakesTheSpacesAfterItsLastLetter)
{
    struct Case {
        std::string text;
        float width;
    };
    // A letter is 6 wide and a space 3, so two spaces after "ab" give 12 + 6 = 18. Without them
    // the next node on the line would start too far left. In a text of two lines the space at the
    // end adds nothing.
    const std::vector<Case> cases = {
        {"ab", 12.0f}, {"ab  ", 18.0f},    {" ab", 15.0f},
        {"  ", 6.0f},  {"ab\ncd ", 12.0f}, // two lines: the widest line, as the label says
    };
    for (const Case& c : cases) {
        engine::Label* label = engine::Label::createWithSystemFont(c.text, "Helvetica", 12.0f);
        EXPECT_FLOAT_EQ(ProbeRichText::getRendererWidth(label), c.width) << '"' << c.text << '"';
    }
    engine::Sprite* sprite = engine::Sprite::create("frame.png");
    EXPECT_FLOAT_EQ(ProbeRichText::getRendererWidth(sprite), 60.0f);
}

// ---- images and nodes ---------------------------------------------------------------------------

TEST_F(RichTextTest, APictureIsScaledOnTheAxesGiven)
{
    struct Case {
        int width;
        int height;
        Size size;
        Vec2 scale;
    };
    // frame.png is 60 x 30.
    const std::vector<Case> cases = {
        {-1, -1, Size(60.0f, 30.0f), Vec2(1.0f, 1.0f)}, {50, -1, Size(50.0f, 30.0f), Vec2(50.0f / 60.0f, 1.0f)},
        {-1, 15, Size(60.0f, 15.0f), Vec2(1.0f, 0.5f)}, {120, 60, Size(120.0f, 60.0f), Vec2(2.0f, 2.0f)},
        {-7, -3, Size(60.0f, 30.0f), Vec2(1.0f, 1.0f)}, {0, -1, Size(0.0f, 30.0f), Vec2(0.0f, 1.0f)},
    };
    ProbeRichText* text = ProbeRichText::create();
    for (const Case& c : cases) {
        engine::Sprite* sprite = text->makeImageRenderer("frame.png", c.width, c.height);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), c.size) << c.width << " x " << c.height;
        EXPECT_FLOAT_EQ(sprite->getScaleX(), c.scale.x) << c.width;
        EXPECT_FLOAT_EQ(sprite->getScaleY(), c.scale.y) << c.height;
    }
    // A picture that cannot be loaded gives null, which lets the layout leave it out.
    EXPECT_EQ(text->makeImageRenderer("missing.png", 10, 10), nullptr);
    EXPECT_TRUE(logged("missing.png"));
}

TEST_F(RichTextTest, PicturesAndNodesGoToTheNextLineWhenTheyDoNotFit)
{
    ProbeRichText* text = ProbeRichText::create();
    // The given size is ignored by default; turning that off makes the width of 100 the limit at
    // which lines wrap.
    text->ignoreContentAdaptWithSize(false);
    text->setContentSize(Size(100.0f, 0.0f));
    engine::Node* node = engine::Node::create();
    node->setContentSize(Size(30.0f, 10.0f));
    const engine::Color3B red(255, 0, 0);
    for (engine::RichElement* element : std::vector<engine::RichElement*>{
             engine::RichElementImage::create(0, red, 200, "frame.png"),       // 60: fits
             engine::RichElementCustomNode::create(0, red, 100, node),         // 90: fits
             engine::RichElementImage::create(0, red, 255, "frame.png"),       // 150: next line
             engine::RichElementNewLine::create(0, red, 255),                  //
             engine::RichElementImage::create(0, red, 255, "button_wide.png"), // missing: left out
         }) {
        text->pushBackElement(element);
    }
    text->formatText();
    // The second and third nodes show the wrap: 60 + 30 = 90 leaves no room for another 60. The
    // missing picture after the line break leaves no entry, not even an empty one.
    EXPECT_EQ(placed(*text), (std::vector<std::string>{"0,0 60x30", "60,0 30x10", "0,-100 60x30"}));
    // The element's colour and opacity are put on the caller's own node, not on a copy, and that
    // node becomes a child of the widget.
    EXPECT_EQ(node->getColor(), red);
    EXPECT_EQ(node->getOpacity(), 100);
    EXPECT_EQ(node->getParent(), text);
}

TEST_F(RichTextTest, AWideNodeStaysOnALineThatHoldsNothing)
{
    ProbeRichText* text = ProbeRichText::create();
    text->ignoreContentAdaptWithSize(false);
    text->setContentSize(Size(40.0f, 0.0f));
    text->pushBackElement(engine::RichElementImage::create(0, engine::Color3B::WHITE, 255, "frame.png"));
    text->pushBackElement(engine::RichElementImage::create(0, engine::Color3B::WHITE, 255, "frame.png"));
    text->formatText();
    // Both pictures are 60 wide on lines of 40. The first stays where it is, with no blank line
    // before it, and the second moves down once and then stays too.
    EXPECT_EQ(placed(*text), (std::vector<std::string>{"0,0 60x30", "0,-100 60x30"}));
}

TEST_F(RichTextTest, ANodeOfAnotherParentIsLeftWhereItIs)
{
    engine::Node* owner = engine::Node::create();
    engine::Node* node = engine::Node::create();
    // A position that the layout would not give, so a node that was moved by mistake is noticed.
    node->setPosition(5.0f, 6.0f);
    owner->addChild(node);
    ProbeRichText* text = ProbeRichText::create();
    text->ignoreContentAdaptWithSize(false);
    text->pushBackElement(engine::RichElementCustomNode::create(0, engine::Color3B::RED, 255, node));
    text->formatText();
    EXPECT_TRUE(text->getProtectedChildren().empty());
    EXPECT_EQ(node->getParent(), owner);
    EXPECT_EQ(node->getPosition(), Vec2(5.0f, 6.0f));
    EXPECT_TRUE(logged("another parent"));
    // An element without a node is refused when it is created, so the layout does not meet one.
    EXPECT_EQ(engine::RichElementCustomNode::create(0, engine::Color3B::RED, 255, nullptr), nullptr);
}

// ---- protected children -------------------------------------------------------------------------

TEST_F(RichTextTest, TakingBackItsOwnNodesLeavesTheCallersChildren)
{
    ProbeRichText* text = ProbeRichText::create();
    scene->addChild(text);
    engine::Node* callers = engine::Node::create();
    // An ordinary child of the widget, kept apart from the protected ones, so relaying the text
    // must not remove it.
    text->addChild(callers);
    engine::Node* custom = engine::Node::create();
    text->pushBackElement(engine::RichElementCustomNode::create(0, engine::Color3B::WHITE, 255, custom));
    text->formatText();
    ASSERT_EQ(custom->getParent(), text);
    // Long enough to be still running at the end of the test; a removal with cleanup would have
    // stopped it.
    custom->runAction(engine::DelayTime::create(10.0f));

    text->removeAllProtectedChildren();
    EXPECT_EQ(callers->getParent(), text);
    EXPECT_EQ(custom->getParent(), nullptr);
    EXPECT_TRUE(text->getProtectedChildren().empty());
    // Not cleaned up: the node's action goes on when it comes back.
    EXPECT_EQ(custom->getNumberOfRunningActions(), 1u);

    // The node is already an ordinary child of the widget, so it is refused with a log line and
    // not listed twice.
    text->addProtectedChild(callers, 1);
    EXPECT_TRUE(text->getProtectedChildren().empty());
    EXPECT_TRUE(logged("addProtectedChild"));
}

// ---- the changed flag and sizes -----------------------------------------------------------------

TEST_F(RichTextTest, EverythingTheLayoutDependsOnMarksItChanged)
{
    ProbeRichText* text = ProbeRichText::create();
    // Gives the size a known start, so that 80 x 50 in the list below is a change.
    text->setContentSize(Size(100.0f, 50.0f));
    std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"element", [&] { text->pushBackElement(engine::RichElementNewLine::create(0, engine::Color3B::WHITE, 255)); }},
        {"wrap mode", [&] { text->setWrapMode(WrapMode::WRAP_PER_CHAR); }},
        {"vertical space", [&] { text->setVerticalSpace(4.0f); }},
        {"size", [&] { text->setContentSize(Size(80.0f, 50.0f)); }},
        {"size mode", [&] { text->ignoreContentAdaptWithSize(false); }},
    };
    for (const auto& [name, change] : changes) {
        // The cases share one widget, so the flag is cleared first; otherwise a change that forgot
        // to set it would pass on the strength of the one before.
        text->setFormatTextDirty(false);
        change();
        EXPECT_TRUE(text->isFormatTextDirty()) << name;
        // The same value again changes nothing.
        text->setFormatTextDirty(false);
        // Pushing an element adds another one every time, so it is left out of the check that a
        // repeated value changes nothing.
        if (std::string(name) != "element") {
            change();
            EXPECT_FALSE(text->isFormatTextDirty()) << name;
        }
    }
    text->pushBackElement(nullptr);
    // Just the line break from the list above: the null element was logged and not stored.
    EXPECT_EQ(text->getElements().size(), 1u);
    EXPECT_TRUE(logged("null element"));
}

TEST_F(RichTextTest, TheSizeFollowsTheContentOnlyWhileTheGivenSizeIsIgnored)
{
    ProbeRichText* text = ProbeRichText::create();
    EXPECT_TRUE(text->isIgnoreContentAdaptWithSize());
    // Overwritten by formatting, since in this mode the size follows the content; the custom size
    // follows with it.
    text->setContentSize(Size(300.0f, 40.0f));
    text->formatText();
    EXPECT_EQ(text->getContentSize(), Size(1.0f, 2.0f));
    EXPECT_EQ(text->getCustomSize(), Size(1.0f, 2.0f));

    // Setting the size again also marks the layout as changed. Without that the second formatting
    // would return early and the check would show nothing.
    text->setContentSize(Size(300.0f, 40.0f));
    text->ignoreContentAdaptWithSize(false);
    text->formatText();
    EXPECT_EQ(text->getContentSize(), Size(300.0f, 40.0f));
    EXPECT_EQ(text->getCustomSize(), Size(300.0f, 40.0f));
}

TEST_F(RichTextTest, AChangedWidgetFormatsItselfBeforeItIsDrawn)
{
    ProbeRichText* text = ProbeRichText::create();
    text->pushBackElement(engine::RichElementImage::create(0, engine::Color3B::WHITE, 255, "frame.png"));
    scene->addChild(text);
    driver.stepFrames(3);
    // One call in three frames: the first frame formats and clears the flag, and an unchanged
    // widget is not asked again.
    EXPECT_EQ(text->formats, 1);
    EXPECT_EQ(text->getProtectedChildren().size(), 1u);
}

// ---- links --------------------------------------------------------------------------------------

TEST_F(RichTextTest, ATappedLinkAsksTheRichTextItSitsInToOpenIt)
{
    int below = 0;
    addTouchCounter(&below);
    ProbeRichText* text = ProbeRichText::create();
    text->setPosition(100.0f, 100.0f);
    scene->addChild(text);
    // Formatted first, so the drawing does not take the link back.
    text->formatText();
    engine::Sprite* link = engine::Sprite::create("frame.png");
    // Taking back the protected children may drop the last other reference to the link, which is
    // used again after that.
    const engine::RefPtr<engine::Sprite> keep(link);
    // Anchored at its corner, the 60 x 30 picture covers about (100, 100) to (160, 130) on the
    // screen, so (130, 115) is its middle and (170, 115) lies to the right of it.
    link->setAnchorPoint(Vec2::ZERO);
    // The link has no parent yet, so the rich text to ask cannot be settled here; it is found from
    // where the link sits when it is tapped.
    RichText::addLinkListener(link, "https://example.com/news");
    text->addProtectedChild(link, 1);

    touches.tap(Vec2(130.0f, 115.0f));
    EXPECT_EQ(text->opened, (std::vector<std::string>{"https://example.com/news"}));
    EXPECT_EQ(below, 0);

    // Outside it, or let go outside it: nothing opens; a touch outside reaches what lies below.
    touches.tap(Vec2(170.0f, 115.0f));
    // This touch begins on the link and is claimed by it, so it does not reach the layer below
    // even though it ends elsewhere. The count of 1 comes from the tap before it.
    touches.drag(Vec2(130.0f, 115.0f), Vec2(300.0f, 300.0f), 0.2);
    EXPECT_EQ(text->opened.size(), 1u);
    EXPECT_EQ(below, 1);

    // A link that left its rich text opens nothing.
    text->removeAllProtectedChildren();
    // The link is back at the same place on the screen with its listener still on it, but its
    // parent is now the scene, so there is no rich text to ask.
    scene->addChild(link);
    link->setPosition(100.0f, 100.0f);
    touches.tap(Vec2(130.0f, 115.0f));
    EXPECT_EQ(text->opened.size(), 1u);
}

} // namespace ui
