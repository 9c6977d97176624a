/*
 * Checks the layer shown after a battle: which sound and vibration it sets off when it enters, and
 * when it asks the battle system for the END step. showLayer() prepares the stage data first, then
 * the stage, and adds the layer last, since the layer acts on that data as soon as it is added.
 * The results are read from recorded audio and platform calls and from the system's reserved step.
 * changeStep(0) takes back an earlier END request, so that a second one would show.
 */
#include "Battle/Action/BattleAfterEffectLayer.h"

#include "Battle/BattleQuestRetryData.h"
#include "Battle/Step/BStepID.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Audio/KWAudioEngine.h"
#include "EffectStageFixture.h"
#include "support/TouchInjector.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/java/HeadlessPlatformSupportJava.h"
#include "engine/java/JavaBridge.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace {

using effecttest::EffectStageFixture;

constexpr int kEndStep = static_cast<int>(BStepID::END);

class BattleAfterEffectLayerTest : public EffectStageFixture {
protected:
    void SetUp() override
    {
        EffectStageFixture::SetUp();
        auto backend = std::make_unique<engine::NullAudioBackend>();
        // The raw pointer is taken before the backend moves into the audio engine, which owns it
        // from then on; the tests only read its recorded calls.
        _audio = backend.get();
        engine::SimpleAudioEngine::getInstance().setBackend(std::move(backend));
        KWAudioEngine::resetForTests();
        AudioManager::resetForTests();
        _platform =
            dynamic_cast<engine::HeadlessPlatformSupportJava*>(&engine::JavaBridge::getInstance().platformSupport());
        // A fatal failure in SetUp() keeps the test body from running, so the tests can use
        // _platform without asking again.
        ASSERT_NE(_platform, nullptr);
        _platform->clearCalls();
    }

    // The stage (with the after-battle effect id given) and the layer on the battle layer.
    void showLayer(const char* afterEffectId, bool retry = false)
    {
        setUpBattle(1, {1}, {{"battle_after_effect_id", afterEffectId}});
        if (retry) {
            // The retry flag has to be set after setUpBattle() has made the stage data and before
            // the layer is created.
            _data->getStageData()->getBattleQuestRetryData()->setUseRetryFlg(1);
        }
        buildStage();
        _system->changeStep(0);
        _after = BattleAfterEffectLayer::create();
        _layer->addChild(_after.get());
    }

    // An empty argument counts every call of that name; otherwise the call's first argument has to
    // match, and a call without arguments is left out.
    int count(const char* name, const std::string& argument = "") const
    {
        int n = 0;
        for (const engine::AudioCall& call : _audio->calls()) {
            n += call.name == name && (argument.empty() || (!call.args.empty() && call.args[0] == argument));
        }
        return n;
    }

    // Lengths are kept as the text passed to the platform, in call order, so an empty result means
    // that nothing vibrated.
    std::vector<std::string> vibrations() const
    {
        std::vector<std::string> lengths;
        for (const auto& call : _platform->calls()) {
            if (call.method == "vibrate" && !call.args.empty()) {
                lengths.push_back(call.args[0]);
            }
        }
        return lengths;
    }

    void tap()
    {
        testsupport::TouchInjector touches(_driver);
        touches.tap(engine::Vec2(320.0f, 480.0f));
    }

    // Seconds until the END step is asked for, at most `limit`; -1 when it never is.
    double secondsUntilEnd(double limit)
    {
        // Looks before it steps, so a request that is already there gives 0. The result is the sum
        // of frame steps, not time measured on the machine.
        for (double t = 0.0; t <= limit; t += _driver.step()) {
            if (_system->getReservedStep() == kEndStep) {
                return t;
            }
            _driver.stepFrames(1);
        }
        return -1.0;
    }

    engine::NullAudioBackend* _audio = nullptr;
    engine::HeadlessPlatformSupportJava* _platform = nullptr;
    engine::RefPtr<BattleAfterEffectLayer> _after;
};

// No frame is stepped between adding the layer and the check, so the request has to come at once,
// and no layout may be loaded as a child.
TEST_F(BattleAfterEffectLayerTest, AStageWithoutAnAfterBattleEffectEndsAsSoonAsTheLayerEnters)
{
    showLayer("0");
    EXPECT_EQ(_system->getReservedStep(), kEndStep);
    EXPECT_EQ(_after->getChildrenCount(), 0u);
}

TEST_F(BattleAfterEffectLayerTest, TheLayoutPlaysItsSoundAndVibrationAndWaitsForATap)
{
    showLayer("1");
    ASSERT_NE(_after->getAnimationManager(), nullptr);
    EXPECT_EQ(count("stopAllEffects"), 1);
    EXPECT_EQ(count("playEffect", "sounds/se/se_hit_sword.mp3"), 1);
    EXPECT_EQ(vibrations(), std::vector<std::string>{"300"});
    // A tap before "start" has played changes nothing.
    tap();
    // Neither the early tap nor the 1.1 s that follow may end the battle: without a retry only a
    // tap after "start" does.
    EXPECT_NE(_system->getReservedStep(), kEndStep);
    _driver.stepSeconds(1.1);
    EXPECT_NE(_system->getReservedStep(), kEndStep);
    tap();
    EXPECT_EQ(_system->getReservedStep(), kEndStep);
    EXPECT_EQ(count("playEffect", "sounds/web/se/dec.mp3"), 1);
    // A second tap does not end the battle again.
    _system->changeStep(0);
    tap();
    EXPECT_EQ(_system->getReservedStep(), 0);
    EXPECT_EQ(count("playEffect", "sounds/web/se/dec.mp3"), 1);
}

