/*
 * Drives the win, clear and defeat directions on a running battle and checks when each completes,
 * which taps it accepts and where the battle goes next. The fixture enters a battle; a test then
 * changes the battle's step or sets up a direction's layer directly, and looks that layer up by
 * its tag. The frame and tap helpers sample the battle's step into a shared trail, and battle ends
 * are counted from that trail, so a test that counts them has to advance through those helpers.
 */
#include "Classes/Battle/BaseLayer/BattleSceneFixture.h"

#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleQuestRetryData.h"
#include "Battle/BattleStageData.h"
#include "Battle/Stage/BattleClearLayerForCCB.h"
#include "Battle/Stage/BattleGameOverLayerForCCB.h"
#include "Battle/Stage/BattleStageWinLayer.h"
#include "Battle/Step/BStepID.h"
#include "Core/Timer/TimeCounter.h"
#include "support/AudioRecording.h"
#include "support/TouchInjector.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const engine::Vec2 kAnywhere(320.0f, 480.0f);

// The full-screen directions of a battle's end on the real battle screen, whose battle runs: the
// steps that show them are reserved as the battle reaches them, and the player taps.
class BattleEndDirectionTest : public BattleSceneFixture {
protected:
    // A fatal failure here keeps the test body from running, so the tests use _layer without a
    // null check.
    void SetUp() override
    {
        BattleSceneFixture::SetUp();
        _layer = enterBattleAtStart();
        ASSERT_NE(_layer, nullptr);
    }

    static void useQuestRetry()
    {
        engine::Dictionary* retry = engine::Dictionary::create();
        retry->setObject(engine::Integer::create(1), "retry_can");
        retry->setObject(engine::Integer::create(1), "retry_on");
        setStage({{"quest_retry_array", retry}});
        ASSERT_EQ(battle()->getDataManager()->getStageData()->getBattleQuestRetryData()->getUseRetryFlg(), 1);
    }

    // Runs frames until the step is reached (or a limit), noting each step the battle enters.
    void frames(int count)
    {
        // Sampling happens once after each frame, so a step entered and left within one frame
        // never reaches the trail.
        for (int i = 0; i < count; ++i) {
            _driver.stepFrames(1);
            noteStep();
        }
    }
    // Records changes, not samples: steps A, A, B, B, A give the trail A, B, A, so an entry is one
    // arrival at a step however long it lasts. A null battle is noted as INVALID.
    void noteStep()
    {
        const BStepID now = battle() != nullptr ? battle()->getStep() : BStepID::INVALID;
        if (_trail.empty() || _trail.back() != now) {
            _trail.push_back(now);
        }
    }
    std::string trailText() const
    {
        std::string text;
        for (BStepID seen : _trail) {
            text += std::to_string(static_cast<int>(seen)) + " ";
        }
        return text;
    }
    // The END step hands over to the web page within its frame: each end shows as one GO_TO_WEB.
    int battleEnds() const { return entered(BStepID::GO_TO_WEB); }
    int entered(BStepID step) const
    {
        int count = 0;
        for (BStepID seen : _trail) {
            count += seen == step ? 1 : 0;
        }
        return count;
    }
    // The extra frame lets the step take effect and puts it on the trail; a step that gives way to
    // another within that frame fails here.
    void enterStep(BStepID step)
    {
        battle()->changeStep(step);
        frames(1);
        ASSERT_EQ(battle()->getStep(), step);
    }
    // Null both when no child has the tag and when the child is of another type, so one ASSERT_NE
    // covers both.
    template <typename T> T* direction(int tag) const { return dynamic_cast<T*>(_layer->getChildByTag(tag)); }
    // Covers the whole recording, so tests take the count before their taps and compare the
    // difference.
    int decideSounds() const { return testsupport::audioCallCount(_audio, "playEffect", "sounds/web/se/dec.mp3"); }
    // Taps a frame apart: down in one frame, up in the next.
    void fastTaps(int count)
    {
        for (int i = 0; i < count; ++i) {
            _touches.began(kAnywhere);
            _touches.ended(kAnywhere);
            noteStep();
        }
    }
    void tap()
    {
        _touches.tap(kAnywhere);
        noteStep();
    }

