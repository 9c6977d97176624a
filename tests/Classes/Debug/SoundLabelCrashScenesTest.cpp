// The sound stress, letter label and crash test scenes as the scene manager opens them: effects
// played from the sound mapping on the sliders' timer, the processor load's steps, the letters'
// properties and animations, and both crash tests.
#include "Classes/Debug/DebugSceneTestFixture.h"

#include "Core/Platform/PlatformSupport.h"
#include "Core/Scene/SceneDef.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Widget/KWLabel.h"
#include "Debug/TestCrashScene.h"
#include "Debug/TestLabelLayer.h"
#include "Debug/TestLabelScene.h"
#include "Debug/TestSoundStressLayer.h"
#include "Debug/TestSoundStressScene.h"
#include "support/AudioRecording.h"
#include "support/JavaCalls.h"
#include "support/NodeSearch.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/java/HeadlessPlatformSupportJava.h"
#include "engine/java/JavaBridge.h"
#include "engine/platform/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ControlSlider.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// Drives three debug scenes on a headless platform and checks what a player would see, hear or set
// off. openScene swaps the scene through the scene manager and lets three frames pass;
// openSoundStress builds on it, writing the sound files first and fetching the audio recorder
// last. The tests then tap buttons or set sliders, step the frame driver by chosen times and read
// captions, letters, sprites, recorded effects or recorded platform calls. Many of these times end
// just past a timer tick, so they belong to the intervals the layers use. The last test runs the
// native crash in a child process.
class SoundLabelCrashScenesTest : public DebugSceneTestFixture {
public:
    // The base fixture is set up before the platform support is fetched from the bridge. The cast
    // gives null if another implementation is installed, and a failed ASSERT in SetUp keeps the
    // test body from running, so the tests use _platform without checking it again.
    void SetUp() override
    {
        DebugSceneTestFixture::SetUp();
        _platform =
            dynamic_cast<engine::HeadlessPlatformSupportJava*>(&engine::JavaBridge::getInstance().platformSupport());
        ASSERT_NE(_platform, nullptr);
    }

    // Gives one inner vector per recorded call, holding that call's arguments, so {{"true"},
    // {"false"}} means two calls in that order with one argument each.
    std::vector<std::vector<std::string>> platformCalls(const std::string& method) const
    {
        return testsupport::javaCallArguments(*_platform, method);
    }

    // ASSERT cannot be used in a function that returns a value, so a scene of the wrong type is
    // reported by EXPECT and comes back as null. Callers have to check the pointer before they use
    // it.
    template <class Scene> Scene* openScene(scene_def::SceneId id)
    {
        SceneManager::sharedManager()->replace(id);
        _driver.stepFrames(3);
        auto* scene = dynamic_cast<Scene*>(shownScene());
        EXPECT_NE(scene, nullptr) << "scene " << id;
        return scene;
    }

    // The sound stress scene over the mapping written first; its layer, once it runs.
    TestSoundStressLayer* openSoundStress(const testsupport::SoundNumbers& sounds,
                                          const std::vector<std::string>& missing = {})
    {
        // The order counts: the mapping is written, then the files named in missing are deleted,
        // and only then is the scene opened, so the layer meets a mapping entry whose file is
        // gone.
        EXPECT_TRUE(testsupport::writeSoundMapping(_dir.file("pack/"), sounds, true));
        for (const std::string& file : missing) {
            std::filesystem::remove(_dir.file("pack/" + file));
        }
        auto* scene = openScene<TestSoundStressScene>(scene_def::SCENE_TEST_SOUND_STRESS);
        TestSoundStressLayer* layer = scene != nullptr ? scene->getTestLayer() : nullptr;
        EXPECT_NE(layer, nullptr);
        EXPECT_TRUE(layer == nullptr || layer->isRunning());
        // _audio stays null until this point, so effectsPlayed can be called only after the scene
        // has been opened through this method.
        _audio = testsupport::recordAudio();
        return layer;
    }

