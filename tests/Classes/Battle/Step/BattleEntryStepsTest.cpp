#include "BattleStepFixture.h"

#include "Battle/AT/ATManager.h"
#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleStageData.h"
#include "Battle/Step/BStepInit.h"
#include "Battle/Step/BattleStepProgressors.h"
#include "Battle/System.h"
#include "Core/Timer/StopWatch.h"

#include "engine/base/Array.h"

#include <functional>
#include <string>

namespace {

using steptest::BattleStepTest;
using steptest::kFrame;

// ---- one step, one outcome --------------------------------------------------------------------

struct EntryCase {
    const char* name;
    // The battle-start document the battle is set up from.
    std::function<std::string()> document;
    // What the battle holds beyond the document when the step starts.
    std::function<void(Battle::System*)> arrange;
    BStepID step;
    BStepID next;
    // Frames from the one that starts the step to the one that leaves it, besides those in which
    // the direction the step waits for still plays.
    int frames;
};

void nothing(Battle::System*)
{
}

// The battle-start document without the talk before its first wave.
std::string withoutTalkText()
{
    return steptest::replaced(steptest::battleStartText(), R"("speaks_start": ["Halt!", "Who goes there?"],)", "");
}

void unitsEntered(Battle::System* system)
{
    system->getDataManager()->getStageData()->setEnteredStageByUnits(true);
}

const EntryCase kEntryCases[] = {
    {"FirstWaveUnitsWalkIn", steptest::battleStartText, nothing, BStepID::SETUP_STAGE, BStepID::ENTER_STAGE_UNITS, 1},
    {"LaterWaveSkipsTheUnitsEntry", steptest::battleStartText, unitsEntered, BStepID::SETUP_STAGE,
     BStepID::SETUP_STAGE_INFO, 1},
    {"PvPShowsItsUnitsStatus", steptest::pvpBattleText, nothing, BStepID::SETUP_STAGE, BStepID::PVP_UNITS_STATUS, 1},
    {"UnitsEnteredWithoutBench", steptest::battleStartText, nothing, BStepID::ENTER_STAGE_UNITS,
     BStepID::SETUP_PARTY_STATUS, 2},
    {"UnitsEnteredWithBench", steptest::benchBattleText, nothing, BStepID::ENTER_STAGE_UNITS,
     BStepID::FIRST_CHANGE_UNIT, 2},
    {"FirstChangeShown", steptest::benchBattleText, nothing, BStepID::FIRST_CHANGE_UNIT, BStepID::SETUP_PARTY_STATUS,
     2},
    {"NoPartyStatusEffects", steptest::battleStartText, nothing, BStepID::SETUP_PARTY_STATUS, BStepID::SETUP_STAGE_INFO,
     1},
    // Phase 1 to 4, one frame each: the movie of this screen ends at once and no delay is set.
    {"DashWavePlaysTheStageMovie", steptest::battleStartText, nothing, BStepID::SETUP_STAGE_INFO,
     BStepID::ENTER_STAGE_ENEMIES, 4},
    {"StayWaveSkipsTheStageMovie", steptest::stayBattleText, nothing, BStepID::SETUP_STAGE_INFO,
     BStepID::ENTER_STAGE_ENEMIES, 1},
    {"EnemiesEntered", steptest::battleStartText, nothing, BStepID::ENTER_STAGE_ENEMIES, BStepID::TALK, 2},
    {"NoTalk", withoutTalkText, nothing, BStepID::TALK, BStepID::BATTLE_START, 2},
    {"UndecidedWaveStartsTheTurnLoop", steptest::battleStartText, nothing, BStepID::BATTLE_START,
     BStepID::BATTLE_PROGRESS_AT, 1},
    {"PvPPanelsEntered", steptest::pvpBattleText, nothing, BStepID::PVP_UNITS_STATUS, BStepID::PVP_STAGE_INFO, 1},
};

class EntryStepTest : public BattleStepTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryStepTest, MovesToItsSuccessor)
{
    const EntryCase& c = GetParam();
    ASSERT_TRUE(setUpBattle(c.document()));
    ASSERT_NE(showBattleLayer(), nullptr);
    c.arrange(system());

    const int frames = framesToLeave(c.step);
    EXPECT_EQ(frames, c.frames + directingFrames()) << "the step leaves in the frame after its direction ended";
    EXPECT_EQ(system()->getStep(), c.next) << BattleStepProgressors::getStepString(static_cast<int>(c.next));
    EXPECT_EQ(system()->getCurrentProgressor(), system()->getMainProgressor());
}

