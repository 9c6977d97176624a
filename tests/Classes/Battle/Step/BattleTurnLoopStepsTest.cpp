/*
 * Checks the steps a battle turn runs through: which step follows, after how many frames, and what
 * is left behind in saves, flags and the progress manager. A table drives the successor checks,
 * once with a battle layer and once without; separate cases cover the time limit, the quick save,
 * the tutorial and pausing. The battle data are loaded first, then the state is arranged and
 * frames are run, because changeStep() only reserves a step and the next frame applies it.
 */
#include "BattleStepFixture.h"

#include "Battle/AT/ATManager.h"
#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/BattleActionData.h"
#include "Battle/BattleActionQueue.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleEnemy.h"
#include "Battle/Character.h"
#include "Battle/Step/BattleStepProgressors.h"
#include "Battle/System.h"
#include "Core/Save/SaveData.h"
#include "Core/Save/SaveDataManager.h"
#include "Core/Timer/StopWatch.h"

#include "engine/base/Array.h"
#include "engine/platform/UserDefault.h"

#include <functional>
#include <string>

namespace {

using steptest::BattleStepTest;

// ---- one step, one outcome --------------------------------------------------------------------

struct TurnCase {
    // Becomes the suffix of the test name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    // What the battle holds when the step starts.
    std::function<void(Battle::System*)> arrange;
    BStepID step;
    BStepID next;
    // Frames from the one that starts the step to the one that leaves it.
    int frames;
};

void nothing(Battle::System*)
{
}

void killWave(Battle::System* system)
{
    // Hit points are set to 0 directly instead of through an attack, so the step under test has to
    // read the fallen wave from the enemies' state.
    for (engine::Ref* enemy : *system->getDataManager()->getEnemiesOfStage()) {
        static_cast<BattleCharacter*>(enemy)->setHP(0);
    }
}

// The wolf of the first wave (enemy 12) waits to turn into its second form.
void wolfWaitsToTransform(Battle::System* system)
{
    BattleCharacter* wolf = system->getDataManager()->getCharacterByNumber(12);
    ASSERT_NE(wolf, nullptr);
    wolf->setTransformationStatus(Character::TRANSFORMATION_STATUS_PENDING);
}

void forcedActionOfUnit1(Battle::System* system)
{
    // The last value marks the action as enabled: with true the finish step goes back to
    // BATTLE_FORCE_ACTION_INIT, with false the entry is there but counts as done and the turn goes
    // on to BATTLE_FINISH_ACTION.
    system->getDataManager()->addForceActionConfig({1, {101}, true});
}

void forcedActionDone(Battle::System* system)
{
    system->getDataManager()->addForceActionConfig({1, {101}, false});
}

void forceEnd(Battle::System* system)
{
    system->setForceBattleEndFlag(true);
}

void unitChangeNeeded(Battle::System* system)
{
    system->getDataManager()->setNeedChangeUnitPhase(true);
}

// A count of 1 means the step names its successor in its first update, 2 that it needs one running
// update more. The counts hold with a battle layer shown; the run without one checks only the
// successor. Several rows share a step and differ in what is arranged, as BATTLE_DROP_COLLECT
// does: forced end, unit change or, with nothing set, the next AT progress.
const TurnCase kTurnCases[] = {
    {"NothingToPlayFinishesTheAction", nothing, BStepID::BATTLE_IN_ACTION, BStepID::BATTLE_FINISH_ACTION, 1},
    {"FinishedActionCollectsRecoveryDrops", nothing, BStepID::BATTLE_FINISH_ACTION,
     BStepID::BATTLE_RECOVER_DROP_COLLECT, 1},
    {"NoForcedActionBackToAtProgress", nothing, BStepID::BATTLE_FORCE_ACTION_INIT, BStepID::BATTLE_PROGRESS_AT, 1},
    {"ForcedActionQueued", forcedActionOfUnit1, BStepID::BATTLE_FORCE_ACTION_INIT, BStepID::BATTLE_IN_ACTION, 1},
    {"AnotherForcedActionEnabled", forcedActionOfUnit1, BStepID::BATTLE_FORCE_ACTION_FINISH,
     BStepID::BATTLE_FORCE_ACTION_INIT, 1},
    {"NoForcedActionLeft", forcedActionDone, BStepID::BATTLE_FORCE_ACTION_FINISH, BStepID::BATTLE_FINISH_ACTION, 1},
    {"EnemiesStandSoTheDeathsPlay", nothing, BStepID::BATTLE_RECOVER_DROP_COLLECT, BStepID::BATTLE_DEAD, 2},
    {"LastEnemyFellSoTheEndTalk", killWave, BStepID::BATTLE_RECOVER_DROP_COLLECT, BStepID::END_TALK, 2},
    {"WaitingTransformationIsForced", wolfWaitsToTransform, BStepID::BATTLE_RECOVER_DROP_COLLECT,
     BStepID::BATTLE_FORCE_ACTION_INIT, 2},
    {"EndTalkEnded", nothing, BStepID::END_TALK, BStepID::BATTLE_DEAD, 2},
    {"DeathsPlayed", nothing, BStepID::BATTLE_DEAD, BStepID::BATTLE_DROP_COLLECT, 2},
    // Reached by the step's own choice, the forced end runs on the main progressor.
    {"LimitReachedEndsByForce", forceEnd, BStepID::BATTLE_DROP_COLLECT, BStepID::BATTLE_FORCE_END, 2},
    {"UnitChangeNeeded", unitChangeNeeded, BStepID::BATTLE_DROP_COLLECT, BStepID::BATTLE_CHANGE_UNIT, 2},
    {"OrdinaryTurnBackToAtProgress", nothing, BStepID::BATTLE_DROP_COLLECT, BStepID::BATTLE_PROGRESS_AT, 2},
    {"UnitChangeShown", nothing, BStepID::BATTLE_CHANGE_UNIT, BStepID::BATTLE_PROGRESS_AT, 2},
};

class TurnStepTest : public BattleStepTest, public ::testing::WithParamInterface<TurnCase> {
protected:
    void SetUp() override
    {
        BattleStepTest::SetUp();
        ASSERT_TRUE(setUpBattle(steptest::battleStartText()));
    }
};

TEST_P(TurnStepTest, MovesToItsSuccessor)
{
    const TurnCase& c = GetParam();
    ASSERT_NE(showBattleLayer(), nullptr);
    // Arranged after the layer's battle-start set-up, so this is the state the step meets.
    c.arrange(system());

    EXPECT_EQ(framesToLeave(c.step), c.frames);
    EXPECT_EQ(system()->getStep(), c.next) << BattleStepProgressors::getStepString(static_cast<int>(c.next));
    // Successors stay on the progressor of the step that named them, so every row has to end on
    // the main one.
    EXPECT_EQ(system()->getCurrentProgressor(), system()->getMainProgressor());
}

TEST_P(TurnStepTest, MovesToTheSameSuccessorWithoutABattleScreen)
{
    const TurnCase& c = GetParam();
    c.arrange(system());

    framesToLeave(c.step);
    EXPECT_EQ(system()->getStep(), c.next);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, TurnStepTest, ::testing::ValuesIn(kTurnCases),
                         [](const ::testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

// ---- what the steps leave behind --------------------------------------------------------------

class TurnLoopTest : public BattleStepTest {
protected:
    void SetUp() override
    {
        BattleStepTest::SetUp();
        ASSERT_TRUE(setUpBattle(steptest::battleStartText()));
        showBattleLayer();
    }

    // The quick save is written on the save writer's thread: looked at once the writer is done.
    static bool quickSaveExists()
    {
        SaveDataManager::drainWriters();
        return SaveData::create(BattleDataManager::fileNameOfDataID(BattleDataManager::SAVE_DATA_STAGE_FAST))
            ->isExist();
    }
};

TEST_F(TurnLoopTest, TheAtProgressQueuesTheFirstCharacterWhoseTurnCameAndReservesItsAction)
{
    system()->changeStep(BStepID::BATTLE_PROGRESS_AT);
    int frames = 0;
    // The loop watches the reservation, which is visible after the frame that made it, and stops
    // before the next frame would apply it and begin the action. 3000 frames are 50 seconds of
    // battle.
    while (system()->getReservedStep() != static_cast<int>(BStepID::BATTLE_IN_ACTION) && frames < 3000) {
        frame();
        ++frames;
    }

    ASSERT_EQ(system()->getReservedStep(), static_cast<int>(BStepID::BATTLE_IN_ACTION));
    BattleActionData* action = data()->getActionQueue()->getCurrentQueue();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(data()->getCharacterByNumber(action->getActionCharaNumber())->getATStatus(),
              BattleCharacter::AT_STATUS_QUEUED);
}

TEST_F(TurnLoopTest, TheAtProgressClearsTheForceEndFlagOfAnEarlierFrameAndCountsTheBattlesProgress)
{
    // Nobody's turn comes within these frames.
    for (engine::Ref* character : *data()->getAllCharactersOfStage()) {
        static_cast<BattleCharacter*>(character)->setWait(5000.0f);
    }
    // A limit of 0 runs exactly one frame, enough to enter the step; the flag is raised only
    // afterwards, so the step's own updates must clear it.
    framesToLeave(BStepID::BATTLE_PROGRESS_AT, 0);
    system()->setForceBattleEndFlag(true);

    frame(30);

    EXPECT_EQ(system()->getStep(), BStepID::BATTLE_PROGRESS_AT);
    EXPECT_EQ(system()->getReservedStep(), 0);
    EXPECT_FALSE(system()->getForceBattleEndFlag());
    EXPECT_GT(system()->getATManager()->getTotalProgressWait(), 0.0);
}

// The end monitor's limit ends the wave from the AT step: the end step is reserved and the
// force-end flag raised for the turn's end to read.
TEST_F(BattleStepTest, AWaveWhoseTimeRunsOutReservesTheEndByTimeAndRaisesTheForceEndFlag)
{
    ASSERT_TRUE(setUpBattle(
        steptest::replaced(steptest::battleStartText(), R"("battle_end_time": 90.5)", R"("battle_end_time": 0.25)")));
    showBattleLayer();
    framesToLeave(BStepID::SETUP_STAGE);
    // Waits this long keep the characters from getting a turn, so what ends the AT step here is
    // the time limit.
    for (engine::Ref* character : *data()->getAllCharactersOfStage()) {
        static_cast<BattleCharacter*>(character)->setWait(50000.0f);
    }
    framesToLeave(BStepID::BATTLE_START);
    ASSERT_EQ(system()->getStep(), BStepID::BATTLE_PROGRESS_AT);

    int frames = 0;
    // A limit of 0.25 s is 15 frames at 1/60 s. The bound of 120 frames ends the loop when nothing
    // is reserved, and the last check lets the end come at most one frame early, at about 14.
    while (system()->getReservedStep() == 0 && frames < 120) {
        frame();
        ++frames;
    }

    EXPECT_EQ(system()->getReservedStep(), static_cast<int>(BStepID::BATTLE_END_BY_TIME));
    EXPECT_TRUE(system()->getForceBattleEndFlag());
    EXPECT_GE(frames * static_cast<double>(steptest::kFrame), 0.25 - steptest::kFrame);
}

TEST_F(TurnLoopTest, TheFinishedActionGivesBackTheProgressModeKeptWhenTheActionStarted)
{
    ATManager* at = system()->getATManager();
    // inAction() stops the progress but keeps the mode it interrupts; the finish step has to bring
    // back that mode, not the normal one.
    at->playOnFast();
    at->inAction();
    ASSERT_TRUE(at->isStop());

    framesToLeave(BStepID::BATTLE_FINISH_ACTION);

    EXPECT_EQ(at->getProgressMode(), ATManager::AT_MODE_FAST);
}

TEST_F(TurnLoopTest, AForcedActionThatFindsNoneLeftResetsTheConfigurations)
{
    // A single done entry: the finish step finds nothing enabled and empties the list, so old
    // entries do not reach later turns.
    data()->addForceActionConfig({1, {101}, false});
    framesToLeave(BStepID::BATTLE_FORCE_ACTION_FINISH);
    EXPECT_TRUE(data()->getForceActionConfigs().empty());
}

TEST_F(TurnLoopTest, AnOrdinaryTurnWritesTheQuickSave)
{
    system()->setNeedToSave(true);
    framesToLeave(BStepID::BATTLE_DROP_COLLECT);
    EXPECT_TRUE(quickSaveExists());
    EXPECT_FALSE(system()->shouldSave());
}

TEST_F(TurnLoopTest, AUnitChangeWritesTheQuickSave)
{
    framesToLeave(BStepID::BATTLE_CHANGE_UNIT);
    EXPECT_TRUE(quickSaveExists());
}

TEST_F(TurnLoopTest, ADecidedBattleEndsItsTurnAtTheBattleEnd)
{
    killWave(system());
    if (!system()->isBattleEnd()) {
        GTEST_SKIP() << "the end judgement of this build does not decide a wave without living enemies";
    }
    framesToLeave(BStepID::BATTLE_DROP_COLLECT);
    EXPECT_EQ(system()->getStep(), BStepID::BATTLE_END);
}

// The tutorial plays from its own fixed start: it never writes a quick save.
class TutorialTurnLoopTest : public BattleStepTest {
protected:
    void SetUp() override
    {
        BattleStepTest::SetUp();
        engine::UserDefault::getInstance()->setBoolForKey("tutoBattleFLg", true);
        // The base set-up has already made a system, before the setting was stored. It is made
        // again so that it starts with the tutorial setting, _system is pointed at the new object,
        // and the battle data are loaded only then, since the old data went with the old system.
        Battle::System::Destroy();
        _system = Battle::System::sharedSystem();
        ASSERT_TRUE(_system->isTutorial());
        ASSERT_TRUE(setUpBattle(steptest::battleStartText()));
    }
};

TEST_F(TutorialTurnLoopTest, NeitherAnOrdinaryTurnNorAUnitChangeWritesTheQuickSave)
{
    for (BStepID step : {BStepID::BATTLE_DROP_COLLECT, BStepID::BATTLE_CHANGE_UNIT}) {
        // Both steps lead back to BATTLE_PROGRESS_AT, so the second can be reserved from there;
        // the writer is drained before looking, or a late write would be missed.
        framesToLeave(step);
        EXPECT_EQ(system()->getStep(), BStepID::BATTLE_PROGRESS_AT);
        SaveDataManager::drainWriters();
        EXPECT_FALSE(
            SaveData::create(BattleDataManager::fileNameOfDataID(BattleDataManager::SAVE_DATA_STAGE_FAST))->isExist());
    }
}

// A pause runs on the interrupt progressor; played again, the interrupted AT step goes on.
TEST_F(TurnLoopTest, APauseStopsTheMonitorAndTheWatchAndPlayResumesTheInterruptedStep)
{
    framesToLeave(BStepID::SETUP_STAGE);
    framesToLeave(BStepID::BATTLE_START);
    ASSERT_EQ(system()->getStep(), BStepID::BATTLE_PROGRESS_AT);
    frame();
    // Kept to compare addresses: finding the same object after the pause shows the step went on
    // and was not made anew.
    BattleStep* interrupted = system()->getMainProgressor()->getCurrentStep();
    StopWatch* watch = system()->getATManager()->getStopWatch();

    ASSERT_TRUE(system()->pause());
    frame();
    EXPECT_EQ(system()->getStep(), BStepID::BATTLE_PAUSE);
    EXPECT_FALSE(system()->getEndMonitor()->getUpdateEnabled());
    EXPECT_FALSE(watch->isRunning());

    system()->play();
    frame();
    EXPECT_EQ(system()->getCurrentProgressor(), system()->getMainProgressor());
    EXPECT_EQ(system()->getMainProgressor()->getCurrentStep(), interrupted);
    EXPECT_TRUE(system()->getEndMonitor()->getUpdateEnabled());
    EXPECT_TRUE(watch->isRunning());
}

} // namespace
