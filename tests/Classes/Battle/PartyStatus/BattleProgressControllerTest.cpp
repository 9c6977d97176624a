/*
 * Presses the speed, pause and auto buttons of a battle in progress and reads the outcome back
 * from the battle system: play mode, reserved step, auto battle mode and the number of tap sounds.
 * The fixture leaves the battle unbuilt, so a test calls build() before it touches the controller.
 * A press only leaves a request behind, and tap() then runs the system and audio updates that make
 * it visible. Tests that call pauseProgress() directly have to see to those updates themselves.
 */
#include "Battle/PartyStatus/BattleProgressController.h"

#include "Battle/Step/BStepID.h"
#include "support/BattleStageFixture.h"

#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Looked for as a part of the recorded path, so whatever stands before it does not matter.
constexpr const char* kTap = "sounds/web/se/dec.mp3";

// The buttons of a one-wave battle that allows auto battle (unless a case says otherwise), with
// the battle system's sounds recorded.
class BattleProgressControllerTest : public testsupport::BattleStageFixture {
protected:
    // Called from the test body rather than SetUp(), because the cases differ in the auto battle
    // flag. It returns void since gtest's ASSERT macros need that.
    void build(bool autoBattle = true)
    {
        setUpBattle(3, {2}, {{"is_auto_battle", autoBattle ? "1" : "0"}});
        _audio = recordAudio();
        _controller = BattleProgressController::create();
        ASSERT_TRUE(_controller);
        _controller->setupWithRect(engine::Rect(400.0f, 900.0f, 200.0f, 60.0f));
    }

    // Counts from build() onward, where the recording starts, so tests compare running totals and
    // not the taps since the last check.
    int taps() const
    {
        int count = 0;
        for (const std::string& file : audioCalls(_audio, "playEffect")) {
            count += file.find(kTap) != std::string::npos;
        }
        return count;
    }
    std::string fastImage() const { return BattleProgressController::buttonImageOf(_controller->getFastButton()); }
    // A tap, then what the next frame does with it: the battle system takes up the requested play
    // mode and the queued sounds start.
    void tap(engine::ControlButton* button)
    {
        _controller->buttonTapAction(button, engine::Control::EventType::TOUCH_UP_INSIDE);
        _system->updatePlayMode();
        AudioManager::sharedManager()->update(0.0f);
    }
    // Sets the mode without the button, so no tap sound is counted and a test can start its own
    // count at 0.
    void play(Battle::System::PlayMode mode)
    {
        _system->changePlayMode(mode);
        _system->updatePlayMode();
    }

    engine::NullAudioBackend* _audio = nullptr;
    engine::RefPtr<BattleProgressController> _controller;
};

TEST_F(BattleProgressControllerTest, TheButtonsSitByWhetherTheStageAllowsAutoBattle)
{
    struct Case {
        bool autoBattle;
        // Without the auto button the speed button sits 4 further left, at 60 instead of 64. The
        // stop button stays at 162 in both cases.
        float fastX;
    };
    for (const Case c : {Case{true, 64.0f}, Case{false, 60.0f}}) {
        SCOPED_TRACE(c.autoBattle);
        // The two cases share one test, so the stage is torn down and set up again by hand to give
        // the second battle a fresh start.
        TearDown();
        SetUp();
        build(c.autoBattle);
        EXPECT_EQ(_controller->getAutoButton() != nullptr, c.autoBattle);
        ASSERT_NE(_controller->getFastButton(), nullptr);
        ASSERT_NE(_controller->getStopButton(), nullptr);
        EXPECT_EQ(_controller->getFastButton()->getPosition(), engine::Vec2(c.fastX, 0.0f));
        EXPECT_EQ(_controller->getStopButton()->getPosition(), engine::Vec2(162.0f, 0.0f));
        EXPECT_EQ(_controller->getPosition(), engine::Vec2(400.0f, 900.0f));
        EXPECT_EQ(fastImage(), "btn-start.png");
        if (c.autoBattle) {
            EXPECT_EQ(_controller->getAutoButton()->getPosition(), engine::Vec2(-34.0f, 0.0f));
        }
    }
}

