/*
 * Plays keyframed timelines of layout documents frame by frame and checks what an AnimationManager
 * writes to the nodes, which timeline it runs and what it reports. The fixture provides a running
 * scene, and its two read helpers load a document whose auto-play timeline starts during the read.
 * step() then moves time on, 0.25 s a frame unless a test gives another length. The TestScreen
 * collects completions and callbacks, the first as the manager's delegate, while sounds arrive
 * through a custom event in the fixture's own list. Quarter steps are exact in floating point, so
 * four of them land right on an end at 1 s.
 */
#include "engine/layout/AnimationManager.h"

#include "LayoutFixture.h"
#include "TestScreen.h"
#include "engine/actions/EaseFunctions.h"
#include "engine/base/Data.h"
#include "engine/input/EventCustom.h"
#include "engine/input/EventDispatcher.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/SoundKeyframe.h"
#include "engine/scene/Sprite.h"
#include "support/FrameDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using engine::AnimationManager;
using engine::Data;
using engine::LayoutReader;
using engine::Node;
using engine::RefPtr;
using engine::Vec2;
using layouttest::TestScreen;
using layouttest::TestScreenLoader;

class AnimationManagerTest : public layouttest::LayoutTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: it brings the fresh director and loader library that
        // the loader, the scene and the listener below belong to.
        LayoutTest::SetUp();
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("TestScreen", TestScreenLoader::create());
        _scene = runScene();
        _listener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            AnimationManager::SOUND_EFFECT_EVENT, [this](engine::EventCustom* event) {
                // The event carries the keyframe as an untyped pointer, so the cast must name the
                // type that the manager sends. The settings are copied so that the checks do not
                // depend on how long the pointer stays good; an event without data is kept as a
                // default keyframe and still counts.
                auto* sound = static_cast<engine::SoundKeyframe*>(event->getUserData());
                sounds.push_back(sound ? *sound : engine::SoundKeyframe{});
            });
    }

    // Reads timelines.ccbi onto the running scene: the screen and its "box" sprite, with
    // "appear" (auto-play, 1 s, chained to "loop"), "loop" (0.5 s) and "finish" (0.5 s, chained to
    // an id the file does not have).
    TestScreen* readScreen()
    {
        LayoutReader reader;
        Node* root = reader.readNodeGraphFromFile("timelines.ccbi");
        auto* screen = dynamic_cast<TestScreen*>(root);
        // Covers both a failed read, whose null passes through the cast, and a root of another
        // class.
        if (screen == nullptr) {
            return nullptr;
        }
        _scene->addChild(screen);
        // The auto-play timeline is already running here, but no frame has passed since the read,
        // so a delegate set now still hears its end.
        screen->manager()->setDelegate(screen);
        return screen;
    }

    // A screen whose one child is animated by `animations` in the timeline "a" of `duration`.
    TestScreen* readAnimated(const std::string& animations, const std::string& duration = "1")
    {
        // Both arguments go into the JSON as raw text: `animations` is an object from property
        // names to keyframe lists, `duration` a number of seconds. The key "a" has to match the
        // timeline's name, since the reader refuses animations for a timeline it does not know.
        const std::string text = R"({"root": {"class": "TestScreen", "children": [{"class": "Sprite",
            "image": "tiny.png", "animations": {"a": )" +
                                 animations + R"(}}]}, "timelines": [{"name": "a", "duration": )" + duration +
                                 R"(, "autoPlay": true}]})";
        LayoutReader reader;
        auto* screen = dynamic_cast<TestScreen*>(reader.readNodeGraphFromData(Data::fromString(text)));
        // No delegate is set here, so a test that wants completions from such a screen has to set
        // one.
        if (screen != nullptr) {
            _scene->addChild(screen);
        }
        return screen;
    }

    // Takes the first child unchecked; the documents of both read helpers have one.
    static Node* box(TestScreen* screen) { return screen->getChildren()[0]; }

    engine::Scene* _scene = nullptr;
    engine::EventListenerCustom* _listener = nullptr;
    std::vector<engine::SoundKeyframe> sounds;
};

