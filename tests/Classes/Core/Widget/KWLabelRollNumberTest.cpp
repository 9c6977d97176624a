/*
 * Steps a rolling number label one frame at a time and checks the text it shows, the step it takes
 * and the frame in which it reports its finish. The fixture puts the label in the scene with a
 * recorder as its listener; the recorder notes the driver's frame and the number at the report,
 * and the tests measure that frame from one noted around the start. A table covers directions,
 * decimals, frame rates and given steps. Single tests cover re-entering the scene, an early end,
 * an unknown type and a pack without the font.
 */
#include "Core/Widget/KWLabelRollNumber.h"

#include "Core/Widget/KWLabel.h"
#include "Core/Widget/KWLabelRollNumberDelegate.h"
#include "LabelWidgetFixture.h"
#include "engine/director/Director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::RefPtr;

namespace {

// Hears the finish and notes the frame and the number shown then.
class FinishRecorder : public KWLabelRollNumberDelegate {
public:
    explicit FinishRecorder(const testsupport::FrameDriver& driver) : _driver(driver) {}
    void onRollFinish(KWLabelRollNumber* label) override
    {
        // A count and not a flag: a second report of the same roll raises it to 2 and fails the
        // checks for 1.
        ++calls;
        // The driver counts a frame once it has run: this is the one running.
        frame = _driver.frameCount() + 1;
        number = label->getNowNumber();
    }

    int calls = 0;
    // Stays -1 until the first report; a later report overwrites it.
    long long frame = -1;
    float number = 0.0f;

private:
    const testsupport::FrameDriver& _driver;
};

class KWLabelRollNumberTest : public LabelWidgetFixture {
protected:
    explicit KWLabelRollNumberTest(bool withFont = true) : LabelWidgetFixture(withFont) {}

    // A label of the given font size and text, in the scene, listened to by `finish`.
    KWLabelRollNumber* addRoll(float fontSize = 20.0f, const std::string& text = "--")
    {
        KWLabelRollNumber* roll = KWLabelRollNumber::create();
        roll->setSystemFontSize(fontSize);
        roll->setString(text);
        roll->setDelegate(&finish);
        scene->addChild(roll);
        return roll;
    }

    // Sets up the whole roll and begins it. The now number is put on the before value too, so that
    // the count starts there whatever the label showed earlier. No frame runs in here: the first
    // step comes with the next frame of the driver.
    static void start(KWLabelRollNumber* roll, int type, float before, float after)
    {
        roll->setRollType(type);
        roll->setBeforeNumber(before);
        roll->setAfterNumber(after);
        roll->setNowNumber(before);
        roll->actionRoll();
    }

    // Runs frames until the roll finishes (at most `limit`).
    void runToFinish(int limit = 300)
    {
        // Returns at the limit as well, without a failure of its own, so callers go on to check
        // `finish.calls`. The table's longest rolls take 60 or 61 frames, well inside the default
        // limit.
        driver.stepUntil([this] { return finish.calls > 0; }, limit);
    }

    // `from` is a `driver.frameCount()` taken earlier; a result of 1 means that the roll finished
    // in the first frame after it. It has a meaning only once a report has come.
    long long framesSince(long long from) const { return finish.frame - from; }

    // Gives a text even when there is no view label, so that a comparison fails with a readable
    // message and null is not dereferenced.
    static std::string shown(KWLabelRollNumber* roll)
    {
        return roll->getViewLabel() ? roll->getViewLabel()->getString() : "<no view label>";
    }

    // Keeps a reference to the inherited driver, which is constructed before this member.
    FinishRecorder finish{driver};
};

TEST_F(KWLabelRollNumberTest, EnteringMovesTheTextToABitmapFontViewLabel)
{
    KWLabelRollNumber* roll = addRoll(20.0f, "123");
    KWLabel* view = roll->getViewLabel();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getParent(), roll);
    EXPECT_TRUE(view->isBMFont());
    EXPECT_EQ(view->getBMFontFilePath(), KWLabelRollNumber::kFontFile);
    // The 960-pixel frame over 640 times the font size 20.
    EXPECT_FLOAT_EQ(view->getBMFontSize(), 30.0f);
    EXPECT_EQ(view->getString(), "123");
    // The text has been handed over to the child, and the roll's own string is left empty.
    EXPECT_EQ(roll->getString(), "");
}

TEST_F(KWLabelRollNumberTest, EnteringAgainKeepsTheOneViewLabel)
{
    KWLabelRollNumber* roll = addRoll(20.0f, "7");
    // Holds the roll while it has no parent, since the scene's reference goes with the removal.
    RefPtr<KWLabelRollNumber> keep(roll);
    KWLabel* view = roll->getViewLabel();
    roll->removeFromParentAndCleanup(false);
    scene->addChild(roll);
    EXPECT_EQ(roll->getViewLabel(), view);
    EXPECT_EQ(roll->getChildrenCount(), 1u);
    // By the second entry the roll's own string is empty, so handing it over once more would wipe
    // out the 7.
    EXPECT_EQ(view->getString(), "7");
}