TEST_F(BattleProgressControllerTest, TheSpeedButtonCyclesNormalFastMegaFastAndBack)
{
    build();
    play(Battle::System::PLAY_MODE_NORMAL);
    // A row holds what one tap leads to, starting from NORMAL. The third row is back at the
    // starting mode and picture, which closes the cycle.
    const struct {
        Battle::System::PlayMode mode;
        const char* image;
    } cycle[] = {{Battle::System::PLAY_MODE_FAST, "btn-start_on.png"},
                 {Battle::System::PLAY_MODE_MEGA_FAST, "btn-start_3.png"},
                 {Battle::System::PLAY_MODE_NORMAL, "btn-start.png"}};
    int expectedTaps = 0;
    for (const auto& step : cycle) {
        tap(_controller->getFastButton());
        EXPECT_EQ(_system->getPlayMode(), step.mode);
        EXPECT_EQ(fastImage(), step.image);
        EXPECT_EQ(taps(), ++expectedTaps);
    }
}

// play() is left out here, so the mode is still INVALID. The tap is then silent as well as without
// effect.
TEST_F(BattleProgressControllerTest, TheSpeedButtonDoesNothingBeforeAPlayModeIsSet)
{
    build();
    tap(_controller->getFastButton());
    EXPECT_EQ(_system->getPlayMode(), Battle::System::PLAY_MODE_INVALID);
    EXPECT_EQ(taps(), 0);
}

TEST_F(BattleProgressControllerTest, PauseActsOnceAndNotWhilePaused)
{
    build();
    play(Battle::System::PLAY_MODE_FAST);
    // Puts the speed button into its FAST state first, so that the plain picture expected after
    // the pause is a real change.
    _controller->setupFastPlayButtonState(Battle::System::PLAY_MODE_FAST);
    _controller->pauseProgress();
    AudioManager::sharedManager()->update(0.0f);
    EXPECT_EQ(_system->getReservedStep(), static_cast<int>(BStepID::BATTLE_PAUSE));
    EXPECT_EQ(fastImage(), "btn-start.png");
    EXPECT_EQ(taps(), 1);

    // Takes up the reserved pause step. Until then the battle does not count as paused and the
    // second call would not test the paused case.
    _system->updatePhase();
    ASSERT_TRUE(_system->isPause());
    // Overwrites the reservation with 0, so a second pause request would show up as a different
    // step.
    _system->changeStep(0);
    _controller->pauseProgress();
    EXPECT_EQ(_system->getReservedStep(), 0);
    EXPECT_EQ(taps(), 1);
}

// The two pictures differ by one underscore: btn_auto.png stands for on, btn_auto_.png for off.
TEST_F(BattleProgressControllerTest, TheAutoButtonSwitchesTheModeAndItsPicture)
{
    build();
    ASSERT_NE(_controller->getAutoButton(), nullptr);
    tap(_controller->getAutoButton());
    EXPECT_EQ(_system->getAutoBattleMode(), Battle::System::AUTO_BATTLE_MODE_ON);
    EXPECT_EQ(BattleProgressController::buttonImageOf(_controller->getAutoButton()), "btn_auto.png");
    tap(_controller->getAutoButton());
    EXPECT_EQ(_system->getAutoBattleMode(), Battle::System::AUTO_BATTLE_MODE_OFF);
    EXPECT_EQ(BattleProgressController::buttonImageOf(_controller->getAutoButton()), "btn_auto_.png");
    EXPECT_EQ(taps(), 2);
}

TEST_F(BattleProgressControllerTest, NoButtonReactsOnceTheLastWavesLastEnemyFell)
{
    build();
    play(Battle::System::PLAY_MODE_NORMAL);
    // The single wave has two enemies, numbered 11 and 12. Both must be at 0 HP for the wave to be
    // over.
    for (int number : {11, 12}) {
        character(number)->setHP(0);
    }
    tap(_controller->getFastButton());
    // A sound queued here would be started by the audio update in the next tap(), so the final
    // count of 0 covers the pause as well.
    _controller->pauseProgress();
    tap(_controller->getAutoButton());

    EXPECT_EQ(_system->getPlayMode(), Battle::System::PLAY_MODE_NORMAL);
    EXPECT_EQ(_system->getReservedStep(), 0);
    EXPECT_EQ(_system->getAutoBattleMode(), Battle::System::AUTO_BATTLE_MODE_OFF);
    EXPECT_EQ(taps(), 0);
}

} // namespace