TEST_F(AnimationManagerTest, ListsTheTimelinesInFileOrder)
{
    TestScreen* screen = readScreen();
    ASSERT_NE(screen, nullptr);
    const std::vector<engine::AnimationSequence>& sequences = screen->manager()->getSequences();
    ASSERT_EQ(sequences.size(), 3u);
    // Name, id, chained id and duration. "loop" chains to nothing, which reads as -1. "finish"
    // keeps its chained id 7 although no timeline has it: a missing target is no error on reading.
    const std::vector<std::tuple<std::string, int, int, float>> expected = {
        {"appear", 0, 1, 1.0f}, {"loop", 1, -1, 0.5f}, {"finish", 2, 7, 0.5f}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sequences[i].getName(), std::get<0>(expected[i]));
        EXPECT_EQ(sequences[i].getSequenceId(), std::get<1>(expected[i]));
        EXPECT_EQ(sequences[i].getChainedSequenceId(), std::get<2>(expected[i]));
        EXPECT_FLOAT_EQ(sequences[i].getDuration(), std::get<3>(expected[i]));
    }
    EXPECT_EQ(screen->manager()->getAutoPlaySequenceId(), 0);
    EXPECT_EQ(screen->manager()->getSequenceId("loop"), 1);
    EXPECT_EQ(screen->manager()->getSequenceId("none"), engine::AnimationSequence::NO_SEQUENCE);
    EXPECT_FLOAT_EQ(screen->manager()->getSequenceDuration("finish"), 0.5f);
    EXPECT_EQ(screen->manager()->getRootNode(), screen);
}

TEST_F(AnimationManagerTest, AutoPlayStartsOnLoadAtItsFirstValues)
{
    TestScreen* screen = readScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->runningName(), "appear");
    EXPECT_EQ(screen->manager()->getLastCompletedSequenceName(), "");
    // The box stands at (10, 0) in the file; (0, 0) is the first keyframe of "appear", written
    // during the read, before any frame.
    EXPECT_EQ(box(screen)->getPosition(), Vec2(0, 0));
    EXPECT_EQ(box(screen)->getOpacity(), 0);

    // 0.5 s is halfway through the 1 s move from x 0 to x 100.
    step(2);
    EXPECT_FLOAT_EQ(box(screen)->getPositionX(), 50.0f);
    EXPECT_EQ(box(screen)->getOpacity(), 128);
}

TEST_F(AnimationManagerTest, AFileWithoutAutoPlayStartsNothing)
{
    LayoutReader reader;
    RefPtr<Node> root(reader.readNodeGraphFromData(
        Data::fromString(R"({"root": {"class": "Node"}, "timelines": [{"name": "a", "duration": 1}]})")));
    ASSERT_TRUE(root);
    EXPECT_EQ(reader.getAnimationManager()->getAutoPlaySequenceId(), engine::AnimationSequence::NO_SEQUENCE);
    EXPECT_EQ(reader.getAnimationManager()->getRunningSequenceName(), "");
}