    int effectsPlayed() const { return static_cast<int>(testsupport::audioCalls(_audio, "playEffect").size()); }

    // A missing label turns into a readable text instead of a null access, so the comparison in
    // the test fails with "(no label)" in its message.
    static std::string caption(engine::Node* layer, int tag)
    {
        auto* label = dynamic_cast<engine::Label*>(layer->getChildByTag(tag));
        return label != nullptr ? label->getString() : "(no label)";
    }
    // Sets the value without a touch and without stepping a frame. The tests read the new caption
    // straight afterwards, so the layer has to react inside setValue. A failed ASSERT leaves this
    // helper only, not the test that called it.
    static void slide(engine::Node* layer, int tag, float value)
    {
        auto* slider = dynamic_cast<engine::ControlSlider*>(layer->getChildByTag(tag));
        ASSERT_NE(slider, nullptr) << "no slider " << tag;
        slider->setValue(value);
    }
    // Taps through the touch simulation, so the button must be reachable by a touch, then steps
    // one frame. That frame also moves the layer's timers on, so times measured after a press need
    // a small margin.
    void press(engine::Node* layer, int tag)
    {
        auto* button = dynamic_cast<engine::ControlButton*>(layer->getChildByTag(tag));
        ASSERT_NE(button, nullptr) << "no button " << tag;
        ASSERT_TRUE(_touches.tap(button)) << "button " << tag;
        _driver.stepFrames(1);
    }

    engine::HeadlessPlatformSupportJava* _platform = nullptr;
    engine::NullAudioBackend* _audio = nullptr;
};

TEST_F(SoundLabelCrashScenesTest, TheEffectsAreTheMappingsSeFilesThatExistInKeyOrder)
{
    TestSoundStressLayer* layer = openSoundStress({{"2", "sounds/se/two.mp3"},
                                                   {"10", "sounds/se/ten.mp3"},
                                                   {"1", "sounds/bgm/one.mp3"},
                                                   {"3", "sounds/se/gone.mp3"},
                                                   {"0", "sounds/se/zero.mp3"}},
                                                  {"sounds/se/gone.mp3"});
    ASSERT_NE(layer, nullptr);
    // Of the five entries three remain: key 1 lies under bgm and the file of key 3 was deleted.
    // The keys are ordered as text, so "10" comes before "2"; by number, two.mp3 would come before
    // ten.mp3.
    EXPECT_EQ(layer->getSeList(),
              (std::vector<std::string>{"sounds/se/zero.mp3", "sounds/se/ten.mp3", "sounds/se/two.mp3"}));
    EXPECT_EQ(platformCalls("keepScreen"), (std::vector<std::vector<std::string>>{{"true"}}));
}