TEST_F(BattleAfterEffectLayerTest, InAnAutomaticRetryTheLayerEndsByItselfOnce)
{
    showLayer("1", true);
    // If the layer had already ended within this first second, the wait below would come out as 0
    // and miss its lower bound of 1 s.
    _driver.stepSeconds(1.0);
    const double waited = secondsUntilEnd(5.0);
    EXPECT_GE(waited, 1.0);
    EXPECT_LE(waited, 3.0);
    _system->changeStep(0);
    // Once the layer has ended by itself, neither a tap nor three more seconds may bring a second
    // request.
    tap();
    _driver.stepSeconds(3.0);
    EXPECT_EQ(_system->getReservedStep(), 0);
}

// The automatic end counts the game's clock, which moves with the frames: on a machine that takes
// longer than a frame's time for each frame it ends at the same frame, within the layout's start
// and the two seconds it then counts.
TEST_F(BattleAfterEffectLayerTest, TheAutomaticEndFollowsFrameTimeAtAnySpeedOfTheMachine)
{
    std::vector<long long> endFrames;
    for (auto pause : {std::chrono::milliseconds(0), std::chrono::milliseconds(30)}) {
        // Both runs begin at the same clock value, so the only difference between them is the real
        // time spent on each frame: the 30 ms pause is nearly twice a frame of 1/60 s.
        engine::Clock::setManualTime(1767225600.0);
        showLayer("1", true);
        const long long start = _driver.frameCount();
        // The cap of 600 frames stops the loop if the end never comes. Two capped runs would be
        // equal to each other, which is why the upper bound of 240 frames is checked as well.
        while (_system->getReservedStep() != kEndStep && _driver.frameCount() - start < 600) {
            _driver.stepFrames(1);
            std::this_thread::sleep_for(pause);
        }
        endFrames.push_back(_driver.frameCount() - start);
        _after->removeFromParent();
        _system->changeStep(0);
    }
    ASSERT_EQ(endFrames.size(), 2u);
    EXPECT_EQ(endFrames[0], endFrames[1]);
    EXPECT_GT(endFrames[0], 60);
    EXPECT_LE(endFrames[0], 4 * 60);
}

TEST_F(BattleAfterEffectLayerTest, HostileLabelTextsPlayNothingAndVibrateBriefly)
{
    // Each row gives the two label texts and the vibrations they should cause. Words and negative
    // numbers cause none, 40 passes unchanged, and 99999999999, too large for a 32-bit integer,
    // comes out as 1000.
    const struct {
        const char* name;
        const char* sound;
        const char* vibration;
        std::vector<std::string> vibrations;
    } cases[] = {
        {"words", "abc", "xyz", {}},
        {"unmapped sound, endless vibration", "99999", "99999999999", {"1000"}},
        {"negative", "-1", "-20", {}},
        {"mapped sound, short vibration", "1226", "40", {"40"}},
    };
    engine::FileUtils::getInstance()->addSearchPath(_dir.path());
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(_dir.file("ccbi/battle")));
    setUpBattle(1, {1}, {{"battle_after_effect_id", "9"}});
    buildStage();
    for (const auto& c : cases) {
        // The label tagged 999 carries the sound text and the one tagged 1000 the vibration text.
        // The file name ends in the effect id 9 set above, and the file is rewritten for each row
        // before its layer is created.
        const std::string layout =
            std::string(R"({"root": {"class": "Layer", "children": [)") +
            R"({"class": "Label", "font": "Helvetica", "fontSize": 12, "tag": 999, "text": ")" + c.sound + R"("},)" +
            R"({"class": "Label", "font": "Helvetica", "fontSize": 12, "tag": 1000, "text": ")" + c.vibration +
            R"("}]},)" + R"("timelines": [{"name": "start", "duration": 0.5, "autoPlay": true}]})";
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
            layout, _dir.file("ccbi/battle/BattleAfterEffect_9.ccbi")));
        // Both records are emptied for each row, so the counts below belong to this layer alone.
        _audio->clearCalls();
        _platform->clearCalls();
        _system->changeStep(0);
        engine::RefPtr<BattleAfterEffectLayer> after = BattleAfterEffectLayer::create();
        _layer->addChild(after.get());
        ASSERT_NE(after->getAnimationManager(), nullptr) << c.name;
        // Every other action of the label still runs: the sounds stop, the layer waits for its tap.
        EXPECT_EQ(count("stopAllEffects"), 1) << c.name;
        EXPECT_EQ(count("playEffect"), std::string(c.sound) == "1226" ? 1 : 0) << c.name;
        EXPECT_EQ(vibrations(), c.vibrations) << c.name;
        EXPECT_NE(_system->getReservedStep(), kEndStep) << c.name;
        after->removeFromParent();
    }
}

} // namespace