TEST_F(AnimationManagerTest, ChainsAndReportsEveryCompletedTimeline)
{
    TestScreen* screen = readScreen();
    ASSERT_NE(screen, nullptr);
    std::vector<std::string> callbackNames;
    screen->manager()->setAnimationCompletedCallback([&](const std::string& name) { callbackNames.push_back(name); });

    // Three steps make 0.75 s, short of the end at 1 s. The fourth lands on it exactly, so "loop"
    // starts with nothing of the step left over.
    step(3);
    EXPECT_TRUE(screen->completed.empty());
    step(1);
    // The chained timeline is already running when the delegate hears of the end.
    EXPECT_EQ(screen->completed, std::vector<std::string>{"appear"});
    EXPECT_EQ(screen->runningAtCompletion, std::vector<std::string>{"loop"});
    EXPECT_EQ(screen->manager()->getLastCompletedSequenceName(), "appear");
    EXPECT_EQ(screen->runningName(), "loop");
    // "loop" does not move the box, so starting it put the box back to its place in the file.
    EXPECT_EQ(box(screen)->getPosition(), Vec2(10, 0));

    // Two steps play "loop" to its end. Nothing is chained to it, so the delegate finds no
    // timeline running, and the box keeps the 90 degrees of the last keyframe.
    step(2);
    EXPECT_EQ(screen->completed, (std::vector<std::string>{"appear", "loop"}));
    EXPECT_EQ(screen->runningAtCompletion, (std::vector<std::string>{"loop", ""}));
    EXPECT_EQ(callbackNames, (std::vector<std::string>{"appear", "loop"}));
    EXPECT_EQ(screen->runningName(), "");
    EXPECT_EQ(screen->manager()->getLastCompletedSequenceName(), "loop");
    EXPECT_FLOAT_EQ(box(screen)->getRotation(), 90.0f);

    // A chained id the file lacks ends the chain.
    screen->manager()->runAnimationsForSequenceNamed("finish");
    step(2);
    EXPECT_EQ(screen->completed.back(), "finish");
    EXPECT_EQ(screen->runningName(), "");
}

TEST_F(AnimationManagerTest, TheChainedTimelineTakesTheRestOfTheStep)
{
    TestScreen* screen = readScreen();
    ASSERT_NE(screen, nullptr);
    // Together 1.25 s: "appear" ends 0.1 s into the second step and the other 0.25 s go into
    // "loop". If that rest were dropped, the rotation would still be 0.
    step(1, 0.9f);
    step(1, 0.35f);
    EXPECT_EQ(screen->runningName(), "loop");
    // 0.25 s into the 0.5 s turn to 90 degrees.
    EXPECT_NEAR(box(screen)->getRotation(), 45.0f, 0.01f);
}

TEST_F(AnimationManagerTest, ADelegateThatRunsAnotherTimelineReplacesTheChain)
{
    TestScreen* screen = readScreen();
    ASSERT_NE(screen, nullptr);
    // The chain has already started "loop" when the delegate is told, so "finish" replaces it, and
    // "loop" is missing from the completed list below.
    screen->onCompleted = [screen](const std::string& name) {
        if (name == "appear") {
            screen->manager()->runAnimationsForSequenceNamed("finish");
        }
    };
    step(4);
    EXPECT_EQ(screen->runningName(), "finish");
    step(2);
    EXPECT_EQ(screen->completed, (std::vector<std::string>{"appear", "finish"}));
    EXPECT_EQ(box(screen)->getScaleX(), 2.0f);
    EXPECT_EQ(box(screen)->getScaleY(), 3.0f);
}

TEST_F(AnimationManagerTest, ReplacingARunningTimelineDoesNotReportIt)
{
    TestScreen* screen = readScreen();
    ASSERT_NE(screen, nullptr);
    // "appear" is left at 0.25 s. The 1 s that follows the switch would be enough to end it too if
    // it were still running.
    step(1);
    screen->manager()->runAnimationsForSequenceNamed("loop");
    step(4);
    EXPECT_EQ(screen->completed, std::vector<std::string>{"loop"});
}