TEST_F(SoundLabelCrashScenesTest, PlaybackPlaysTheCountEachIntervalAndTheSlidersChangeIt)
{
    TestSoundStressLayer* layer = openSoundStress({{"1", "sounds/se/one.mp3"}});
    ASSERT_NE(layer, nullptr);
    // The counts further down start from these two values: two effects a tick and a tick each 0.50
    // s.
    EXPECT_EQ(caption(layer, TestSoundStressLayer::kPlayCountCaptionTag), "再生数(2)");
    EXPECT_EQ(caption(layer, TestSoundStressLayer::kIntervalCaptionTag), "再生間隔(0.50)");

    press(layer, TestSoundStressLayer::kPlayButtonTag);
    ASSERT_TRUE(layer->isPlaying());
    // One button both starts and stops playback and only its caption changes, so the pointer is
    // kept and read again after the second press.
    auto* play = dynamic_cast<engine::ControlButton*>(layer->getChildByTag(TestSoundStressLayer::kPlayButtonTag));
    EXPECT_EQ(play->getTitleForState(engine::Control::State::NORMAL), TestSoundStressLayer::kStopCaption);
    // The ticks at 0.5 s and 1.0 s fall inside this step and play two effects each, which makes 4.
    // The extra 0.05 s keeps the second tick clear of the edge.
    _driver.stepSeconds(1.05);
    EXPECT_EQ(effectsPlayed(), 4);

    // The count drops the fraction instead of rounding, so 5.6 gives 5 and not 6.
    slide(layer, TestSoundStressLayer::kPlayCountSliderTag, 5.6f);
    EXPECT_EQ(layer->getPlayCount(), 5);
    EXPECT_EQ(caption(layer, TestSoundStressLayer::kPlayCountCaptionTag), "再生数(5)");
    // Time runs from about 1.05 s to 1.55 s and takes in the tick at 1.5 s, now with five effects:
    // 4 + 5 = 9.
    _driver.stepSeconds(0.5);
    EXPECT_EQ(effectsPlayed(), 9);

    // A new interval starts the ticks again: nothing until a whole new interval has passed.
    slide(layer, TestSoundStressLayer::kIntervalSliderTag, 1.25f);
    EXPECT_EQ(caption(layer, TestSoundStressLayer::kIntervalCaptionTag), "再生間隔(1.25)");
    _driver.stepSeconds(1.1);
    EXPECT_EQ(effectsPlayed(), 9);
    // 1.1 s and 0.25 s make 1.35 s since the slider moved, just past one interval of 1.25 s, so
    // one tick adds five: 9 + 5 = 14.
    _driver.stepSeconds(0.25);
    EXPECT_EQ(effectsPlayed(), 14);

    press(layer, TestSoundStressLayer::kPlayButtonTag);
    EXPECT_FALSE(layer->isPlaying());
    EXPECT_EQ(play->getTitleForState(engine::Control::State::NORMAL), TestSoundStressLayer::kPlayCaption);
    // Long enough for two ticks of 1.25 s, so a timer left running after the stop would raise the
    // count above 14.
    _driver.stepSeconds(3.0);
    EXPECT_EQ(effectsPlayed(), 14);

    // Stopped, a new interval only changes the caption.
    slide(layer, TestSoundStressLayer::kIntervalSliderTag, 0.1f);
    EXPECT_FALSE(layer->isPlaying());
    EXPECT_EQ(caption(layer, TestSoundStressLayer::kIntervalCaptionTag), "再生間隔(0.10)");
}

TEST_F(SoundLabelCrashScenesTest, WithoutSeFilesTheTickPlaysNothing)
{
    TestSoundStressLayer* layer = openSoundStress({{"1", "sounds/bgm/one.mp3"}});
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->getSeList().empty());
    press(layer, TestSoundStressLayer::kPlayButtonTag);
    // At the starting interval of 0.5 s several ticks pass here. Playback stays on with an empty
    // list, so the tick itself must cope with having nothing to choose from.
    _driver.stepSeconds(1.5);
    EXPECT_TRUE(layer->isPlaying());
    EXPECT_EQ(effectsPlayed(), 0);
}

TEST_F(SoundLabelCrashScenesTest, EachTickFlashesATintedCircleThatGoesAfterTwoTicks)
{
    // The mapping is empty on purpose: the circles belong to the tick and appear even when no
    // effect can be played.
    TestSoundStressLayer* layer = openSoundStress({});
    ASSERT_NE(layer, nullptr);
    const auto circles = [&] {
        std::vector<engine::Sprite*> found;
        for (engine::Node* child : layer->getChildren()) {
            // Compares the exact type, because a dynamic_cast would also count children of classes
            // derived from Sprite.
            if (typeid(*child) == typeid(engine::Sprite)) {
                found.push_back(static_cast<engine::Sprite*>(child));
            }
        }
        return found;
    };
    // Every draw at the middle of its range: the fourth tint, the middle of the field.
    engine::Random::holdAtMiddle(true);
    press(layer, TestSoundStressLayer::kPlayButtonTag);
    // Just past the first tick at 0.5 s, so exactly one circle has been made while the draws are
    // held.
    _driver.stepSeconds(0.52);
    std::vector<engine::Sprite*> shown = circles();
    // Released before the first ASSERT, since a failed one returns from the test and would leave
    // the random numbers held for the tests that follow.
    engine::Random::holdAtMiddle(false);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getColor(), engine::Color3B::GREEN);
    EXPECT_FLOAT_EQ(shown[0]->getPositionX(), layer->getContentSize().width / 2.0f);
    EXPECT_FLOAT_EQ(shown[0]->getPositionY(), layer->getContentSize().height / 2.0f);
    // At about 1.02 s the second tick has added its circle while the first, made at 0.5 s, is
    // still fading.
    _driver.stepSeconds(0.5);
    EXPECT_EQ(circles().size(), 2u);
    // The first one's scale and fade last two ticks.
    _driver.stepSeconds(0.5);
    // At about 1.52 s the third circle has come and the first, which lasted from 0.5 s to 1.5 s,
    // has gone. That leaves two again.
    EXPECT_EQ(circles().size(), 2u);

    press(layer, TestSoundStressLayer::kPlayButtonTag);
    // The newest circle was made at about 1.5 s and lasts 1.0 s, so 1.2 s after the stop even that
    // one has been removed.
    _driver.stepSeconds(1.2);
    EXPECT_TRUE(circles().empty());
}

