/*
 * Checks a strip that shows hint texts one after another, each sliding in from the right, resting,
 * and sliding out as the next one enters. The texts come from a page's hint file, or from a
 * fallback text when the file gives none. Tests first size the strip and give it a list, then call
 * startAnimation and step the driver frame by frame, reading the labels among the strip's
 * children. All timing is counted in frames of 1/60 s, so the expected positions depend on exact
 * frame sums.
 */
#include "QOX/Common/QOXPageHintDisplay.h"

#include "Classes/QOX/Common/MenuDialogTestFixture.h"
#include "QOX/PageMenu/QOXPageCreator.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/PropertyList.h"
#include "engine/text/Label.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// The unit list page, whose key names its hint file.
constexpr int kPageId = 5;
// The positions in the tests follow from this width: a label starts at 1.2 x 640 = 768, beyond the
// right edge, and comes to rest at 8.
constexpr float kWidth = 640.0f;
constexpr float kHeight = 30.0f;
// Frames of 1/60 s: the slide-in, and the time from one label's start to the next one's.
constexpr int kSlideFrames = 30;
// A slide of 0.5 s and a show time of 3 s make 3.5 s, or 210 frames. The slide-out adds nothing,
// since it runs while the next label slides in.
constexpr int kStepFrames = 210;

} // namespace

// Puts a strip on the menu scene and offers helpers to write a page's hint file and to sample the
// texts while the driver moves time on.
class QOXPageHintDisplayTest : public MenuDialogTestFixture {
protected:
    // A strip of the pages' size on the menu scene, at the height of the footer.
    QOXPageHintDisplay* strip()
    {
        QOXPageHintDisplay* hint = QOXPageHintDisplay::create();
        if (hint == nullptr) {
            return nullptr;
        }
        // The size is set before any label is made, because each label takes the strip's width and
        // height and starts its slide at a multiple of the width.
        hint->setContentSize(engine::Size(kWidth, kHeight));
        hint->setPosition(engine::Vec2(0.0f, QOXBaseScene::getFooterLayerRect().size.height));
        menuScene()->addChild(hint);
        return hint;
    }

    // The page's hint file with these elements in its "texts" array.
    void writeHintFile(engine::Array* texts)
    {
        // The helper returns void because ASSERT_TRUE leaves the function with a plain return. It
        // has to run before setupTextByPageId, which reads the file.
        auto* file = engine::Dictionary::create();
        file->setObject(texts, "texts");
        const std::string path = QOXPageHintDisplay::hintFilePath(kPageId);
        // The part of the path before the last slash is the folder; it must exist before the file
        // can be written into it.
        ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/'))));
        ASSERT_TRUE(engine::PropertyList::writeToFile(file, path));
    }

    // Picks the labels out of the strip's children and keeps the child order, so during a change
    // the outgoing label comes first and the incoming one second.
    static std::vector<engine::Label*> labels(QOXPageHintDisplay* hint)
    {
        std::vector<engine::Label*> found;
        for (engine::Node* child : hint->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) {
                found.push_back(label);
            }
        }
        return found;
    }

    // The texts shown at rest, one cycle step after another, starting now.
    std::vector<std::string> restingTexts(QOXPageHintDisplay* hint, int steps)
    {
        std::vector<std::string> texts;
        // One frame more than the slide puts the first sample just inside the resting time. Each
        // further sample comes 210 frames later, at frames 31, 241 and 451 when called right after
        // the start, and so meets the next label at the same point of its rest.
        _driver.stepFrames(kSlideFrames + 1);
        for (int step = 0; step < steps; ++step) {
            texts.push_back(hint->getShowingText());
            _driver.stepFrames(kStepFrames);
        }
        return texts;
    }
};

TEST_F(QOXPageHintDisplayTest, TheHintFileLiesUnderTheAppFolderByPageKey)
{
    EXPECT_EQ(QOXPageHintDisplay::hintFilePath(kPageId),
              _dir.file("AppData/save/qox/config/hint/" + QOXPageCreator::getPageKey(kPageId) + ".plist"));
    // The key is pinned as well, because a changed key would make the page look for a different
    // file.
    EXPECT_EQ(QOXPageCreator::getPageKey(kPageId), "listcard");
}