TEST_F(AnimationManagerTest, KeyframesAndEndsComeInTheFrameTheirTimeHasPassed)
{
    // The sound of "appear" at 0.25 s, its callback at 0.5 s, its end at 1 s and the end of the
    // chained 0.5 s "loop", in the first frame at or past their time. The frame steps' floats are
    // a hair above (1/60 s) and a hair below (1/50 s) the true steps.
    struct Rate {
        int fps;
        // Frame numbers counted from 1. At 50 frames a second the sound at 0.25 s falls at 12.5
        // frames, so it is heard in frame 13; "loop" ends at 1 s + 0.5 s, which is frame 75.
        int sound, callback, appear, loop;
    };
    // Twenty-five steps of the 1/50 s float add up to a hair less than 0.5 s, yet the callback is
    // expected in frame 25. A strict comparison of the summed time could bring it a frame late.
    for (const Rate& rate : {Rate{60, 15, 30, 60, 90}, Rate{50, 13, 25, 50, 75}}) {
        SCOPED_TRACE(rate.fps);
        // This list outlives a round while the counters below start again at 0, so the first
        // round's sound would otherwise be counted in frame 1 of the second.
        sounds.clear();
        testsupport::FrameDriver driver(1.0f / static_cast<float>(rate.fps));
        TestScreen* screen = readScreen();
        ASSERT_NE(screen, nullptr);
        std::vector<std::pair<std::string, int>> heard;
        std::size_t soundsHeard = 0;
        std::size_t callbacksHeard = 0;
        std::size_t endsHeard = 0;
        // Two seconds, half a second past the last end, so that an event raised twice shows as an
        // extra entry.
        for (int frame = 1; frame <= 2 * rate.fps; ++frame) {
            driver.stepFrames(1);
            // Draining the lists after each frame gives a new entry the number of the frame that
            // brought it. Events of the same frame would be listed as sound, callback, end.
            for (; soundsHeard < sounds.size(); ++soundsHeard) {
                heard.emplace_back("sound", frame);
            }
            for (; callbacksHeard < screen->callbackNodes.size(); ++callbacksHeard) {
                heard.emplace_back("callback", frame);
            }
            for (; endsHeard < screen->completed.size(); ++endsHeard) {
                heard.emplace_back(screen->completed[endsHeard], frame);
            }
        }
        EXPECT_EQ(
            heard,
            (std::vector<std::pair<std::string, int>>{
                {"sound", rate.sound}, {"callback", rate.callback}, {"appear", rate.appear}, {"loop", rate.loop}}));
        screen->removeFromParent();
    }
}

TEST_F(AnimationManagerTest, CallbackKeyframesCallTheirResolvedSelectorWithTheRoot)
{
    TestScreen* screen = readScreen();
    ASSERT_NE(screen, nullptr);
    step(1);
    EXPECT_TRUE(screen->callbackNodes.empty());
    step(1);
    ASSERT_EQ(screen->callbackNodes.size(), 1u);
    EXPECT_EQ(screen->callbackNodes[0], screen);
    EXPECT_EQ(screen->events.back(), "callback at appear");
    // Runs past the end of "appear" and through the whole of "loop", to show that the keyframe
    // does not fire again.
    step(4);
    EXPECT_EQ(screen->callbackNodes.size(), 1u);
}

TEST_F(AnimationManagerTest, SoundKeyframesRaiseTheCustomEventWithTheirSettings)
{
    TestScreen* screen = readScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(sounds.empty());
    // One step lands on 0.25 s exactly: a keyframe whose time equals the time played counts as
    // reached.
    step(1);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].file, "sounds/se/whoosh.mp3");
    EXPECT_FLOAT_EQ(sounds[0].time, 0.25f);
    EXPECT_FLOAT_EQ(sounds[0].pitch, 1.5f);
    EXPECT_FLOAT_EQ(sounds[0].pan, -0.5f);
    EXPECT_FLOAT_EQ(sounds[0].gain, 0.8f);
    step(4);
    EXPECT_EQ(sounds.size(), 1u);
}

TEST_F(AnimationManagerTest, AMinusDurationTweenEndsOnTheNextStepWithoutItsEvents)
{
    TestScreen* screen = readScreen();
    ASSERT_NE(screen, nullptr);
    AnimationManager* manager = screen->manager();
    // A negative tween starts the timeline that far in: -1 s on the 1 s "appear" leaves nothing to
    // play. The end value, x 100, is written at once, but the end is reported by the next step,
    // and the sound at 0.25 s and the callback at 0.5 s are skipped, not caught up.
    manager->runAnimationsForSequenceNamedTweenDuration("appear", -manager->getSequenceDuration("appear"));
    EXPECT_EQ(box(screen)->getPosition(), Vec2(100, 0));
    EXPECT_TRUE(screen->completed.empty());
    step(1);
    EXPECT_EQ(screen->completed, std::vector<std::string>{"appear"});
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(screen->callbackNodes.empty());
}