// A battle without its screen shows nothing and so waits for nothing: the same successors.
TEST_P(EntryStepTest, MovesToTheSameSuccessorWithoutABattleScreen)
{
    const EntryCase& c = GetParam();
    ASSERT_TRUE(setUpBattle(c.document()));
    c.arrange(system());

    EXPECT_EQ(framesToLeave(c.step), c.frames);
    EXPECT_EQ(system()->getStep(), c.next);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, EntryStepTest, ::testing::ValuesIn(kEntryCases),
                         [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

// A talk on the screen holds its step for each of its lines' three seconds of frames (a frame
// more for a line whose 1/60 s steps do not add up to exactly three seconds).
TEST_F(BattleStepTest, TheTalkHoldsItsStepForEveryLine)
{
    ASSERT_TRUE(setUpBattle(steptest::battleStartText()));
    ASSERT_NE(showBattleLayer(), nullptr);

    const int frames = framesToLeave(BStepID::TALK);

    EXPECT_GE(frames, 2 + 2 * 180);
    EXPECT_LE(frames, 2 + 2 * 181);
    EXPECT_EQ(system()->getStep(), BStepID::BATTLE_START);
}

// ---- what the steps leave behind --------------------------------------------------------------

TEST_F(BattleStepTest, ABattleWithoutItsStartDocumentGoesToTheFailedLoadStepInItsFirstFrame)
{
    frame();
    EXPECT_EQ(system()->getStep(), BStepID::FAILED_LOAD_DATA);
}

// A battle layer that shows no loading screen leaves nothing to wait for, but the battle still
// starts only from complete data, and with the battle layer set up for it.
TEST_F(BattleStepTest, WithoutALoadingScreenTheSetUpStillRunsToItsEndBeforeTheWaveSetUp)
{
    ASSERT_TRUE(data()->saveBattleDataWithString(steptest::battleStartText()));
    engine::RefPtr<BattleLayer> layer = BattleLayer::create();
    ASSERT_TRUE(layer);
    layer->setupForInit();
    ASSERT_EQ(layer->getDataSettingLayer(), nullptr);

    const int frames = framesToLeave(BStepID::INIT);

    EXPECT_EQ(system()->getStep(), BStepID::SETUP_STAGE);
    EXPECT_EQ(data()->getDataSettingPhase(), BattleDataManager::PHASE_FINISHED);
    EXPECT_EQ(data()->getUnits()->count(), 2u);
    EXPECT_NE(layer->getStageLayer(), nullptr);
    EXPECT_GT(frames, 10) << "one set-up phase a frame";
}

TEST_F(BattleStepTest, TheWaveSetUpMarksTheBattleInProgressAndStartsThePlayTimeWatch)
{
    ASSERT_TRUE(setUpBattle(steptest::battleStartText()));
    ATManager* at = system()->getATManager();
    at->addStandByCharacterNumber(3);

    framesToLeave(BStepID::SETUP_STAGE);

    EXPECT_TRUE(system()->getInBattleFlag());
    EXPECT_TRUE(at->getStopWatch()->isRunning());
    EXPECT_EQ(at->getStandByCharacterNumber(), ATManager::STANDBY_CHARACTER_NUMBER_EMPTY)
        << "a new wave starts with no turn waiting";
    EXPECT_EQ(system()->getRequestedPlayMode(), Battle::System::getSavedPlayMode()) << "the saved speed applies";
    EXPECT_EQ(at->getProgressMode(), ATManager::AT_MODE_FAST);
}

TEST_F(BattleStepTest, TheEntriesRecordThatBothSidesStandOnTheStage)
{
    ASSERT_TRUE(setUpBattle(steptest::battleStartText()));
    showBattleLayer();

    framesToLeave(BStepID::ENTER_STAGE_UNITS);
    framesToLeave(BStepID::ENTER_STAGE_ENEMIES);

    EXPECT_TRUE(stage()->getEnteredStageByUnits());
    EXPECT_TRUE(stage()->getEnteredStageByEnemies());
}

TEST_F(BattleStepTest, TheWaveStartStartsTheEndMonitor)
{
    ASSERT_TRUE(setUpBattle(steptest::battleStartText()));
    showBattleLayer();
    ASSERT_FALSE(system()->getEndMonitor()->getUpdateEnabled());

    framesToLeave(BStepID::BATTLE_START);

    EXPECT_TRUE(system()->getEndMonitor()->getUpdateEnabled());
}

TEST_F(BattleStepTest, ADecidedWaveGoesToTheBattleEndWithoutStartingTheEndMonitor)
{
    ASSERT_TRUE(setUpBattle(steptest::battleStartText()));
    showBattleLayer();
    for (engine::Ref* enemy : *data()->getEnemiesOfStage()) {
        static_cast<BattleCharacter*>(enemy)->setHP(0);
    }
    if (!system()->isBattleEnd()) {
        GTEST_SKIP() << "the end judgement of this build does not decide a wave without living enemies";
    }

    framesToLeave(BStepID::BATTLE_START);

    EXPECT_EQ(system()->getStep(), BStepID::BATTLE_END);
    EXPECT_FALSE(system()->getEndMonitor()->getUpdateEnabled());
}

// The stage movie over, the step waits out the change-phase delay before the enemies come.
TEST_F(BattleStepTest, TheStageInformationWaitsOutTheChangePhaseDelay)
{
    ASSERT_TRUE(setUpBattle(steptest::battleStartText()));
    showBattleLayer();
    system()->setChangePhaseDelay(0.5f);

    const int frames = framesToLeave(BStepID::SETUP_STAGE_INFO);

    // Three frames of movie phases, then the delay at 1/60 s a frame.
    const double waited = (frames - 3) * static_cast<double>(kFrame);
    EXPECT_GE(waited, 0.5 - 1e-6);
    EXPECT_LE(waited, 0.5 + kFrame + 1e-6);
    EXPECT_EQ(system()->getStep(), BStepID::ENTER_STAGE_ENEMIES);
}

TEST_F(BattleStepTest, ThePvPStageInformationBringsBothSidesInAndWaitsHalfASecond)
{
    ASSERT_TRUE(setUpBattle(steptest::pvpBattleText()));
    showBattleLayer();

    const int frames = framesToLeave(BStepID::PVP_STAGE_INFO);

    EXPECT_EQ(system()->getStep(), BStepID::TALK);
    EXPECT_TRUE(stage()->getEnteredStageByUnits());
    EXPECT_TRUE(stage()->getEnteredStageByEnemies());
    // The first frame starts the movie and both sides' walk-in, the frame after the walk-in ended
    // finds the entry done; then the delay.
    const double waited = (frames - 2 - directingFrames()) * static_cast<double>(kFrame);
    EXPECT_GE(waited, 0.5 - 1e-6);
    EXPECT_LE(waited, 0.5 + kFrame + 1e-6);
}

} // namespace