// A missing file is an ordinary case: the page's text becomes a list of one, and the cycle wraps
// from that entry back to itself.
TEST_F(QOXPageHintDisplayTest, WithoutAHintFileOnlyThePagesTextShowsOverAndOver)
{
    QOXPageHintDisplay* hint = strip();
    ASSERT_NE(hint, nullptr);
    hint->setupTextByPageId(kPageId, "Select a Unit.");
    EXPECT_EQ(hint->getTextList(), std::vector<std::string>{"Select a Unit."});
    hint->startAnimation();
    EXPECT_EQ(restingTexts(hint, 3), (std::vector<std::string>{"Select a Unit.", "Select a Unit.", "Select a Unit."}));
    // Nothing may be logged for a missing file. The message after the check is evaluated only when
    // it fails, and then there is at least one line for front() to return.
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

// Once the file gives at least one text, the page's own text is not shown. The bool and the
// dictionary leave no gap in the list, so the third sample is already the first text again.
TEST_F(QOXPageHintDisplayTest, TheFilesStringsShowInTurnAndOtherElementsAreSkipped)
{
    auto* texts = engine::Array::create();
    texts->addObject(engine::String::create("Tap a Unit to see it."));
    texts->addObject(engine::Bool::create(true));
    texts->addObject(engine::Dictionary::create());
    texts->addObject(engine::String::create("Hold to lock it."));
    writeHintFile(texts);
    QOXPageHintDisplay* hint = strip();
    ASSERT_NE(hint, nullptr);
    hint->setupTextByPageId(kPageId, "Select a Unit.");
    EXPECT_EQ(hint->getTextList(), (std::vector<std::string>{"Tap a Unit to see it.", "Hold to lock it."}));
    hint->startAnimation();
    EXPECT_EQ(restingTexts(hint, 3),
              (std::vector<std::string>{"Tap a Unit to see it.", "Hold to lock it.", "Tap a Unit to see it."}));
}

// A number counts as a text, unlike the bool and the dictionary in the test before.
TEST_F(QOXPageHintDisplayTest, ANumberInTheFileShowsAsItsText)
{
    // Property lists read into engine objects keep numbers as the texts they were written as.
    auto* texts = engine::Array::create();
    texts->addObject(engine::String::create("Tap a Unit to see it."));
    texts->addObject(engine::Integer::create(7));
    writeHintFile(texts);
    QOXPageHintDisplay* hint = strip();
    ASSERT_NE(hint, nullptr);
    hint->setupTextByPageId(kPageId, "Select a Unit.");
    EXPECT_EQ(hint->getTextList(), (std::vector<std::string>{"Tap a Unit to see it.", "7"}));
}

// One row of the table of unusable files. The name becomes part of the test's name, so it must be
// unique and hold only letters, digits or underscores; the content is written to the file as it
// stands.
struct BadFileCase {
    const char* name;
    const char* content;
};

class QOXPageHintDisplayBadFileTest : public QOXPageHintDisplayTest,
                                      public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(QOXPageHintDisplayBadFileTest, AFileThatGivesNoTextLeavesThePagesText)
{
    // Goes through setupTextByFile with a path of its own, so the page key and the hint folder
    // play no part here.
    const std::string path = _dir.file("hint.plist");
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(GetParam().content, path));
    QOXPageHintDisplay* hint = strip();
    ASSERT_NE(hint, nullptr);
    hint->setupTextByFile(path, "Select a Unit.");
    EXPECT_EQ(hint->getTextList(), std::vector<std::string>{"Select a Unit."});
}

// Each row fails at a different stage: text that is no property list, an empty file, a root that
// is an array, a "texts" entry that is a string, and an array without a usable text. The closing
// lambda names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    Table, QOXPageHintDisplayBadFileTest,
    ::testing::Values(BadFileCase{"NotAPlist", "texts: none"}, BadFileCase{"Empty", ""},
                      BadFileCase{"AnArrayPlist", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array>"
                                                  "<string>a</string></array></plist>"},
                      BadFileCase{"TextsNotAnArray", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                                                     "<key>texts</key><string>a</string></dict></plist>"},
                      BadFileCase{"NoStrings", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                                               "<key>texts</key><array><true/><dict/></array></dict></plist>"}),
    [](const ::testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.name); });