TEST_F(AnimationManagerTest, APositiveTweenMovesFromWhereThingsAreToTheStart)
{
    TestScreen* screen = readScreen();
    ASSERT_NE(screen, nullptr);
    // Has to be set before the run, as the tween starts from the value it finds. From 40 to the
    // first keyframe's 0 in 0.5 s gives 20 after one step and 0 after two. Then "loop" itself
    // plays: 45 after 0.25 s, and its end on the fourth step.
    box(screen)->setRotation(40.0f);
    screen->manager()->runAnimationsForSequenceNamedTweenDuration("loop", 0.5f);
    step(1);
    EXPECT_NEAR(box(screen)->getRotation(), 20.0f, 0.001f);
    step(1);
    EXPECT_NEAR(box(screen)->getRotation(), 0.0f, 0.001f);
    step(1);
    EXPECT_NEAR(box(screen)->getRotation(), 45.0f, 0.001f);
    EXPECT_TRUE(screen->completed.empty());
    step(1);
    EXPECT_EQ(screen->completed, std::vector<std::string>{"loop"});
}

TEST_F(AnimationManagerTest, ATimelinePutsBackWhatItDoesNotAnimate)
{
    TestScreen* screen = readScreen();
    ASSERT_NE(screen, nullptr);
    step(2);
    EXPECT_EQ(box(screen)->getPosition(), Vec2(50, 0));
    EXPECT_EQ(box(screen)->getOpacity(), 128);
    // "finish" does not move the box nor fade it: both go back to their values in the file.
    screen->manager()->runAnimationsForSequenceNamed("finish");
    // There is no step in between: the run call itself puts the values back.
    EXPECT_EQ(box(screen)->getPosition(), Vec2(10, 0));
    EXPECT_EQ(box(screen)->getOpacity(), 255);
    EXPECT_FLOAT_EQ(box(screen)->getRotation(), 0.0f);
}

TEST_F(AnimationManagerTest, ValuesAreWrittenOnlyWhileTheyMove)
{
    // The last keyframe is at 0.5 s in a timeline of 2 s, so the timeline runs on with nothing
    // left to change.
    TestScreen* screen = readAnimated(R"({"opacity": [{"time": 0, "value": 0}, {"time": 0.5, "value": 200}]})", "2");
    ASSERT_NE(screen, nullptr);
    step(2);
    EXPECT_EQ(box(screen)->getOpacity(), 200);
    // Acts as other code setting the node while the timeline still runs; the value has to survive
    // the steps up to 1 s.
    box(screen)->setOpacity(10);
    step(2);
    EXPECT_EQ(box(screen)->getOpacity(), 10);
}

TEST_F(AnimationManagerTest, SwitchesAndPicturesChangeAtTheirKeyframes)
{
    // Neither property blends between keyframes: the box is still hidden at 0.25 s and switches at
    // 0.5 s. The content size follows the new picture to 16 x 16.
    TestScreen* screen = readAnimated(R"({
        "visible": [{"time": 0, "value": false}, {"time": 0.5, "value": true}],
        "image": [{"time": 0.5, "value": {"frame": "plain.png", "sheet": "sheet.plist"}}]})");
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(box(screen)->isVisible());
    step(1);
    EXPECT_FALSE(box(screen)->isVisible());
    step(1);
    EXPECT_TRUE(box(screen)->isVisible());
    EXPECT_EQ(box(screen)->getDumpExtra(), " image=\"plain.png\"");
    EXPECT_EQ(box(screen)->getContentSize(), engine::Size(16, 16));
}