TEST_F(SoundLabelCrashScenesTest, TheLoadStepsByTenAndNeverGoesBelowNone)
{
    TestSoundStressLayer* layer = openSoundStress({});
    ASSERT_NE(layer, nullptr);
    struct Step {
        int tag;
        int after;
    };
    // The first press goes down from 0 and has to stay at 0. The next one then gives 10, which
    // shows that no hidden negative value was kept.
    const Step steps[] = {
        {TestSoundStressLayer::kCpuStressDownTag, 0},  {TestSoundStressLayer::kCpuStressUpTag, 10},
        {TestSoundStressLayer::kCpuStressUpTag, 20},   {TestSoundStressLayer::kCpuStressUpTag, 30},
        {TestSoundStressLayer::kCpuStressUpTag, 40},   {TestSoundStressLayer::kCpuStressUpTag, 50},
        {TestSoundStressLayer::kCpuStressDownTag, 40},
    };
    for (const Step& step : steps) {
        press(layer, step.tag);
        EXPECT_EQ(layer->getCpuStress(), step.after);
        EXPECT_EQ(caption(layer, TestSoundStressLayer::kCpuStressValueTag), std::to_string(step.after));
    }
    // The reads run on their tick without a word.
    _driver.stepSeconds(2.1);
    EXPECT_EQ(layer->getCpuStress(), 40);
}

TEST_F(SoundLabelCrashScenesTest, LeavingTheSoundStressLetsTheScreenSleep)
{
    ASSERT_NE(openSoundStress({}), nullptr);
    SceneManager::sharedManager()->replace(scene_def::SCENE_TEST_CRASH);
    _driver.stepFrames(3);
    // Empties the pool so that no pending autorelease keeps the replaced scene alive when the
    // calls are read.
    engine::AutoreleasePool::getInstance().clear();
    _driver.stepFrames(1);
    // The exact list shows that the request is made once on opening and withdrawn once on leaving,
    // in that order.
    EXPECT_EQ(platformCalls("keepScreen"), (std::vector<std::vector<std::string>>{{"true"}, {"false"}}));
}