// Follows one label through a whole cycle. The steps add up to frame 15, 31, 209, 211 and 241, so
// the checks fall just before and just after the change at frame 210.
TEST_F(QOXPageHintDisplayTest, ATextSlidesInRestsAndSlidesOutWhileTheNextComesIn)
{
    QOXPageHintDisplay* hint = strip();
    ASSERT_NE(hint, nullptr);
    EXPECT_FLOAT_EQ(hint->getSlideAnimationDuration(), 0.5f);
    EXPECT_FLOAT_EQ(hint->getShowTextDuration(), 3.0f);
    hint->setTextList({"First", "Second"});
    hint->startAnimation();
    std::vector<engine::Label*> shown = labels(hint);
    ASSERT_EQ(shown.size(), 1u);
    engine::Label* first = shown[0];
    EXPECT_EQ(first->getString(), "First");
    // The index names the text to come, not the one on show: with "First" on the strip it is
    // already 1, and once "Second" appears it has wrapped to 0.
    EXPECT_EQ(hint->getShowingIndex(), 1);
    EXPECT_FLOAT_EQ(first->getPosition().x, 1.2f * kWidth);

    // Easing out: past the middle of the way after half the time.
    _driver.stepFrames(kSlideFrames / 2);
    // Half the way is (768 + 8) / 2 = 388. A steady slide would be there after 15 frames, while an
    // easing-out one is already further left.
    EXPECT_LT(first->getPosition().x, (1.2f * kWidth + 8.0f) / 2.0f);
    EXPECT_GT(first->getPosition().x, 8.0f);
    _driver.stepFrames(kSlideFrames / 2 + 1);
    EXPECT_NEAR(first->getPosition().x, 8.0f, 0.01f);

    // It rests for the show time, alone.
    _driver.stepFrames(kStepFrames - kSlideFrames - 2);
    EXPECT_EQ(labels(hint).size(), 1u);
    EXPECT_NEAR(first->getPosition().x, 8.0f, 0.01f);

    // Then the next slides in as it slides out.
    _driver.stepFrames(2);
    shown = labels(hint);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->getString(), "Second");
    EXPECT_EQ(hint->getShowingText(), "Second");
    EXPECT_EQ(hint->getShowingIndex(), 0);
    // Both labels move at once: the old one has left its resting place at 8 and the new one has
    // not yet reached it.
    EXPECT_LT(first->getPosition().x, 8.0f);
    EXPECT_GT(shown[1]->getPosition().x, 8.0f);

    // Out of sight to the left, the old label goes.
    _driver.stepFrames(kSlideFrames);
    shown = labels(hint);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getString(), "Second");
    EXPECT_NEAR(shown[0]->getPosition().x, 8.0f, 0.01f);
}

// 0.25 s and 1 s make 75 frames. The checks at 74 and 76 leave one frame on either side, so
// rounding in the summed frame times does not matter.
TEST_F(QOXPageHintDisplayTest, TheDurationsSetTheCyclesPace)
{
    QOXPageHintDisplay* hint = strip();
    ASSERT_NE(hint, nullptr);
    // Both durations are set before startAnimation, so the very first label already follows them.
    hint->setSlideAnimationDuration(0.25f);
    hint->setShowTextDuration(1.0f);
    hint->setTextList({"First", "Second"});
    hint->startAnimation();
    // 1.25 s from one label's start to the next one's.
    _driver.stepFrames(74);
    EXPECT_EQ(labels(hint).size(), 1u);
    _driver.stepFrames(2);
    EXPECT_EQ(hint->getShowingText(), "Second");
}

