/*
 * Checks how a label is created and sized, how its letters can be changed one by one or together,
 * and how actions play across them. The timing tests share one tool: it steps the driver, notes
 * the first frame in which each letter meets a condition and the frame in which the closing
 * callback ran, and the tests compare these with times turned into frame numbers. Letters are
 * addressed by character index, and a space has an index but no letter, which many of the cases
 * turn on. The callback counter lives in the fixture, so each test starts from zero.
 */
#include "Core/Widget/KWLabel.h"

#include "Core/Widget/KWLabelActionSwell.h"
#include "Core/Widget/KWLabelActionTypewriter.h"
#include "LabelWidgetFixture.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/ScaleTo.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using engine::Color3B;
using engine::RefPtr;

namespace {

constexpr const char* kFont = "fonts/gsan-serif2.fnt";

class KWLabelTest : public LabelWidgetFixture {
protected:
    // A system-font label in the running scene.
    KWLabel* addLabel(const std::string& text)
    {
        KWLabel* label = KWLabel::createWithTTFFont(text.c_str(), "fonts/any.ttf", 20);
        scene->addChild(label);
        return label;
    }

    // The first frame in which `reached` holds for each letter, and the frame `done` ran in (-1:
    // never), over `frames` frames; frame 0 is before the first frame.
    struct Timeline {
        // One entry per character, spaces included, so that the positions match the letter
        // indexes.
        std::vector<int> letterFrames;
        int doneFrame = -1;
        int doneCalls = 0;
    };
    // Looks once before the first step, so a condition that already holds is noted as frame 0, and
    // then once after each frame. Only the first hit of a letter is kept, which lets a swelling
    // letter shrink again without changing its entry. The text must not grow during the watch,
    // because the result has its size fixed at the start.
    template <typename Reached> Timeline watch(KWLabel* label, int frames, Reached&& reached)
    {
        Timeline seen;
        seen.letterFrames.assign(static_cast<std::size_t>(label->getStringLength()), -1);
        for (int frame = 0; frame <= frames; ++frame) {
            if (frame > 0) {
                driver.stepFrames(1);
            }
            for (int i = 0; i < label->getStringLength(); ++i) {
                engine::Sprite* letter = label->getLetter(i);
                // A space gives a null letter; its entry stays -1.
                if (letter && seen.letterFrames[i] < 0 && reached(letter)) {
                    seen.letterFrames[i] = frame;
                }
            }
            // Compares with the count seen so far, so that repeated calls add up in `doneCalls`
            // while `doneFrame` keeps the first one.
            if (doneCalls > seen.doneCalls) {
                seen.doneFrame = seen.doneFrame < 0 ? frame : seen.doneFrame;
                seen.doneCalls = doneCalls;
            }
        }
        return seen;
    }

    // The callback captures the fixture and raises its counter, which `watch` reads after each
    // frame.
    engine::CallFunc* countingDone()
    {
        return engine::CallFunc::create([this] { ++doneCalls; });
    }

    // The first frame at 1/60 s that reaches the time; the first frame runs any action's start.
    static int frameAt(float seconds) { return std::max(1, static_cast<int>(std::ceil(seconds * 60.0f - 1e-3f))); }

    int doneCalls = 0;
};

TEST_F(KWLabelTest, BitmapFontLabelsStartLeftAlignedInTheirSize)
{
    RefPtr<KWLabel> sized(KWLabel::createWithBMFont("12", kFont, 16));
    ASSERT_TRUE(sized);
    EXPECT_TRUE(sized->isBMFont());
    EXPECT_EQ(sized->getString(), "12");
    EXPECT_EQ(sized->getHorizontalAlignment(), engine::TextHAlignment::LEFT);
    EXPECT_FLOAT_EQ(sized->getBMFontSize(), 16.0f);
    // The font's advance of 18 at its own size 32, at half the size.
    EXPECT_FLOAT_EQ(sized->getContentSize().width, 18.0f);

    // A size of 0 asks for the font's own size.
    RefPtr<KWLabel> ownSize(KWLabel::createWithBMFont("1", kFont, 0));
    ASSERT_TRUE(ownSize);
    EXPECT_FLOAT_EQ(ownSize->getBMFontSize(), 32.0f);
}

TEST_F(KWLabelTest, AMissingBitmapFontGivesNoLabelAndALogLine)
{
    EXPECT_EQ(KWLabel::createWithBMFont("1", "fonts/missing.fnt", 16), nullptr);
    // A null path is handled like a missing font: no label, and the two calls together leave at
    // least two log lines.
    EXPECT_EQ(KWLabel::createWithBMFont("1", nullptr, 16), nullptr);
    EXPECT_GE(logCount(), 2u);
}

TEST_F(KWLabelTest, TrueTypeLabelsHaveTheirSizeAndNoDimensions)
{
    RefPtr<KWLabel> label(KWLabel::createWithTTFFont("Hi", "fonts/mplus-1c-bold.ttf", 20));
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->isTTF());
    // The path is kept in the configuration, while the size is read back through the system font
    // size.
    EXPECT_EQ(label->getTTFConfig().fontFilePath, "fonts/mplus-1c-bold.ttf");
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 20.0f);
    EXPECT_EQ(label->getDimensions(), engine::Size::ZERO);
    EXPECT_EQ(label->getMaxLineWidth(), 0.0f);
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::LEFT);
    EXPECT_EQ(label->getString(), "Hi");

    // A size of 0 is refused here, unlike for a bitmap font, where it selects the font's own size.
    // A null path is refused too.
    EXPECT_EQ(KWLabel::createWithTTFFont("Hi", "fonts/mplus-1c-bold.ttf", 0), nullptr);
    EXPECT_EQ(KWLabel::createWithTTFFont("Hi", nullptr, 20), nullptr);
}

