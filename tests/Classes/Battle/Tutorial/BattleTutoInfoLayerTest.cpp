/*
 * Drives the tutorial overlay of a running battle and checks which timeline plays, which step
 * follows and what the end of a step does to the battle. The tests write the static
 * BattleTutoScene::_step themselves and then call the overlay's play methods or button handlers. A
 * step number moves on only after its end timeline has run, so the tests wait for it over frames
 * instead of reading it at once. The later tests cover the two ways the tutorial finishes, by its
 * last step or by a confirmed skip, and the post file that both write.
 */
#include "TutorialBattleFixture.h"

#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleStageData.h"
#include "Battle/System.h"
#include "Battle/Tutorial/BattleTutoInfoLayer.h"
#include "Battle/Tutorial/BattleTutoScene.h"
#include "Connection/PostData.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/ui/ControlButton.h"

#include <filesystem>
#include <string>

namespace {

class BattleTutoInfoLayerTest : public tutotest::ShownTutorialTest {
protected:
    // Ends the explanation of the step before `step` and runs frames until the overlay has moved
    // on to `step`.
    bool arriveAt(int step)
    {
        // Setting the number by hand lets a test jump to any part of the script, even backwards.
        // For arriveAt(9) the overlay plays the end of step 8 and raises the number to 9 itself.
        BattleTutoScene::_step = step - 1;
        overlay()->playAnimationEnd();
        return framesUntil([step] { return BattleTutoScene::_step == step; }, 120);
    }