// Replacing the list resets the index but does not touch the running label. The first sample, at
// frame 31 + 31 = 62, still meets "A"; the second, at frame 272, meets "X", which came in at frame
// 210.
TEST_F(QOXPageHintDisplayTest, ANewListDuringTheCycleStartsOverWithTheNextLabel)
{
    QOXPageHintDisplay* hint = strip();
    ASSERT_NE(hint, nullptr);
    hint->setTextList({"A", "B", "C"});
    hint->startAnimation();
    _driver.stepFrames(kSlideFrames + 1);
    EXPECT_EQ(hint->getShowingText(), "A");
    hint->setTextList({"X", "Y"});
    EXPECT_EQ(hint->getShowingIndex(), 0);
    EXPECT_EQ(hint->getShowingText(), "A") << "the label shown stays until its time is up";
    EXPECT_EQ(restingTexts(hint, 3)[1], "X");
}

// With no texts there is nothing for the index to point at, yet asking for the next text and
// running the cycle must both work, with one blank label at a time.
TEST_F(QOXPageHintDisplayTest, AnEmptyListShowsEmptyLabels)
{
    QOXPageHintDisplay* hint = strip();
    ASSERT_NE(hint, nullptr);
    hint->setTextList({});
    EXPECT_EQ(hint->getTextShowNext(), "");
    hint->startAnimation();
    ASSERT_EQ(labels(hint).size(), 1u);
    EXPECT_EQ(restingTexts(hint, 2), (std::vector<std::string>{"", ""}));
}

// getTextShowNext is not a plain getter: each call moves the index on, and after the last text it
// returns to 0. An extra call would therefore make the cycle skip a text.
TEST_F(QOXPageHintDisplayTest, TheNextTextComesInTurnAndWraps)
{
    QOXPageHintDisplay* hint = strip();
    ASSERT_NE(hint, nullptr);
    hint->setTextList({"A", "B"});
    EXPECT_EQ(hint->getTextShowNext(), "A");
    EXPECT_EQ(hint->getTextShowNext(), "B");
    EXPECT_EQ(hint->getShowingIndex(), 0);
    EXPECT_EQ(hint->getTextShowNext(), "A");
}

// Starting has already taken "A", so the next text is "B". Stopping in the middle of the slide
// removes the moving label and leaves a single one at its resting place.
TEST_F(QOXPageHintDisplayTest, StoppingShowsTheNextTextStill)
{
    QOXPageHintDisplay* hint = strip();
    ASSERT_NE(hint, nullptr);
    hint->setTextList({"A", "B"});
    hint->startAnimation();
    _driver.stepFrames(10);
    hint->stopAnimation();
    std::vector<engine::Label*> shown = labels(hint);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getString(), "B");
    _driver.stepFrames(kStepFrames * 2);
    ASSERT_EQ(labels(hint).size(), 1u);
    // After 420 frames, two full cycles, it must be the very same label object, which shows that
    // no step of the cycle is still pending.
    EXPECT_EQ(labels(hint)[0], shown[0]);
    EXPECT_EQ(shown[0]->getPosition(), engine::Vec2(8.0f, 0.0f));
}

TEST_F(QOXPageHintDisplayTest, TheStripIsBlackAndItsLabelsWhiteLeftAlignedInTheMenusFont)
{
    QOXPageHintDisplay* hint = strip();
    ASSERT_NE(hint, nullptr);
    _driver.stepFrames(1);
    EXPECT_EQ(hint->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(hint->getOpacity(), 255);
    // The label is made directly, without the animation, so its position is the resting place and
    // not the start of a slide.
    engine::Label* label = hint->createLabel("Hint");
    ASSERT_NE(label, nullptr);
    const float scale = engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
    EXPECT_EQ(label->getTTFConfig().fontFilePath, "fonts/mplus-1c-bold.ttf");
    // The font size is 70% of the strip's height, rounded before scaling: 30 x 0.7 = 21. A design
    // width of 640 keeps 21, and one of 1280 would give 42.
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, std::round(kHeight * 0.7f) * scale);
    EXPECT_EQ(label->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(label->getDimensions(), engine::Size(kWidth, kHeight));
    EXPECT_EQ(label->getContentSize(), engine::Size(kWidth, kHeight));
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.0f, 0.0f));
    EXPECT_EQ(label->getPosition(), engine::Vec2(8.0f, 0.0f));
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::LEFT);
    EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::CENTER);
}