TEST_F(SoundLabelCrashScenesTest, TheLetterLabelShowsEachLettersOwnLook)
{
    auto* scene = openScene<TestLabelScene>(scene_def::SCENE_TEST_LABEL);
    ASSERT_NE(scene, nullptr);
    TestLabelLayer* layer = scene->getTestLayer();
    ASSERT_NE(layer, nullptr);
    KWLabel* label = layer->getLetterLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), TestLabelLayer::kLetterText);
    for (int i : {2, 5}) {
        ASSERT_NE(label->getLetter(i), nullptr) << i;
        EXPECT_EQ(label->getLetter(i)->getColor(), engine::Color3B::RED) << i;
    }
    ASSERT_NE(label->getLetter(7), nullptr);
    // Letter 7 is the counter-check: the colour belongs to single letters and not to the whole
    // label.
    EXPECT_NE(label->getLetter(7)->getColor(), engine::Color3B::RED);
    for (int i = 10; i <= 18; ++i) {
        ASSERT_NE(label->getLetter(i), nullptr) << i;
        // The opacity climbs by 10 a letter, from 100 at letter 10 to 180 at letter 18.
        EXPECT_EQ(label->getLetter(i)->getOpacity(), 100 + 10 * (i - 10)) << i;
    }
    EXPECT_FLOAT_EQ(label->getLetter(10)->getScale(), 1.6f);
    // The neighbour must keep another scale, otherwise a scale set on the whole label would pass
    // too.
    EXPECT_NE(label->getLetter(11)->getScale(), 1.6f);
    const float rotations[] = {30.0f, 45.0f, 60.0f, 90.0f};
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(label->getLetter(20 + i), nullptr);
        EXPECT_FLOAT_EQ(label->getLetter(20 + i)->getRotation(), rotations[i]) << 20 + i;
    }
}