    // The file on disk is the trace that the tutorial's end was recorded, so tests expecting false
    // need a start without one.
    bool postFileExists() const { return std::filesystem::exists(PostData::getWritePath()); }
    // Looks the alert up by tag on each call, so it gives null again once the question has left
    // the layer.
    engine::Node* alert() const { return _layer->getChildByTag(KWAlertLayer::kTagAlert); }
};

TEST_F(BattleTutoInfoLayerTest, AStepWithoutItsOwnTimelinesPlaysThoseOfStepZero)
{
    // The layout opens on step 0's intro by itself, and an intro is never replaced by another.
    EXPECT_EQ(overlayTimeline(), "step_0_intro");
    overlay()->playAnimationIntro();
    EXPECT_EQ(overlayTimeline(), "step_0_intro");
    ASSERT_TRUE(framesUntil([this] { return overlayTimeline() == "step_0_loop"; }, 120));
    BattleTutoScene::_step = 1;
    overlay()->playAnimationIntro();
    EXPECT_EQ(overlayTimeline(), "step_1_intro");
    // Step 1 has an intro of its own, while step 2 has no loop or end and falls back to those of
    // step 0.
    BattleTutoScene::_step = 2;
    overlay()->playAnimationLoop();
    EXPECT_EQ(overlayTimeline(), "step_0_loop");
    overlay()->playAnimationEnd();
    EXPECT_EQ(overlayTimeline(), "step_0_end");
    ASSERT_TRUE(framesUntil([] { return BattleTutoScene::_step == 3; }, 120));
    EXPECT_EQ(overlayTimeline(), "step_0_intro") << "the next step's intro";
    ASSERT_TRUE(framesUntil([this] { return overlayTimeline() == "step_0_loop"; }, 120)) << "the intro loops";
}

TEST_F(BattleTutoInfoLayerTest, TheControlDoesNotRestartARunningEnd)
{
    BattleTutoScene::_step = 4;
    overlay()->onPressButtonToTutoSkip(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_EQ(overlayTimeline(), "step_0_end");
    // Six frames leave the end timeline still under way, so the second press lands in the middle
    // of it.
    frames(6);
    overlay()->onPressButtonToTutoSkip(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(framesUntil([] { return BattleTutoScene::_step != 4; }, 60));
    // The extra frames give a wrongly doubled advance time to show, which would leave the step at
    // 6 instead of 5.
    frames(60);
    EXPECT_EQ(BattleTutoScene::_step, 5) << "one end, one step";
}

TEST_F(BattleTutoInfoLayerTest, TheControlDoesNothingAtStepFiftyFive)
{
    // Step 55 has its own loop, and a press must leave that loop running instead of starting an
    // end.
    BattleTutoScene::_step = 55;
    overlay()->playAnimationLoop();
    overlay()->onPressButtonToTutoSkip(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(overlayTimeline(), "step_55_loop");
}

TEST_F(BattleTutoInfoLayerTest, TheCommandBlockerLetsThePlayerChooseOnlyWhileTheScriptAsks)
{
    engine::ControlButton* blocker = overlay()->getCcbEmptyButtonCommand();
    ASSERT_NE(blocker, nullptr);
    ASSERT_NE(overlay()->getCcbEmptyButtonStage(), nullptr);
    ASSERT_NE(overlay()->getCcbEmptyButtonIcon(), nullptr);
    ASSERT_NE(overlay()->getCcbTotuSkipButton(), nullptr);
    // Step 11 only explains, so the blocker is enabled and covers the commands; step 12 waits for
    // a choice and disables it.
    BattleTutoScene::_step = 11;
    overlay()->playAnimationLoop();
    EXPECT_TRUE(blocker->isEnabled());
    BattleTutoScene::_step = 12;
    overlay()->playAnimationLoop();
    EXPECT_FALSE(blocker->isEnabled());
    // The blocker is back as soon as the end starts, with no frame run in between, so no choice
    // can change while the timeline plays.
    overlay()->playAnimationEnd();
    EXPECT_TRUE(blocker->isEnabled());
}

TEST_F(BattleTutoInfoLayerTest, TheEndsOfTheScriptsStepsResumeTheBattleOrMoveItOn)
{
    ASSERT_TRUE(arriveAt(9));
    EXPECT_EQ(system()->getReservedStep(), static_cast<int>(BStepID::BATTLE_PAUSE_CANCEL));
    ASSERT_TRUE(arriveAt(31));
    EXPECT_EQ(system()->getReservedStep(), static_cast<int>(BStepID::SETUP_STAGE));
    // Clears the SETUP_STAGE left by step 31, so the 0 expected below shows that arriving at step
    // 30 reserved nothing.
    system()->changeStep(0);
    ASSERT_TRUE(arriveAt(30));
    EXPECT_EQ(system()->getReservedStep(), 0) << "a step of explanation only";
}

TEST_F(BattleTutoInfoLayerTest, StepFiftyFivePreparesTheLastAttack)
{
    // Waves count from 0, so this is the third one.
    goToWave(2);
    ASSERT_TRUE(arriveAt(55));
    // Unit 1 has no wait left while enemy 11 has 200, which makes the unit act first once the
    // pause is cancelled.
    EXPECT_EQ(character(1)->getWait(), 0.0f);
    EXPECT_EQ(character(11)->getWait(), 200.0f);
    EXPECT_EQ(system()->getReservedStep(), static_cast<int>(BStepID::BATTLE_PAUSE_CANCEL));
}

TEST_F(BattleTutoInfoLayerTest, StepSixtyPlaysTheBossAttackUntilItsEnd)
{
    goToWave(2);
    ASSERT_TRUE(arriveAt(60));
    EXPECT_FALSE(_layer->isFinishedAllActionOperation()) << "the boss attack plays";
    // Each pass moves the action operator on by one step and then runs one frame. The limit of 500
    // turns an attack that never ends into a failed check instead of a hang.
    for (int frame = 0; frame < 500 && !_layer->isFinishedAllActionOperation(); ++frame) {
        _layer->getActionItemOperator()->update(testsupport::FrameDriver::kDefaultStep);
        frames(1);
    }
    EXPECT_TRUE(_layer->isFinishedAllActionOperation());
}

TEST_F(BattleTutoInfoLayerTest, TheTutorialEndsOnceWithItsPostFields)
{
    ASSERT_TRUE(arriveAt(62));
    EXPECT_TRUE(system()->getDataManager()->getStageData()->isBattleEnded());
    // Reads the fields back from the written file, so the check covers what was saved and not just
    // what was in memory.
    std::unique_ptr<PostData> posted = PostData::createWithLoadData();
    engine::Dictionary* fields = posted->getPostDatas();
    ASSERT_NE(fields, nullptr);
    // A missing field or one that is no string gives "(none)", so it fails the comparison instead
    // of dereferencing null.
    const auto text = [fields](const char* key) {
        auto* value = dynamic_cast<engine::String*>(fields->objectForKey(key));
        return value ? std::string(value->getCString()) : std::string("(none)");
    };
    EXPECT_EQ(text("key"), "tut0ria1");
    EXPECT_EQ(text("result"), "1");
    EXPECT_EQ(text("comb"), "0");
    EXPECT_EQ(text("damage"), "0");
    EXPECT_EQ(text("damage_comb"), "0");
    // The count catches a field that was added without a check of its own above.
    EXPECT_EQ(fields->count(), 5u);
    frames(2);
    EXPECT_TRUE(SceneManager::sharedManager()->isRunningScene(scene_def::SCENE_WEB));

    // The skip confirmed afterwards (twice) writes nothing more.
    ASSERT_TRUE(std::filesystem::remove(PostData::getWritePath()));
    // With the file removed just before, a second write would bring it back and be seen.
    overlay()->tutorialAllSkip(nullptr);
    overlay()->tutorialAllSkip(nullptr);
    EXPECT_FALSE(postFileExists());
}

TEST_F(BattleTutoInfoLayerTest, TheSkipButtonAsksFirstAndTheBackKeyClosesTheQuestion)
{
    overlay()->keyClick(KeyEventHandleLayerObserver::KEY_BACK);
    auto* question = dynamic_cast<KWAlertLayer*>(alert());
    ASSERT_NE(question, nullptr) << "the back key acts as the skip button";
    EXPECT_EQ(question->getMessage(), BattleTutoInfoLayer::kSkipMessage);
    overlay()->keyClick(KeyEventHandleLayerObserver::KEY_BACK);
    // The closed alert needs frames to leave the layer, whereas the opened one was found at once.
    frames(2);
    EXPECT_EQ(alert(), nullptr) << "the second back key closes the question";
    EXPECT_FALSE(postFileExists());
    EXPECT_FALSE(system()->getDataManager()->getStageData()->isBattleEnded());

    overlay()->keyClick(KeyEventHandleLayerObserver::KEY_MENU);
    EXPECT_EQ(alert(), nullptr) << "other keys do nothing";
}

TEST_F(BattleTutoInfoLayerTest, ConfirmingTheSkipEndsTheTutorial)
{
    overlay()->buttonTapTutorialAllSkip(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    auto* question = dynamic_cast<KWAlertLayer*>(alert());
    ASSERT_NE(question, nullptr);
    // Presses OK through the alert's own handler; the file and the ended battle are expected
    // straight away, without running frames.
    question->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    EXPECT_TRUE(postFileExists());
    EXPECT_TRUE(system()->getDataManager()->getStageData()->isBattleEnded());
}

} // namespace
