/*
 * Checks the tutorial's battle steps one at a time, without the battle's own loop. The first part
 * asks the creator for a step by id and compares the class it returns. The rest make a step for a
 * given tutorial step number, call updateFirst and updateRunning by hand, and read the outcome
 * from the system's reserved step, the overlay's running timeline or nextLogic. The reserved step
 * and the timeline outlast the step object, so tests that check several numbers in a row put them
 * back before a round where an old value could mislead.
 */
#include "TutorialBattleFixture.h"

#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/PartyStatus/BattlePartyStatusLayer.h"
#include "Battle/PartyStatus/BattleUnitStatusLayer.h"
#include "Battle/PartyStatus/CommandSelector.h"
#include "Battle/Step/BStepInit.h"
#include "Battle/Step/BattlePhasedStep.h"
#include "Battle/Step/BattleStep.h"
#include "Battle/System.h"
#include "Battle/Tutorial/BStepTutoBattleEnd.h"
#include "Battle/Tutorial/BStepTutoBattleInAction.h"
#include "Battle/Tutorial/BStepTutoBattlePause.h"
#include "Battle/Tutorial/BStepTutoBattlePauseCancel.h"
#include "Battle/Tutorial/BStepTutoBattleProgressAT.h"
#include "Battle/Tutorial/BStepTutoEnterStageUnits.h"
#include "Battle/Tutorial/BStepTutoNextStage.h"
#include "Battle/Tutorial/BStepTutoResurrection.h"
#include "Battle/Tutorial/BStepTutoSetupStageInfo.h"
#include "Battle/Tutorial/BattleTutoScene.h"
#include "Battle/Tutorial/BattleTutoStepCreator.h"

#include "engine/base/Array.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

