/*
 * Checks which timeline the effect layer runs for a message, judged by the name of the one in
 * progress. The fixture puts the layer on a running story scene, and showScript() gives that scene
 * a script and a player, which matter when a jump lands on a message that keeps its effect. Table
 * cases start from timeline "2", so keeping it and falling back to "Default" look different. The
 * last test follows the end of a timeline up to a parent node.
 */
#include "Classes/Speak/Direction/SpeakStageTestFixture.h"

#include "Core/Json/KWJSON.h"
#include "Speak/Direction/SpeakData.h"
#include "Speak/Direction/SpeakEffectLayer.h"
#include "Speak/Direction/SpeakLayer.h"
#include "Speak/Direction/SpeakScene.h"

#include <string>
#include <vector>

namespace {

// The effect layer on a running story scene whose script and player are the test's: the scene
// is told of both (it keeps neither), and the player's talk index is the message on show.
class SpeakEffectLayerTest : public SpeakStageTestFixture {
protected:
    void SetUp() override
    {
        SpeakStageTestFixture::SetUp();
        _storyScene = engine::createWithInit<SpeakScene>();
        ASSERT_NE(_storyScene.get(), nullptr);
        engine::Director::getInstance()->runWithScene(_storyScene.get());
        // The scene handed to the director gets one frame to become the running one, which the
        // next check requires.
        _driver.stepFrames(1);
        ASSERT_EQ(SpeakScene::running(), _storyScene.get());
        _player = SpeakLayer::create();
        ASSERT_NE(_player.get(), nullptr);
        _layer = SpeakEffectLayer::createFromCcbi();
        ASSERT_NE(_layer.get(), nullptr);
        _storyScene->addChild(_layer.get());
    }

    void TearDown() override
    {
        // TearDown also runs after a failed ASSERT in SetUp, so the scene may be null.
        if (_storyScene) {
            // The scene does not own these two, so they are cleared before the references below
            // are released; otherwise it could be left pointing at destroyed objects.
            _storyScene->setSpeakData(nullptr);
            _storyScene->setSpeakLayer(nullptr);
        }
        _layer.reset();
        _player.reset();
        _storyScene.reset();
        _script.reset();
        SpeakStageTestFixture::TearDown();
    }

    // A script of messages with these EFFECT_NO values, shown at message `talkIndex`.
    void showScript(const std::vector<int>& effects, int talkIndex)
    {
        // Effects {0, 7} become MESSAGE_NUM 2, EFFECT_NO1 0 and EFFECT_NO2 7; the closing brace is
        // added when the text is parsed.
        std::string json = R"({"MESSAGE_NUM": )" + std::to_string(effects.size());
        for (std::size_t i = 0; i < effects.size(); ++i) {
            json += R"(, "EFFECT_NO)" + std::to_string(i + 1) + R"(": )" + std::to_string(effects[i]);
        }
        _script = SpeakData::create();
        _script->setup(KWJSON::createWithJSONString((json + "}").c_str()));
        _player->setTalkIndex(talkIndex);
        _storyScene->setSpeakData(_script.get());
        _storyScene->setSpeakLayer(_player.get());
    }

    std::string running() const { return runningTimeline(_layer->getAnimationManager()); }