TEST_F(AnimationManagerTest, KeyframedPositionsUseTheNodesCornerAndUnits)
{
    // The keyframes carry bare numbers; corner and units come from the node's own position. From
    // the top right of the 400 x 300 parent, (0, 0) is (400, 300). At the end x is 50 percent of
    // 400, so 400 - 200 = 200, and y is 300 - 100 = 200.
    const std::string text = R"({"root": {"class": "TestScreen", "size": [400, 300], "children": [{"class": "Node",
        "position": {"x": 10, "y": 10, "corner": "topRight", "xUnit": "percent"},
        "animations": {"a": {"position": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": {"x": 50, "y": 100}}]}}}]},
        "timelines": [{"name": "a", "duration": 1, "autoPlay": true}]})";
    LayoutReader reader;
    auto* screen = dynamic_cast<TestScreen*>(reader.readNodeGraphFromData(Data::fromString(text)));
    ASSERT_NE(screen, nullptr);
    _scene->addChild(screen);
    EXPECT_EQ(box(screen)->getPosition(), Vec2(400, 300));
    step(4);
    EXPECT_EQ(box(screen)->getPosition(), Vec2(200, 200));
}

// One row of the easing table. `name` becomes part of the test's name, so it has to be unique and
// fit for one; `easing` is raw JSON, so a plain word carries its own quotes; `expected` is the
// box's x after 0.25 s.
struct EasingCase {
    std::string name;
    std::string easing;
    float expected;
};

class KeyframeEasingTest : public AnimationManagerTest, public ::testing::WithParamInterface<EasingCase> {};

TEST_P(KeyframeEasingTest, ShapesTheMoveToTheNextKeyframe)
{
    // The easing sits on the first keyframe and shapes the way to the second. The move is 0 to 100
    // in 1 s, so after one step x is 100 times the easing function at 0.25.
    TestScreen* screen = readAnimated(R"({"position": [{"time": 0, "value": [0, 0], "easing": )" + GetParam().easing +
                                      R"(}, {"time": 1, "value": [100, 0]}]})");
    ASSERT_NE(screen, nullptr);
    step(1);
    EXPECT_NEAR(box(screen)->getPositionX(), GetParam().expected, 0.001f);
}

// "instant" holds the first value up to the next keyframe, hence 0. A word alone takes defaults
// that the rows pin down, rate 2 for "easeIn" and period 0.3 for "elasticOut"; the object form
// gives its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyframeEasingTest,
    ::testing::Values(
        EasingCase{"Instant", R"("instant")", 0.0f}, EasingCase{"Linear", R"("linear")", 25.0f},
        EasingCase{"EaseInRate2", R"("easeIn")", 100.0f * engine::ease::rateIn(0.25f, 2.0f)},
        EasingCase{"EaseOutRate3", R"({"type": "easeOut", "rate": 3})", 100.0f * engine::ease::rateOut(0.25f, 3.0f)},
        EasingCase{"SineInOut", R"("sineInOut")", 100.0f * engine::ease::sineInOut(0.25f)},
        EasingCase{"ExponentialIn", R"("exponentialIn")", 100.0f * engine::ease::exponentialIn(0.25f)},
        EasingCase{"BackOut", R"("backOut")", 100.0f * engine::ease::backOut(0.25f)},
        EasingCase{"ElasticOutDefault", R"("elasticOut")", 100.0f * engine::ease::elasticOut(0.25f, 0.3f)},
        EasingCase{"ElasticInPeriod", R"({"type": "elasticIn", "period": 0.45})",
                   100.0f * engine::ease::elasticIn(0.25f, 0.45f)},
        EasingCase{"BounceIn", R"("bounceIn")", 100.0f * engine::ease::bounceIn(0.25f)}),
    [](const ::testing::TestParamInfo<EasingCase>& info) { return info.param.name; });