namespace {

constexpr float kFrame = testsupport::FrameDriver::kDefaultStep;

// The steps are reference counted, so the pointer gives its reference back with release instead of
// deleting the object. unique_ptr skips the deleter for null, so an id without a step needs no
// special case.
struct StepReleaser {
    void operator()(BattleStep* step) const { step->release(); }
};
using StepPtr = std::unique_ptr<BattleStep, StepReleaser>;

// ---- the creator --------------------------------------------------------------------------------

struct CreatorCase {
    const char* name;
    BStepID id;
    std::function<bool(BattleStep*)> isExpected;
};

template <typename T> std::function<bool(BattleStep*)> is()
{
    // typeid compares the exact class: a variant derived from a normal step does not pass for the
    // normal one, as it would with dynamic_cast. The null check has to come first, since typeid on
    // a dereferenced null pointer throws.
    return [](BattleStep* step) { return step != nullptr && typeid(*step) == typeid(T); };
}

class BattleTutoStepCreatorTest : public ::testing::TestWithParam<CreatorCase> {};

TEST_P(BattleTutoStepCreatorTest, MakesTheTutorialVariantOrTheNormalStep)
{
    BattleTutoStepCreator* creator = BattleTutoStepCreator::create();
    StepPtr step(creator->create(GetParam().id));
    EXPECT_TRUE(GetParam().isExpected(step.get()));
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores. INIT shows an id that keeps its normal step, INVALID one that gives none.
INSTANTIATE_TEST_SUITE_P(
    Ids, BattleTutoStepCreatorTest,
    ::testing::Values(CreatorCase{"EnterStageUnits", BStepID::ENTER_STAGE_UNITS, is<BStepTutoEnterStageUnits>()},
                      CreatorCase{"SetupStageInfo", BStepID::SETUP_STAGE_INFO, is<BStepTutoSetupStageInfo>()},
                      CreatorCase{"ProgressAT", BStepID::BATTLE_PROGRESS_AT, is<BStepTutoBattleProgressAT>()},
                      CreatorCase{"InAction", BStepID::BATTLE_IN_ACTION, is<BStepTutoBattleInAction>()},
                      CreatorCase{"Pause", BStepID::BATTLE_PAUSE, is<BStepTutoBattlePause>()},
                      CreatorCase{"PauseCancel", BStepID::BATTLE_PAUSE_CANCEL, is<BStepTutoBattlePauseCancel>()},
                      CreatorCase{"BattleEnd", BStepID::BATTLE_END, is<BStepTutoBattleEnd>()},
                      CreatorCase{"NextStage", BStepID::NEXT_STAGE, is<BStepTutoNextStage>()},
                      CreatorCase{"Resurrection", BStepID::RESURRECTION, is<BStepTutoResurrection>()},
                      CreatorCase{"InitIsNormal", BStepID::INIT, is<BStepInit>()},
                      CreatorCase{"InvalidIsNone", BStepID::INVALID, [](BattleStep* step) { return step == nullptr; }}),
    [](const ::testing::TestParamInfo<CreatorCase>& info) { return std::string(info.param.name); });

// ---- the steps on the tutorial battle -----------------------------------------------------------

class BattleTutoStepsTest : public tutotest::ShownTutorialTest {
protected:
    StepPtr make(BStepID id, int tutorialStep)
    {
        // The number is set before the step is created and initialized, so both already see it.
        // The result may be used as a temporary: the step is released at the end of the statement,
        // while its effects stay in the system and the overlay.
        BattleTutoScene::_step = tutorialStep;
        StepPtr step(BattleTutoStepCreator::create()->create(id));
        step->initialize();
        return step;
    }

    // The battle was paused for the tutorial and the explanation's end timeline runs.
    bool pausedAndEnded() const { return paused() && endRuns(); }
    bool paused() const
    {
        // Both values are requests. No battle loop runs here, so the pause stays reserved and is
        // not entered before the check. Both must hold; a reserved pause without the stopped play
        // mode does not count.
        return system()->getReservedStep() == static_cast<int>(BStepID::BATTLE_PAUSE) &&
               system()->getRequestedPlayMode() == Battle::System::PLAY_MODE_STOP;
    }
    // Matches the ending of the name only, so it holds for step_0_end as well as for a step with
    // timelines of its own, such as step_12_end.
    bool endRuns() const { return overlayTimeline().find("_end") != std::string::npos; }

    // Panels count from 0, so panel 1 belongs to the second unit. A number past the last panel
    // throws from at() and fails the test.
    CommandSelector* commandsOfPanel(int panel) const
    {
        return system()
            ->getLayerManager()
            ->getPartyStatusLayer()
            ->getUnitStatusLayers()
            .at(static_cast<std::size_t>(panel))
            ->getCommandsLayer();
    }
};

// The fixture already derives from the test base class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in that base a second time.
class BattleTutoPauseStepTest : public BattleTutoStepsTest, public ::testing::WithParamInterface<int> {};

TEST_P(BattleTutoPauseStepTest, TheATStepPausesAndEndsTheExplanation)
{
    StepPtr step = make(BStepID::BATTLE_PROGRESS_AT, GetParam());
    step->updateFirst(kFrame);
    EXPECT_TRUE(pausedAndEnded()) << overlayTimeline();
}

INSTANTIATE_TEST_SUITE_P(Steps, BattleTutoPauseStepTest, ::testing::Values(3, 10, 14, 23, 31, 42, 56),
                         [](const ::testing::TestParamInfo<int>& info) { return "Step" + std::to_string(info.param); });

TEST_F(BattleTutoStepsTest, TheATStepGoesOnAtOtherSteps)
{
    // Steps 18 and 52 do pause, but only under conditions on an enemy, which the tests below set
    // up. The plain first wave does not meet them.
    for (int tutorialStep : {2, 4, 11, 18, 52}) {
        // Replaces the reserved step, so a pause left by an earlier round cannot be taken for this
        // one's.
        system()->changeStep(0);
        StepPtr step = make(BStepID::BATTLE_PROGRESS_AT, tutorialStep);
        step->updateFirst(kFrame);
        EXPECT_FALSE(paused()) << "step " << tutorialStep;
        EXPECT_FALSE(endRuns()) << "step " << tutorialStep;
    }
}

TEST_F(BattleTutoStepsTest, StepEighteenPausesOnTheFirstTickAfterEnemyThirteenPassedTwoHundred)
{
    goToWave(1);
    BattleCharacter* watched = character(13);
    ASSERT_NE(watched, nullptr);
    watched->setWait(150.0f);
    StepPtr waiting = make(BStepID::BATTLE_PROGRESS_AT, 18);
    waiting->updateFirst(kFrame);
    // The wait passes 200 only after the first tick, which saw 150, so the running tick must leave
    // the battle alone.
    watched->setWait(250.0f);
    waiting->updateRunning(kFrame);
    EXPECT_FALSE(paused()) << "only a first tick looks at the wait";

    watched->setWait(201.0f);
    // A new step has a first tick of its own, and 201 is just over the limit.
    StepPtr next = make(BStepID::BATTLE_PROGRESS_AT, 18);
    next->updateFirst(kFrame);
    EXPECT_TRUE(pausedAndEnded());
}

TEST_F(BattleTutoStepsTest, StepFiftyTwoPausesWhenTheBossHasOneHPLeft)
{
    // The boss belongs to the last wave, index 2, so that wave must be running before character 11
    // is used as the boss.
    goToWave(2);
    character(11)->setHP(2);
    make(BStepID::BATTLE_PROGRESS_AT, 52)->updateFirst(kFrame);
    EXPECT_FALSE(paused());
    // The step looks for the last point of HP: 2 goes on, 1 pauses. The boss is still alive at
    // that moment.
    character(11)->setHP(1);
    make(BStepID::BATTLE_PROGRESS_AT, 52)->updateFirst(kFrame);
    EXPECT_TRUE(pausedAndEnded());
}

TEST_F(BattleTutoStepsTest, TheATStepChoosesTheScriptedCommand)
{
    make(BStepID::BATTLE_PROGRESS_AT, 13)->updateFirst(kFrame);
    // Command tags start at 1001, so 1003 is the third command, here on the second unit's panel.
    EXPECT_EQ(commandsOfPanel(1)->getSelectedCommandTag(), 1003);
}

TEST_F(BattleTutoStepsTest, TheScriptedUnitsActionEndsItsExplanation)
{
    overlay()->playAnimationLoop();
    make(BStepID::BATTLE_IN_ACTION, 10)->updateFirst(kFrame);
    EXPECT_FALSE(endRuns()) << "an unscripted action leaves the explanation";
    for (int tutorialStep : {9, 13, 17, 22, 26, 36}) {
        // Puts the overlay back into its loop; otherwise the end timeline of the previous number
        // could satisfy the check.
        overlay()->playAnimationLoop();
        make(BStepID::BATTLE_IN_ACTION, tutorialStep)->updateFirst(kFrame);
        EXPECT_TRUE(endRuns()) << "step " << tutorialStep;
    }
}

TEST_F(BattleTutoStepsTest, APauseAtStepTwelveStaysUntilTheSecondPanelShowsTheThirdCommand)
{
    StepPtr pause = make(BStepID::BATTLE_PAUSE, 12);
    overlay()->playAnimationLoop();
    pause->updateFirst(kFrame);
    // These are the panel's other commands. The loop leaves panel 1 on 1004, so the next check has
    // the right tag on panel 2 only and must still wait.
    for (int tag : {1001, 1002, 1004}) {
        commandsOfPanel(1)->setSelectingCommand(tag);
        pause->updateRunning(kFrame);
        EXPECT_FALSE(endRuns()) << "tag " << tag;
    }
    commandsOfPanel(2)->setSelectingCommand(1003);
    pause->updateRunning(kFrame);
    EXPECT_FALSE(endRuns()) << "another panel does not count";
    commandsOfPanel(1)->setSelectingCommand(1003);
    pause->updateRunning(kFrame);
    EXPECT_TRUE(endRuns());
}

TEST_F(BattleTutoStepsTest, TheTutorialPauseShowsNoPauseMenu)
{
    // Step 4 waits for a tap on the explanation. None comes here, so the pause neither ends it nor
    // opens the menu.
    StepPtr pause = make(BStepID::BATTLE_PAUSE, 4);
    pause->updateFirst(kFrame);
    pause->updateRunning(kFrame);
    EXPECT_EQ(_layer->getChildByTag(BattleLayer::kTagPause), nullptr);
    EXPECT_FALSE(endRuns());
}

TEST_F(BattleTutoStepsTest, StepSixtyGoesOnOnceTheBossAttackHasPlayed)
{
    StepPtr pause = make(BStepID::BATTLE_PAUSE, 60);
    pause->updateFirst(kFrame);
    // No action was started, so the wait for the attack is over at the first running tick and the
    // step goes from 60 to 61.
    pause->updateRunning(kFrame);
    EXPECT_EQ(BattleTutoScene::_step, 61) << "no action plays: the step moves on";
    EXPECT_EQ(overlayTimeline().find("_end"), std::string::npos) << "without an end timeline";
}

TEST_F(BattleTutoStepsTest, TheLastWaveLostAtStepFiftyFiveRevivesTheBoss)
{
    goToWave(2);
    character(11)->die();
    StepPtr end = make(BStepID::BATTLE_END, 55);
    end->updateFirst(kFrame);
    end->updateRunning(kFrame);
    EXPECT_EQ(end->nextLogic(), BStepID::RESURRECTION);
    EXPECT_TRUE(character(11)->isAlive());
    EXPECT_TRUE(endRuns());
}

TEST_F(BattleTutoStepsTest, TheBattleEndIsNormalAtOtherSteps)
{
    goToWave(2);
    character(11)->die();
    // Same defeat as in the test above, one step earlier: at 54 the boss stays dead and the battle
    // is cleared, so the revival depends on the number 55.
    StepPtr end = make(BStepID::BATTLE_END, 54);
    end->updateFirst(kFrame);
    end->updateRunning(kFrame);
    EXPECT_EQ(end->nextLogic(), BStepID::CLEAR);
    EXPECT_FALSE(character(11)->isAlive());
}

TEST_F(BattleTutoStepsTest, AWaveBeforeTheLastIsWonAsUsualAtStepFiftyFive)
{
    // The first wave is still running, so step 55 alone does not bring the revival; it needs the
    // last wave as well.
    StepPtr won = make(BStepID::BATTLE_END, 55);
    for (engine::Ref* enemy : *system()->getDataManager()->getEnemiesOfStage()) {
        // The engine's array hands out plain Ref pointers; the cast relies on the list holding
        // battle characters only.
        static_cast<BattleCharacter*>(enemy)->die();
    }
    won->updateRunning(kFrame);
    EXPECT_EQ(won->nextLogic(), BStepID::STAGE_WIN);
    EXPECT_FALSE(endRuns());
}

TEST_F(BattleTutoStepsTest, TheNextWaveIsExplainedFirstAtStepsTwentySevenAndThirtySeven)
{
    for (int tutorialStep : {27, 37}) {
        // The check reads both the reserved step and the timeline, so both are put back; otherwise
        // round 27 could make round 37 pass.
        system()->changeStep(0);
        overlay()->playAnimationLoop();
        make(BStepID::NEXT_STAGE, tutorialStep)->updateFirst(kFrame);
        EXPECT_TRUE(pausedAndEnded()) << "step " << tutorialStep;
    }
}

TEST_F(BattleTutoStepsTest, TheFirstWavesStageInformationEndsTheFirstExplanation)
{
    StepPtr info = make(BStepID::SETUP_STAGE_INFO, 0);
    auto* phased = dynamic_cast<BattlePhasedStep*>(info.get());
    ASSERT_NE(phased, nullptr);
    // Jumps straight to the phase under test. The work of the earlier phases is not run, and one
    // tick must move from 2 to 3.
    phased->setPhase(2);
    info->updateFirst(kFrame);
    EXPECT_EQ(phased->getPhase(), 3);
    EXPECT_TRUE(endRuns());
}

TEST_F(BattleTutoStepsTest, LaterWavesStageInformationIsNormal)
{
    goToWave(1);
    StepPtr info = make(BStepID::SETUP_STAGE_INFO, 28);
    auto* phased = dynamic_cast<BattlePhasedStep*>(info.get());
    phased->setPhase(2);
    info->updateFirst(kFrame);
    // The phase still moves on as in the first wave; only the end of the explanation is left out.
    EXPECT_EQ(phased->getPhase(), 3);
    EXPECT_FALSE(endRuns());
}

TEST_F(BattleTutoStepsTest, TheBossRevivalStartsTheBattleAgainOnceTheStageHasSettled)
{
    goToWave(2);
    StepPtr revival = make(BStepID::RESURRECTION, 55);
    revival->updateFirst(kFrame);
    // Stops at the first frame that names a next step. The cap of 600 frames, ten seconds of
    // battle at 1/60 s, keeps a revival that never settles from hanging the test; the check after
    // the loop then fails.
    for (int frame = 0; frame < 600 && revival->nextLogic() == BStepID::INVALID; ++frame) {
        revival->updateRunning(kFrame);
        // The layer was shown without its own update, so the test moves the action items on by
        // hand, while frames(1) runs the engine's frame.
        _layer->getActionItemOperator()->update(kFrame);
        frames(1);
    }
    EXPECT_EQ(revival->nextLogic(), BStepID::BATTLE_START);
    EXPECT_TRUE(_layer->isFinishedAllActionOperation());
}

} // namespace