    engine::RefPtr<SpeakScene> _storyScene;
    engine::RefPtr<SpeakLayer> _player;
    engine::RefPtr<SpeakData> _script;
    engine::RefPtr<SpeakEffectLayer> _layer;
};

struct EffectCase {
    const char* name;
    // The EFFECT_NO of each message of the script, and the message on show.
    std::vector<int> script;
    int talkIndex;
    // Passed to the layer directly, separately from the script, so a row must keep it in line with
    // the message it shows.
    SpeakData::effectData in;
    // The timeline running afterwards; before, the layer runs "2".
    const char* timeline;
};

// The fixture already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring a second one.
class SpeakEffectTableTest : public SpeakEffectLayerTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(SpeakEffectTableTest, RunsTheTimelineOfTheMessage)
{
    const EffectCase& c = GetParam();
    showScript(c.script, c.talkIndex);
    _layer->setupWithData({2, false});
    ASSERT_EQ(running(), "2");
    _layer->setupWithData(c.in);
    EXPECT_EQ(running(), c.timeline);
}

// An effect of 0, or below -1, keeps the running timeline, and -1 clears it. A jump onto 0
// searches backwards from the message before: {1, 2, 0, 0} at index 3 passes the 0 and finds 2,
// giving "2_back". The first number other than 0 ends the search, so {2, -1, 0} gives "Default"
// and never reaches the 2, while -4 keeps "2".
INSTANTIATE_TEST_SUITE_P(
    Messages, SpeakEffectTableTest,
    ::testing::Values(EffectCase{"NumberWithATimeline", {0, 1}, 1, {1, false}, "1"},
                      EffectCase{"NumberWithATimelineAfterAJump", {1, 0}, 0, {1, true}, "1"},
                      EffectCase{"NumberWithoutATimeline", {0, 7}, 1, {7, false}, "Default"},
                      EffectCase{"PlainScreen", {-1}, 0, {-1, false}, "Default"},
                      EffectCase{"KeepWithoutAJump", {2, 0}, 1, {0, false}, "2"},
                      EffectCase{"BelowMinusOneKeeps", {-3}, 0, {-3, false}, "2"},
                      EffectCase{"JumpOntoKeepFindsTheNearestEarlierEffect", {1, 2, 0, 0}, 3, {0, true}, "2_back"},
                      EffectCase{"JumpOntoKeepPassesOverKeeps", {1, 0, 0, 0}, 3, {0, true}, "1_back"},
                      EffectCase{"JumpOntoKeepIgnoresLaterMessages", {0, 0, 2}, 2, {0, true}, "Default"},
                      EffectCase{"JumpOntoTheFirstMessage", {0, 1}, 0, {0, true}, "Default"},
                      EffectCase{"JumpFindsAnEffectWithoutBackForm", {5, 0, 0}, 2, {0, true}, "Default"},
                      EffectCase{"JumpFindsThePlainScreen", {2, -1, 0}, 2, {0, true}, "Default"},
                      EffectCase{"JumpFindsANumberBelowMinusOne", {2, -4, 0}, 2, {0, true}, "2"},
                      EffectCase{"JumpPastTheLastMessage", {0, 2, 0}, 50, {0, true}, "2_back"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpeakEffectLayerTest, AJumpWithoutAScriptFindsNoEarlierEffect)
{
    _layer->setupWithData({2, false});
    // Without the jump this 0 would keep "2"; with it and no script to search, the layer returns
    // to "Default".
    _layer->setupWithData({0, true});
    EXPECT_EQ(running(), "Default");
}

TEST_F(SpeakEffectLayerTest, PassesEachEffectsEndToTheNearestDelegate)
{
    engine::RefPtr<CompletionRecorder> player(CompletionRecorder::create());
    // The layer moves from the scene to the recorder, which then becomes its nearest parent able
    // to hear it. The fixture's reference keeps the layer alive in between.
    _layer->removeFromParent();
    player->addChild(_layer.get());
    _storyScene->addChild(player.get());

    _layer->setupWithData({1, false});
    // Waits at most 120 frames, so a timeline that never reports its end fails the test instead of
    // hanging it.
    ASSERT_TRUE(_driver.stepUntil([&] { return !player->heard.empty(); }, 120));
    ASSERT_EQ(player->heard.size(), 1u);
    EXPECT_EQ(player->heard[0].first, "1");
    EXPECT_EQ(player->heard[0].second, _layer.get());

    engine::AnimationManager* manager = _layer->getAnimationManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getDelegate(), _layer.get());
    // Removing the recorder takes the layer off the stage with it, and the manager must then no
    // longer point to the layer as its delegate.
    player->removeFromParent();
    EXPECT_EQ(manager->getDelegate(), nullptr);
}

} // namespace