struct RollCase {
    const char* name;
    int type;
    float before;
    float after;
    int framesPerSecond;
    float step; // 0: the one-second step
    std::string firstText;
    std::string lastText;
    // Frames from the start to the report when the summed steps come out exactly.
    int frames;
};

class KWLabelRollTableTest : public KWLabelRollNumberTest, public ::testing::WithParamInterface<RollCase> {};

TEST_P(KWLabelRollTableTest, CountsToTheAfterNumberAndReportsOnce)
{
    const RollCase& c = GetParam();
    // Has to come before the start, because the one-second step is the distance divided by the
    // frames in a second: 0 to 90 at 30 frames a second gives a step of 3.
    engine::Director::getInstance()->setAnimationInterval(1.0 / c.framesPerSecond);
    KWLabelRollNumber* roll = addRoll();
    roll->setPrefixStr("x");
    roll->setSuffixStr("%");
    roll->setLoopAddNumber(c.step);
    const long long from = driver.frameCount();
    start(roll, c.type, c.before, c.after);

    // One frame applies one step, and the text is rounded, not cut: 100/60 is 1.67 and shows as 2,
    // while 10 - 0.1 is 9.9 and still shows as 10.
    driver.stepFrames(1);
    EXPECT_EQ(shown(roll), "x" + c.firstText + "%");
    runToFinish();
    ASSERT_EQ(finish.calls, 1);
    // A one-second roll sums a step such as 100/60 in floats: it may fall short of the end by a
    // hair on the last frame and need one more.
    EXPECT_GE(framesSince(from), c.frames);
    EXPECT_LE(framesSince(from), c.step == 0.0f && c.before != c.after ? c.frames + 1 : c.frames);
    // Exact equality holds although the steps are summed in floats, because the roll ends on the
    // after number itself and not on the sum.
    EXPECT_EQ(finish.number, c.after);
    EXPECT_TRUE(roll->isRollFinish());
    EXPECT_EQ(shown(roll), "x" + c.lastText + "%");

    // Thirty more frames would expose a roll that reports again or counts on past its end.
    driver.stepFrames(30);
    EXPECT_EQ(finish.calls, 1);
    EXPECT_EQ(roll->getNowNumber(), c.after);
}