TEST_F(SoundLabelCrashScenesTest, SwellStopsTheTypewriterAtOnce)
{
    auto* scene = openScene<TestLabelScene>(scene_def::SCENE_TEST_LABEL);
    ASSERT_NE(scene, nullptr);
    TestLabelLayer* layer = scene->getTestLayer();
    ASSERT_NE(layer, nullptr);
    KWLabel* label = layer->getAnimatedLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(layer->getActionType(), TestLabelLayer::kTypewriter);
    ASSERT_NE(label->getLetter(0), nullptr);
    ASSERT_NE(label->getLetter(7), nullptr);
    // The typewriter shows a letter each 0.2 s.
    _driver.stepSeconds(0.5);
    // A letter not typed yet has scale 0 and a typed one scale 1. After 0.5 s letter 0 is out,
    // while letter 7 would need about 7 × 0.2 = 1.4 s.
    EXPECT_FLOAT_EQ(label->getLetter(0)->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(label->getLetter(7)->getScale(), 0.0f);

    // The action type doubles as the tag of its button, so the same constant finds the button and
    // is expected from getActionType.
    auto* swell = dynamic_cast<engine::ControlButton*>(layer->getChildByTag(TestLabelLayer::kSwell));
    ASSERT_NE(swell, nullptr);
    // Tapped directly and not through press, which would step a frame: the action type must change
    // within the tap, and the time below counts from it.
    ASSERT_TRUE(_touches.tap(swell));
    EXPECT_EQ(layer->getActionType(), TestLabelLayer::kSwell);
    // Letter 3 swells from 0.42 s to 0.62 s after the press; the typewriter would show it plain.
    _driver.stepSeconds(0.55);
    EXPECT_GT(label->getLetter(3)->getScale(), 1.05f);

    auto* typewriter = dynamic_cast<engine::ControlButton*>(layer->getChildByTag(TestLabelLayer::kTypewriter));
    ASSERT_NE(typewriter, nullptr);
    ASSERT_TRUE(_touches.tap(typewriter));
    _driver.stepSeconds(0.1);
    EXPECT_EQ(layer->getActionType(), TestLabelLayer::kTypewriter);
    // Typing begins anew with the letters hidden, so 0.1 s after the tap letter 3 is back at scale
    // 0 and keeps nothing of the swell.
    EXPECT_FLOAT_EQ(label->getLetter(3)->getScale(), 0.0f);
}

TEST_F(SoundLabelCrashScenesTest, AFinishedAnimationStartsAgain)
{
    auto* scene = openScene<TestLabelScene>(scene_def::SCENE_TEST_LABEL);
    ASSERT_NE(scene, nullptr);
    KWLabel* label = scene->getTestLayer() != nullptr ? scene->getTestLayer()->getAnimatedLabel() : nullptr;
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->getLetter(7), nullptr);
    // Letter 7 is due after about 1.4 s, so it has been typed by now; only then does a later scale
    // of 0 prove a restart.
    _driver.stepSeconds(2.0);
    ASSERT_FLOAT_EQ(label->getLetter(7)->getScale(), 1.0f);
    // Typed to its end, the text is typed again from its first letter.
    const std::size_t last = label->getString().size() - 1;
    // Letter 7 exists, so the text is not empty and the subtraction above cannot wrap below zero.
    // The time is one interval for each step from the first letter to the last.
    const double typing = TestLabelLayer::kTypewriterInterval * static_cast<double>(last);
    // The limit is the whole typing time plus one second at 60 frames a second. With 21 letters at
    // 0.2 s that would be (4.0 + 1.0) × 60 = 300 frames.
    EXPECT_TRUE(_driver.stepUntil([&] { return label->getLetter(7)->getScale() == 0.0f; },
                                  static_cast<int>((typing + 1.0) * 60.0)));
    // Shortly after the restart only the beginning is shown, which tells a new run from a label
    // that was merely hidden.
    _driver.stepSeconds(0.1);
    EXPECT_FLOAT_EQ(label->getLetter(0)->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(label->getLetter(7)->getScale(), 0.0f);
}

TEST_F(SoundLabelCrashScenesTest, TheJavaCrashTestIsAskedFor)
{
    auto* scene = openScene<TestCrashScene>(scene_def::SCENE_TEST_CRASH);
    ASSERT_NE(scene, nullptr);
    // The button is looked up by its caption, so a changed caption makes the search come back
    // empty and the test stop at the ASSERT.
    auto* button = dynamic_cast<engine::ControlButton*>(testsupport::findNode(scene, [](engine::Node* node) {
        auto* control = dynamic_cast<engine::ControlButton*>(node);
        return control != nullptr &&
               control->getTitleForState(engine::Control::State::NORMAL) == TestCrashScene::kJavaCrashCaption;
    }));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(_touches.tap(button));
    // No frame is stepped after the tap, so the request must reach the platform within it. The
    // headless platform records the call, and the test goes on.
    EXPECT_EQ(platformCalls("testCrashOfNative").size(), 1u);
}

TEST_F(SoundLabelCrashScenesTest, BackFromTheCrashTestPushesTheTitle)
{
    auto* scene = openScene<TestCrashScene>(scene_def::SCENE_TEST_CRASH);
    ASSERT_NE(scene, nullptr);
    auto* back = dynamic_cast<engine::ControlButton*>(testsupport::findNode(scene, [](engine::Node* node) {
        auto* control = dynamic_cast<engine::ControlButton*>(node);
        return control != nullptr && control->getTitleForState(engine::Control::State::NORMAL) == "Back";
    }));
    ASSERT_NE(back, nullptr);
    // Read before the tap, because the test is about the difference: a push adds one scene to the
    // stack, where a replace would leave the depth as it was.
    const std::size_t depth = engine::Director::getInstance()->getSceneStackSize();
    ASSERT_TRUE(_touches.tap(back));
    _driver.stepFrames(2);
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), depth + 1);
    KWScene* shown = shownScene();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getSceneId(), scene_def::SCENE_TITLE);
}

using SoundLabelCrashScenesDeathTest = SoundLabelCrashScenesTest;

// The alias keeps the fixture but gives the suite a name ending in DeathTest, and GoogleTest runs
// such suites before the others.
TEST_F(SoundLabelCrashScenesDeathTest, TheNativeCrashTestEndsTheProcess)
{
    // In this style the child process starts the test program afresh and runs this test up to the
    // statement below, so the scene is opened in the child as well.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto* scene = openScene<TestCrashScene>(scene_def::SCENE_TEST_CRASH);
    ASSERT_NE(scene, nullptr);
    // The handler is called directly, with no button as its sender. The child must die from
    // SIGABRT; an ordinary exit or another signal fails the test, and the parent process lives on.
    EXPECT_EXIT(scene->touchUpNativeCrashButton(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE),
                testing::KilledBySignal(SIGABRT), "");
}

} // namespace