TEST_F(AnimationManagerTest, NothingMovesWhileTheRootIsOffTheStageOrPaused)
{
    LayoutReader reader;
    auto* screen = dynamic_cast<TestScreen*>(reader.readNodeGraphFromFile("timelines.ccbi"));
    ASSERT_NE(screen, nullptr);
    // The screen has no parent at first and loses it again at the end, so this reference keeps it
    // alive over those frames.
    RefPtr<Node> hold(screen);
    step(4);
    EXPECT_EQ(box(screen)->getPosition(), Vec2(0, 0));
    // The second spent off the stage is not made up: one step after joining the scene, x is 25, a
    // quarter of the way.
    _scene->addChild(screen);
    step(1);
    EXPECT_FLOAT_EQ(box(screen)->getPositionX(), 25.0f);
    screen->pause();
    step(2);
    EXPECT_FLOAT_EQ(box(screen)->getPositionX(), 25.0f);
    screen->resume();
    step(1);
    EXPECT_FLOAT_EQ(box(screen)->getPositionX(), 50.0f);
    // Removed without the cleanup, and the box still stops: being off the stage is enough.
    screen->removeFromParentAndCleanup(false);
    step(1);
    EXPECT_FLOAT_EQ(box(screen)->getPositionX(), 50.0f);
}

TEST_F(AnimationManagerTest, AZeroLengthTimelineEndsOnTheNextStep)
{
    LayoutReader reader;
    RefPtr<Node> root(reader.readNodeGraphFromData(Data::fromString(
        R"({"root": {"class": "TestScreen"}, "timelines": [{"name": "blink", "duration": 0, "autoPlay": true}]})")));
    auto* screen = dynamic_cast<TestScreen*>(root.get());
    ASSERT_NE(screen, nullptr);
    // The end is not reported during the read, so a delegate set afterwards still hears it.
    screen->manager()->setDelegate(screen);
    _scene->addChild(screen);
    EXPECT_TRUE(screen->completed.empty());
    step(1);
    EXPECT_EQ(screen->completed, std::vector<std::string>{"blink"});
}

TEST_F(AnimationManagerTest, AnUnknownTimelineChangesNothing)
{
    TestScreen* screen = readScreen();
    ASSERT_NE(screen, nullptr);
    // Leaves just the lines of the two calls below to count, one for the unknown name and one for
    // the unknown id.
    clearLog();
    screen->manager()->runAnimationsForSequenceNamed("vanish");
    screen->manager()->runAnimationsForSequenceIdTweenDuration(42, 0.0f);
    EXPECT_EQ(screen->runningName(), "appear");
    EXPECT_EQ(logCount("AnimationManager"), 2u);
}

TEST_F(AnimationManagerTest, TheRootMayGoAwayFromItsOwnCompletion)
{
    TestScreen* screen = readScreen();
    ASSERT_NE(screen, nullptr);
    // Keeps the manager for the checks made after its screen has gone.
    RefPtr<AnimationManager> manager(screen->manager());
    // The delegate drops the last reference to its own layer and goes on using it, as a preview
    // that replaces its contents from the contents' report does.
    screen->onCompleted = [screen](const std::string&) {
        screen->removeFromParent();
        // Uses the screen after its removal, so the screen has to stay alive until the report is
        // over.
        screen->events.push_back("removed with " + std::to_string(screen->getChildrenCount()) + " child");
    };
    std::vector<std::string> seen;
    manager->setAnimationCompletedCallback([&](const std::string& name) { seen.push_back(name); });
    // The screen is gone after these steps and `screen` must not be used any more; the rest of the
    // test asks `manager`.
    step(4);
    EXPECT_EQ(seen, std::vector<std::string>{"appear"});
    // The tree went with the root once the step was over; the manager kept by the test knows its
    // timelines but plays nothing any more.
    step(1);
    EXPECT_EQ(manager->getRootNode(), nullptr);
    EXPECT_EQ(manager->getRunningSequenceName(), "");
    EXPECT_EQ(manager->getSequences().size(), 3u);
    manager->runAnimationsForSequenceNamed("loop");
    EXPECT_EQ(manager->getRunningSequenceName(), "");
}

} // namespace