// With a given step of 30 the count passes 30, 60 and 90, and the fourth frame stops on 100
// instead of 120. The downward case gives its 25 as a positive number and goes 75, 50, 25, 0.
// Where the end lies on the wrong side for the type, as in counting up from 10 to 4, the first
// frame lands on the end.
INSTANTIATE_TEST_SUITE_P(Rolls, KWLabelRollTableTest,
                         ::testing::Values(RollCase{"UpWholeTo100", 0, 0.0f, 100.0f, 60, 0.0f, "2", "100", 60},
                                           RollCase{"UpOneDecimal", 1, 0.0f, 10.0f, 60, 0.0f, "0.2", "10.0", 60},
                                           RollCase{"UpAt30FramesASecond", 0, 0.0f, 90.0f, 30, 0.0f, "3", "90", 30},
                                           RollCase{"DownWhole", 2, 10.0f, 4.0f, 60, 0.0f, "10", "4", 60},
                                           RollCase{"DownOneDecimal", 3, 5.0f, 2.5f, 60, 0.0f, "5.0", "2.5", 60},
                                           RollCase{"DownAt30FramesASecond", 2, 300.0f, 0.0f, 30, 0.0f, "290", "0", 30},
                                           RollCase{"UpWithAGivenStep", 0, 0.0f, 100.0f, 60, 30.0f, "30", "100", 4},
                                           RollCase{"DownWithAGivenStep", 2, 100.0f, 0.0f, 60, 25.0f, "75", "0", 4},
                                           RollCase{"UpPastALowerEndStopsOnIt", 0, 10.0f, 4.0f, 60, 0.0f, "4", "4", 1},
                                           RollCase{"DownPastAHigherEndStopsOnIt", 2, 4.0f, 10.0f, 60, 0.0f, "10", "10",
                                                    1},
                                           RollCase{"EqualValues", 0, 7.0f, 7.0f, 60, 0.0f, "7", "7", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KWLabelRollNumberTest, EqualValuesFinishOnTheFirstFrameWithAStepOf0)
{
    KWLabelRollNumber* roll = addRoll();
    start(roll, 1, 3.0f, 3.0f);
    EXPECT_EQ(roll->getLoopAddNumber(), 0.0f);
    // Noted after the start, which has run no frame, so a distance of 1 is still the very first
    // frame of the roll.
    const long long from = driver.frameCount();
    driver.stepFrames(1);
    EXPECT_EQ(finish.calls, 1);
    EXPECT_EQ(framesSince(from), 1);
    EXPECT_EQ(shown(roll), "3.0");
}

// Type 9 is none of the four types in the table. The now number still jumps to 50 and the report
// still comes, but the text is never rewritten, so the dashes stay.
TEST_F(KWLabelRollNumberTest, AnUnknownTypeEndsAtOnceShowsNothingAndReportsOnce)
{
    KWLabelRollNumber* roll = addRoll(20.0f, "--");
    const long long from = driver.frameCount();
    start(roll, 9, 0.0f, 50.0f);
    driver.stepFrames(20);
    EXPECT_EQ(finish.calls, 1);
    EXPECT_EQ(framesSince(from), 1);
    EXPECT_EQ(roll->getNowNumber(), 50.0f);
    EXPECT_EQ(shown(roll), "--");
}

TEST_F(KWLabelRollNumberTest, UpdateEndShowsTheEndAndTheRunningRollReportsNextFrame)
{
    KWLabelRollNumber* roll = addRoll();
    start(roll, 0, 0.0f, 100.0f);
    driver.stepFrames(10);
    // Ten steps of 100/60 have brought the count to about 17. The call marks the roll finished and
    // shows the end at once, but leaves the delegate alone; the roll that is still running makes
    // the one report in its next frame.
    roll->updateEnd();
    EXPECT_TRUE(roll->isRollFinish());
    EXPECT_EQ(shown(roll), "100");
    EXPECT_EQ(finish.calls, 0);
    const long long from = driver.frameCount();
    driver.stepFrames(5);
    EXPECT_EQ(finish.calls, 1);
    EXPECT_EQ(framesSince(from), 1);
}

// The roll never enters the scene: its step follows from the two numbers and the director's
// interval alone. With 60 frames a second, 120/60 gives 2.
TEST_F(KWLabelRollNumberTest, TheStepIsTheGivenOneOrTheOneSecondStep)
{
    KWLabelRollNumber* roll = KWLabelRollNumber::create();
    RefPtr<KWLabelRollNumber> keep(roll);
    roll->setBeforeNumber(0.0f);
    roll->setAfterNumber(120.0f);
    EXPECT_FLOAT_EQ(roll->getLoopAddNumber(), 2.0f);
    roll->setLoopAddNumber(5.0f);
    EXPECT_FLOAT_EQ(roll->getLoopAddNumber(), 5.0f);
    // A negative step does not fit a roll going up from 0 to 120, so the one-second step of 2
    // comes back. Once both ends are 0, the same -5 is returned as it was given.
    roll->setLoopAddNumber(-5.0f);
    EXPECT_FLOAT_EQ(roll->getLoopAddNumber(), 2.0f);
    roll->setAfterNumber(0.0f);
    EXPECT_FLOAT_EQ(roll->getLoopAddNumber(), -5.0f);
    EXPECT_FLOAT_EQ(roll->calcLoopAddNumber(60.0f, 0.0f), -1.0f);
    // An interval above a second still has one frame a second.
    engine::Director::getInstance()->setAnimationInterval(2.0);
    // Two seconds a frame is half a frame a second, and 8 divided by 0.5 would be 16, twice the
    // whole way.
    EXPECT_FLOAT_EQ(roll->calcLoopAddNumber(0.0f, 8.0f), 8.0f);
}

// The downloaded half of the pack, and with it the font, is not there.
class KWLabelRollNumberWithoutFontTest : public KWLabelRollNumberTest {
protected:
    KWLabelRollNumberWithoutFontTest() : KWLabelRollNumberTest(false) {}
};

TEST_F(KWLabelRollNumberWithoutFontTest, WithoutTheFontItStillCountsAndReports)
{
    KWLabelRollNumber* roll = addRoll(20.0f, "0");
    // With no child to take the text over, it stays in the roll itself. Counting and reporting go
    // on all the same, so neither may depend on the view label.
    EXPECT_EQ(roll->getViewLabel(), nullptr);
    EXPECT_TRUE(logged("gsan-serif2.fnt"));
    EXPECT_EQ(roll->getString(), "0");

    start(roll, 0, 0.0f, 60.0f);
    runToFinish();
    EXPECT_EQ(finish.calls, 1);
    EXPECT_EQ(roll->getNowNumber(), 60.0f);
    driver.stepFrames(5);
    EXPECT_EQ(finish.calls, 1);
}

} // namespace