    std::vector<BStepID> _trail;
};

TEST_F(BattleEndDirectionTest, TheWaveWinCompletesAtTheEndOfItsTimeline)
{
    _layer->setupStageWinLayer();
    auto* win = direction<BattleStageWinLayer>(BattleLayer::kTagStageWin);
    ASSERT_NE(win, nullptr);
    ASSERT_NE(win->getCcbAnimationManager(), nullptr);
    EXPECT_EQ(win->getCcbAnimationManager()->getRunningSequenceName(), "Default Timeline");
    // 1.0 s is short of the 1.2 s timeline and 1.0 + 0.25 = 1.25 s is just past it, which pins
    // completion to that quarter of a second.
    _driver.stepSeconds(1.0);
    EXPECT_FALSE(_layer->isEndStageWinDirection()) << "the timeline lasts 1.2 s";
    _driver.stepSeconds(0.25);
    EXPECT_TRUE(_layer->isEndStageWinDirection());
}

TEST_F(BattleEndDirectionTest, WithoutItsLayoutTheWaveWinHasCompletedAtOnce)
{
    // The battle was already entered in SetUp, so the reset only affects the win layer built next.
    // Completion has to be reported without a single frame stepped.
    engine::FileUtils::getInstance()->resetForTests();
    engine::FileUtils::getInstance()->setWritablePath(_dir.path());
    _layer->setupStageWinLayer();
    EXPECT_NE(direction<BattleStageWinLayer>(BattleLayer::kTagStageWin), nullptr);
    EXPECT_TRUE(_layer->isEndStageWinDirection()) << "a missing picture does not hold the battle";
}

TEST_F(BattleEndDirectionTest, TheClearWaitsForItsTimelineThenTheFirstTapEndsTheBattleOnce)
{
    enterStep(BStepID::CLEAR_DIRECTION);
    auto* clear = direction<BattleClearLayerForCCB>(BattleLayer::kTagClear);
    ASSERT_NE(clear, nullptr);
    // An early tap must neither end the battle nor be remembered and acted on at completion, which
    // is why the step is checked again after 240 idle frames.
    tap();
    frames(30);
    EXPECT_FALSE(clear->getCompleteFlag());
    EXPECT_EQ(battle()->getStep(), BStepID::CLEAR_DIRECTION) << "a tap before completion does nothing";

    frames(90);
    ASSERT_TRUE(clear->getCompleteFlag()) << "after \"Default Timeline\" and \"Default Timeline copy\"";
    frames(240);
    EXPECT_EQ(battle()->getStep(), BStepID::CLEAR_DIRECTION) << "no quest retry: it waits for the player";
    const int soundsBefore = decideSounds();
    // Four quick taps against one expected end: the later ones must start neither a second end nor
    // a second decision sound.
    fastTaps(4);
    frames(3);
    EXPECT_EQ(battleEnds(), 1) << trailText();
    EXPECT_EQ(entered(BStepID::BATTLE_AFTER_EFFECT), 0);
    EXPECT_EQ(decideSounds() - soundsBefore, 1);
}

TEST_F(BattleEndDirectionTest, TheClearRestartsItsParticlesWhenComplete)
{
    _layer->setupClearLayer();
    auto* clear = direction<BattleClearLayerForCCB>(BattleLayer::kTagClear);
    ASSERT_NE(clear, nullptr);
    engine::ParticleSystem* particles = nullptr;
    for (engine::Node* child : clear->getChildren()) {
        particles = particles ? particles : dynamic_cast<engine::ParticleSystem*>(child);
    }
    ASSERT_NE(particles, nullptr);
    // Completion is expected between 1.9 s and 2.1 s. Particles left running would show more than
    // ranBefore after the second step, while restarted ones have only a fraction of a second
    // behind them.
    _driver.stepSeconds(1.9);
    const float ranBefore = particles->getElapsed();
    ASSERT_GT(ranBefore, 1.5f);
    _driver.stepSeconds(0.2);
    ASSERT_TRUE(clear->getCompleteFlag());
    EXPECT_LT(particles->getElapsed(), ranBefore) << "restarted at completion";
}