// The expected scale is size / 32 * content scale: 16 on a screen of scale 2 gives 0.5 * 2 = 1,
// and 26 on a plain screen gives 0.8125.
struct FontSizeCase {
    const char* name;
    int size;
    float contentScale;
    float scale;
};

class KWLabelFontSizeTest : public KWLabelTest, public ::testing::WithParamInterface<FontSizeCase> {};

TEST_P(KWLabelFontSizeTest, ScalesBySizeOver32TimesTheContentScale)
{
    const FontSizeCase& c = GetParam();
    // Set before the font size, which is turned into a scale using this factor.
    engine::Director::getInstance()->setContentScaleFactor(c.contentScale);
    KWLabel* label = addLabel("A");
    label->setFontSize(c.size);
    EXPECT_FLOAT_EQ(label->getScaleX(), c.scale);
    EXPECT_FLOAT_EQ(label->getScaleY(), c.scale);
}

INSTANTIATE_TEST_SUITE_P(Sizes, KWLabelFontSizeTest,
                         ::testing::Values(FontSizeCase{"Design", 32, 1.0f, 1.0f}, FontSizeCase{"Half", 16, 1.0f, 0.5f},
                                           FontSizeCase{"HalfOnADoubleScreen", 16, 2.0f, 1.0f},
                                           FontSizeCase{"Odd", 26, 1.0f, 26.0f / 32.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// In "A B" the letters have indexes 0 and 2. Index 1 is the space, and -1 and 3 lie outside the
// text. Setting any of these three does nothing, and the checks on letters 0 and 2 show that no
// neighbour was changed in their place.
TEST_F(KWLabelTest, LetterSettersChangeOneLetterAndSkipCharactersWithoutOne)
{
    KWLabel* label = addLabel("A B");
    label->setLetterScale(0, 2.0f);
    label->setLetterRotation(0, 30.0f);
    label->setLetterColor(2, Color3B::RED);
    label->setLetterOpacity(2, 40);
    // The space and indexes outside the text have no letter.
    label->setLetterScale(1, 3.0f);
    label->setLetterScale(-1, 3.0f);
    label->setLetterScale(3, 3.0f);

    EXPECT_FLOAT_EQ(label->getLetter(0)->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(label->getLetter(0)->getRotation(), 30.0f);
    EXPECT_EQ(label->getLetter(0)->getColor(), Color3B::WHITE);
    EXPECT_FLOAT_EQ(label->getLetter(2)->getScaleX(), 1.0f);
    EXPECT_EQ(label->getLetter(2)->getColor(), Color3B::RED);
    EXPECT_EQ(label->getLetter(2)->getOpacity(), 40);
    EXPECT_EQ(label->getLetter(1), nullptr);
}

TEST_F(KWLabelTest, AllLetterSettersAndTheResetReachEveryLetter)
{
    KWLabel* label = addLabel("AB C");
    // Gives the label a colour other than white, so that the reset can be seen to return to the
    // label's colour and not to a fixed white.
    label->setColor(Color3B::YELLOW);
    label->setAllLetterScale(0.5f);
    label->setAllLetterRotation(90.0f);
    label->setAllLetterColor(Color3B::BLUE);
    label->setAllLetterOpacity(10);
    // Index 2 is the space and is left out, since it has no letter to read.
    for (int i : {0, 1, 3}) {
        engine::Sprite* letter = label->getLetter(i);
        ASSERT_NE(letter, nullptr) << i;
        EXPECT_FLOAT_EQ(letter->getScaleY(), 0.5f) << i;
        EXPECT_FLOAT_EQ(letter->getRotation(), 90.0f) << i;
        EXPECT_EQ(letter->getColor(), Color3B::BLUE) << i;
        EXPECT_EQ(letter->getOpacity(), 10) << i;
    }

    // Scale, rotation and opacity go back to 1, 0 and 255; the colour comes from the label.
    label->resetAllLetter();
    for (int i : {0, 1, 3}) {
        engine::Sprite* letter = label->getLetter(i);
        EXPECT_FLOAT_EQ(letter->getScaleX(), 1.0f) << i;
        EXPECT_FLOAT_EQ(letter->getRotation(), 0.0f) << i;
        EXPECT_EQ(letter->getColor(), Color3B::YELLOW) << i;
        EXPECT_EQ(letter->getOpacity(), 255) << i;
    }
}

TEST_F(KWLabelTest, SettingTheTextForgetsTheLettersEvenForTheSameText)
{
    KWLabel* label = addLabel("AB");
    // Keeps the old sprite alive past the change of text. Its parent can then still be read, and
    // the new letter cannot come to lie at the same address, which would spoil the comparison of
    // pointers.
    RefPtr<engine::Sprite> old(label->getLetter(0));
    old->setScale(0.0f);

    label->setString("AB");
    EXPECT_EQ(old->getParent(), nullptr);
    ASSERT_NE(label->getLetter(0), nullptr);
    EXPECT_NE(label->getLetter(0), old.get());
    // The old letter was scaled to 0; a fresh one starts at 1, so nothing is carried over.
    EXPECT_FLOAT_EQ(label->getLetter(0)->getScaleX(), 1.0f);
    EXPECT_EQ(label->getString(), "AB");
}

// ---- letter actions ---------------------------------------------------------------------------

enum class Kind { Typewriter, Swell };

struct LetterActionCase {
    const char* name;
    Kind kind;
    float interval;
    std::string text;
    // When each letter is full size (typewriter: scale 1; swell: the swell scale), -1 for a
    // character without a letter; and when `done` runs, -1 for never.
    std::vector<float> fullAt;
    float doneAt;
};

// Differs from 1, so a letter at its peak cannot be mistaken for one at its plain size.
constexpr float kSwellScale = 1.5f;

class KWLabelLetterActionTest : public KWLabelTest, public ::testing::WithParamInterface<LetterActionCase> {};

TEST_P(KWLabelLetterActionTest, LettersPlayOneAfterAnotherAndDoneRunsWithTheLast)
{
    const LetterActionCase& c = GetParam();
    KWLabel* label = addLabel(c.text);
    // Holds whichever action is created for the length of the test.
    RefPtr<KWLabelAction> action;
    if (c.kind == Kind::Typewriter) {
        action = KWLabelActionTypewriter::create(c.interval, countingDone());
    } else {
        action = KWLabelActionSwell::create(c.interval, kSwellScale, countingDone());
    }
    label->runActionOfLetters(action.get());

    const float fullScale = c.kind == Kind::Typewriter ? 1.0f : kSwellScale;
    // Ninety frames are 1.5 seconds, well beyond the latest expected callback at 0.6 s, so a
    // callback that comes twice or too late is still counted. Both axes have to agree for a letter
    // to count as full size.
    Timeline seen = watch(label, 90, [fullScale](engine::Sprite* letter) {
        return std::fabs(letter->getScaleX() - fullScale) < 1e-5f && letter->getScaleX() == letter->getScaleY();
    });

    // The sizes have to match before the loop uses one index for both lists.
    ASSERT_EQ(seen.letterFrames.size(), c.fullAt.size());
    for (std::size_t i = 0; i < c.fullAt.size(); ++i) {
        EXPECT_EQ(seen.letterFrames[i], c.fullAt[i] < 0.0f ? -1 : frameAt(c.fullAt[i])) << "letter " << i;
    }
    EXPECT_EQ(seen.doneFrame, c.doneAt < 0.0f ? -1 : frameAt(c.doneAt));
    EXPECT_EQ(doneCalls, c.doneAt < 0.0f ? 0 : 1);
    // Every letter ends at its plain size.
    for (int i = 0; i < label->getStringLength(); ++i) {
        if (engine::Sprite* letter = label->getLetter(i)) {
            EXPECT_FLOAT_EQ(letter->getScaleX(), 1.0f) << "letter " << i;
        }
    }
}

// A letter starts at its character index times the interval, so in "A B" the B comes at 2 * 0.1 =
// 0.2 s: the space keeps its time slot. A swelling letter peaks 0.2 s after its start and is back
// 0.2 s later. The third of three letters starts at 0.2, peaks at 0.4 and ends at 0.6, when the
// callback runs. A text without letters never runs it.
INSTANTIATE_TEST_SUITE_P(
    Actions, KWLabelLetterActionTest,
    ::testing::Values(
        LetterActionCase{"TypewriterFourLetters", Kind::Typewriter, 0.05f, "ABCD", {0.0f, 0.05f, 0.10f, 0.15f}, 0.15f},
        LetterActionCase{"TypewriterSkipsTheSpace", Kind::Typewriter, 0.1f, "A B", {0.0f, -1.0f, 0.2f}, 0.2f},
        // The last index is a space: done goes with the last letter there is.
        LetterActionCase{"TypewriterTrailingSpace", Kind::Typewriter, 0.05f, "AB ", {0.0f, 0.05f, -1.0f}, 0.05f},
        LetterActionCase{"TypewriterNoInterval", Kind::Typewriter, 0.0f, "ABC", {0.0f, 0.0f, 0.0f}, 0.0f},
        LetterActionCase{"TypewriterEmptyText", Kind::Typewriter, 0.05f, "", {}, -1.0f},
        LetterActionCase{"TypewriterOnlySpaces", Kind::Typewriter, 0.05f, "  ", {-1.0f, -1.0f}, -1.0f},
        LetterActionCase{"SwellThreeLetters", Kind::Swell, 0.1f, "ABC", {0.2f, 0.3f, 0.4f}, 0.6f},
        LetterActionCase{"SwellAtOnce", Kind::Swell, 0.0f, "AB", {0.2f, 0.2f}, 0.4f},
        LetterActionCase{"SwellEmptyText", Kind::Swell, 0.1f, "", {}, -1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KWLabelTest, WithoutADelayEachLetterWaitsForThePreviousOne)
{
    KWLabel* label = addLabel("ABC");
    // No delay is passed, so the letters play in a chain: 0.25 s each ends them in frames 15, 30
    // and 45. The callback shares the last of these frames.
    label->runActionOfLetters(engine::ScaleTo::create(0.25f, 2.0f), countingDone());
    Timeline seen =
        watch(label, 60, [](engine::Sprite* letter) { return std::fabs(letter->getScaleX() - 2.0f) < 1e-5f; });
    EXPECT_EQ(seen.letterFrames, (std::vector<int>{frameAt(0.25f), frameAt(0.5f), frameAt(0.75f)}));
    EXPECT_EQ(seen.doneFrame, frameAt(0.75f));
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(KWLabelTest, StoppingTheLettersLeavesTheRestHiddenAndDoneUnrun)
{
    KWLabel* label = addLabel("ABCD");
    RefPtr<KWLabelAction> typewriter(KWLabelActionTypewriter::create(0.1f, countingDone()));
    label->runActionOfLetters(typewriter.get());
    // By 0.12 s the letters due at 0 and 0.1 are showing and the one due at 0.2 is not. Stopping
    // leaves the waiting letters at scale 0, and the second that follows proves that nothing is
    // still pending.
    driver.stepSeconds(0.12);
    label->stopActionOfLetters();
    driver.stepSeconds(1.0);

    EXPECT_FLOAT_EQ(label->getLetter(0)->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(label->getLetter(1)->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(label->getLetter(2)->getScaleX(), 0.0f);
    EXPECT_FLOAT_EQ(label->getLetter(3)->getScaleX(), 0.0f);
    EXPECT_EQ(doneCalls, 0);
}

TEST_F(KWLabelTest, NoActionRunsNothing)
{
    KWLabel* label = addLabel("AB");
    // The cast selects the overload that takes a KWLabelAction; the next call goes to the one with
    // a callback and a delay. Each form returns without running anything, and the two leave two
    // log lines in all.
    label->runActionOfLetters(static_cast<KWLabelAction*>(nullptr));
    label->runActionOfLetters(nullptr, countingDone(), 0.1f);
    driver.stepFrames(3);
    EXPECT_EQ(doneCalls, 0);
    EXPECT_EQ(logCount(), 2u);
}

} // namespace