struct RetryCase {
    const char* name;
    // Seconds after completion at which the player taps; negative for no tap.
    double tapAfter;
    // Seconds after completion by which the battle has left the direction.
    double endedBy;
};

// The first row has no tap, so its end must fall 1.0 to 2.1 s after completion; the second taps at
// 0.5 s and must be over by 0.6 s.
const RetryCase kRetryCases[] = {
    {"EndsByItselfAboutTwoSecondsAfterCompletion", -1.0, 2.1},
    {"ATapInBetweenEndsItAtOnce", 0.5, 0.6},
};

class BattleClearRetryTest : public BattleEndDirectionTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(BattleClearRetryTest, DuringAQuestRetry)
{
    const RetryCase& c = GetParam();
    useQuestRetry();
    enterStep(BStepID::CLEAR_DIRECTION);
    auto* clear = direction<BattleClearLayerForCCB>(BattleLayer::kTagClear);
    ASSERT_NE(clear, nullptr);
    // Stepping singly fixes completedAt to within a frame. The limit of 200 frames stops the loop
    // if the layer never completes, and the ASSERT below then reports it.
    for (int i = 0; i < 200 && !clear->getCompleteFlag(); ++i) {
        frames(1);
    }
    ASSERT_TRUE(clear->getCompleteFlag());
    const double completedAt = _driver.elapsedSeconds();
    if (c.tapAfter >= 0.0) {
        _driver.stepSeconds(c.tapAfter);
        tap();
    }
    // Waits one second beyond the deadline, up to 3.1 s for the row without a tap, so that a late
    // end is still seen and fails with its measured time.
    while (_driver.elapsedSeconds() - completedAt < c.endedBy + 1.0) {
        frames(1);
        if (battleEnds() > 0) {
            break;
        }
    }
    EXPECT_EQ(battleEnds(), 1) << trailText();
    EXPECT_LE(_driver.elapsedSeconds() - completedAt, c.endedBy);
    // Measured in whole seconds of the clock: two ticks of the second after completion, which is
    // between one and two seconds of frames.
    EXPECT_GE(_driver.elapsedSeconds() - completedAt, c.tapAfter >= 0.0 ? c.tapAfter : 1.0);
    // In the tap row the automatic end would still lie ahead here, so frames are run on to see
    // that it adds no second GO_TO_WEB.
    frames(200);
    EXPECT_EQ(battleEnds(), 1) << "the automatic end finds no task after the tap";
}

INSTANTIATE_TEST_SUITE_P(Clear, BattleClearRetryTest, ::testing::ValuesIn(kRetryCases),
                         [](const ::testing::TestParamInfo<RetryCase>& info) { return std::string(info.param.name); });

TEST_F(BattleEndDirectionTest, AStageWithAnAfterBattleEffectGoesThereAndTheClearLeaves)
{
    setStage({{"battle_after_effect_id", engine::String::create("1")}});
    // Through the clear's own step: a battle left in its set-up would fail to load meanwhile, and
    // the failed-load dialog above the clear would take the tap.
    enterStep(BStepID::CLEAR_DIRECTION);
    auto* clear = direction<BattleClearLayerForCCB>(BattleLayer::kTagClear);
    ASSERT_NE(clear, nullptr);
    _driver.stepSeconds(2.1);
    ASSERT_TRUE(clear->getCompleteFlag());
    // The test steps no frames of its own after the tap, so the change of step and the removal of
    // the clear must both be done when tap() returns.
    tap();
    EXPECT_EQ(entered(BStepID::BATTLE_AFTER_EFFECT), 1) << trailText();
    EXPECT_EQ(_layer->getChildByTag(BattleLayer::kTagClear), nullptr);
}

TEST_F(BattleEndDirectionTest, TheDefeatSwallowsTapsUntilCompleteThenEndsTheBattleOnce)
{
    enterStep(BStepID::GAME_OVER);
    auto* defeat = direction<BattleGameOverLayerForCCB>(BattleLayer::kTagGameOver);
    ASSERT_NE(defeat, nullptr);
    // A sound queued for later would play over the web page: the tap drops it.
    battle()->soundEffectPlayWithDelayAndFilepath(5.0f, "sounds/late.mp3");
    tap();
    frames(30);
    EXPECT_FALSE(defeat->getCompleteFlag());
    EXPECT_EQ(battle()->getStep(), BStepID::GAME_OVER);
    frames(60);
    ASSERT_TRUE(defeat->getCompleteFlag());
    const int soundsBefore = decideSounds();
    fastTaps(4);
    // Runs long enough for the sound queued with a five second delay to have played if the tap had
    // left it in place.
    frames(400);
    EXPECT_EQ(battleEnds(), 1) << trailText();
    EXPECT_EQ(decideSounds() - soundsBefore, 1);
    for (const engine::AudioCall& call : _audio->calls()) {
        EXPECT_EQ(call.text().find("sounds/late.mp3"), std::string::npos) << call.text();
    }
}

struct LayoutCase {
    const char* name;
    bool pvp;
    bool timeUp;
    const char* clearText;
    const char* defeatText;
};

// Running out of time changes the text only in PvP: both quest rows expect the same pair, while
// the PvP rows differ by the TIME UP prefix.
const LayoutCase kLayoutCases[] = {
    {"Quest", false, false, "STAGE CLEAR", "GAME OVER"},
    {"QuestWhoseTimeRanOut", false, true, "STAGE CLEAR", "GAME OVER"},
    {"PvP", true, false, "YOU WIN", "YOU LOSE"},
    {"PvPWhoseTimeRanOut", true, true, "TIME UP - YOU WIN", "TIME UP - YOU LOSE"},
};

class BattleEndLayoutTest : public BattleEndDirectionTest, public ::testing::WithParamInterface<LayoutCase> {};

// Depth-first search for the first label with text. A label ends its own branch, even an empty
// one, and the search goes on with its siblings; a tree without text gives an empty string. The
// node must not be null.
std::string shownText(engine::Node* node)
{
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        return label->getString();
    }
    for (engine::Node* child : node->getChildren()) {
        const std::string text = shownText(child);
        if (!text.empty()) {
            return text;
        }
    }
    return "";
}

TEST_P(BattleEndLayoutTest, TheBattleKindAndItsTimeChooseTheLayout)
{
    const LayoutCase& c = GetParam();
    if (c.pvp) {
        setStage({{"battle_type", engine::Integer::create(BattleStageData::BATTLE_TYPE_PVP)}});
    }
    ASSERT_EQ(battle()->isPVP(), c.pvp);
    BattleEndMonitor* monitor = battle()->getEndMonitor();
    ASSERT_NE(monitor, nullptr);
    // The clock has to be settled before the layers are set up, because their texts are read
    // straight afterwards. An update of 2.0 s oversteps the 1.0 s limit in one go.
    if (c.timeUp) {
        monitor->startMonitorOfTimer(1.0f, TimeCounter::TIME_INVALID);
        monitor->startUpdate();
        monitor->update(2.0f);
    }
    ASSERT_EQ(monitor->isFinishedTime(), c.timeUp);
    _layer->setupClearLayer();
    _layer->setupGameOverLayer();
    auto* clear = direction<BattleClearLayerForCCB>(BattleLayer::kTagClear);
    auto* defeat = direction<BattleGameOverLayerForCCB>(BattleLayer::kTagGameOver);
    ASSERT_NE(clear, nullptr);
    ASSERT_NE(defeat, nullptr);
    EXPECT_EQ(shownText(clear), c.clearText);
    EXPECT_EQ(shownText(defeat), c.defeatText);
    _driver.stepSeconds(2.1);
    EXPECT_TRUE(clear->getCompleteFlag()) << "\"Default Timeline copy\" or \"Default Timeline2\"";
    EXPECT_TRUE(defeat->getCompleteFlag()) << "\"Default Timeline\" or \"Default Timeline2\"";
}

INSTANTIATE_TEST_SUITE_P(Kinds, BattleEndLayoutTest, ::testing::ValuesIn(kLayoutCases),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

} // namespace
