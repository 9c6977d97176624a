/*
 * Checks the three limits that can end a wave by force: turns of a watched character, a budget of
 * wait, and play time. A frame passes through the AT manager first, whose elapsed AT feeds the
 * monitor's updateAT; endBattleToForce then reserves a step in the battle system for the limit
 * that was reached. Time runs separately through update and counts only between startUpdate and
 * stopUpdate. Other tests set the limits up from a wave's data, including values saved earlier,
 * and read back what the wave would save. The battle system is a shared instance, so it is
 * destroyed around each test.
 */
#include "Battle/AT/BattleEndMonitor.h"

#include "Battle/AT/ATManager.h"
#include "Battle/BattleCharacterForMonitoring.h"
#include "Battle/BattleData.h"
#include "Battle/BattleEnemy.h"
#include "Battle/System.h"
#include "Core/Timer/TimeCounter.h"
#include "support/FakeBattle.h"
#include "support/FrameDriver.h"
#include "support/TempAppDir.h"

#include "engine/base/Dictionary.h"
#include "engine/base/TimeTolerance.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Each case with a fresh battle system (so a fresh AT manager and end monitor) over a fresh
// writable folder, and a fake battle whose first wave holds the special boss, enemy 11.
class BattleEndMonitorTest : public ::testing::Test {
protected:
    // The order matters: the writable folder is set before the battle system is created, and the
    // old system is destroyed before sharedSystem is asked for a new one. The monitor is reached
    // through that system, so its pointer must not be used after Destroy.
    void SetUp() override
    {
        engine::FileUtils::getInstance()->resetForTests();
        engine::FileUtils::getInstance()->setWritablePath(_dir.path());
        engine::Director::getInstance()->setAnimationInterval(1.0 / 60.0);
        Battle::System::Destroy();
        _system = Battle::System::sharedSystem();
        _monitor = _system->getEndMonitor();
        _boss = BattleEnemy::createWithCharacterNumber(11);
        // HP above 0 makes the boss a possible target, which the turn limit requires.
        _boss->setHP(100);
        _battle.addEnemy(0, _boss.get());
    }
    // The system goes first and the file paths are reset while the temporary folder member still
    // exists, since members are destroyed only after TearDown.
    void TearDown() override
    {
        Battle::System::Destroy();
        engine::FileUtils::getInstance()->resetForTests();
    }

    // A wave from its values as texts (autoreleased).
    static BattleData* wave(const std::vector<std::pair<const char*, const char*>>& values)
    {
        auto* data = BattleData::create();
        auto* dictionary = engine::Dictionary::create();
        // Keys left out of the list are simply absent from the dictionary, which lets a test show
        // what a wave does without them.
        for (const auto& [key, value] : values) {
            dictionary->setObject(engine::String::create(value), key);
        }
        data->setupWithData(dictionary);
        return data;
    }

    // The AT step's part of the frame: the AT manager, then the monitor's counting and check.
    bool runATStep(float dt)
    {
        // The manager has to run first, because getElapsedAT then returns the time of this frame;
        // in the other order the monitor would count the frame before. The return value is true
        // when a limit was reached, and the matching step is then reserved in the system.
        _system->getATManager()->updateAT(dt);
        _monitor->updateAT(_system->getATManager()->getElapsedAT());
        return _monitor->endBattleToForce();
    }

    testsupport::TempAppDir _dir;
    testsupport::FakeBattle _battle;
    Battle::System* _system = nullptr;
    BattleEndMonitor* _monitor = nullptr;
    // Holds its own reference, so the boss stays alive for the test no matter what the fake battle
    // does with it.
    engine::RefPtr<BattleEnemy> _boss;
};

TEST_F(BattleEndMonitorTest, StartsWithEveryLimitOffAndUpdatingOff)
{
    ASSERT_NE(_monitor, nullptr);
    EXPECT_EQ(_monitor->getLimitTurn(), 0);
    EXPECT_FALSE(_monitor->isLimitWaitEnable());
    EXPECT_FALSE(_monitor->isLimitTimeEnable());
    EXPECT_FALSE(_monitor->getUpdateEnabled());
    // Without a time limit the remaining time is the invalid marker, so it must not be shown or
    // compared as a number of seconds.
    EXPECT_EQ(_monitor->getRemainingTimeInSeconds(), TimeCounter::TIME_INVALID);
    EXPECT_FALSE(_monitor->endBattleToForce());
    EXPECT_EQ(_system->getReservedStep(), 0);
}

// ---- wait limit ----------------------------------------------------------------------------------

TEST_F(BattleEndMonitorTest, RemainingWaitInPercentAndTenths)
{
    // The count is the remaining share in tenths, rounded up: 956 of 1000 is 95.6 % and counts as
    // 10, 101 is 10.1 % and counts as 2. Even half a unit still counts as 1, so 0 appears only
    // once the budget is spent. Values below zero are shown as 0 %.
    const struct {
        float current;
        float percentage;
        int count;
        bool finished;
    } cases[] = {{1000.0f, 100.0f, 10, false}, {956.0f, 95.6f, 10, false}, {101.0f, 10.1f, 2, false},
                 {100.0f, 10.0f, 1, false},    {90.0f, 9.0f, 1, false},    {0.5f, 0.05f, 1, false},
                 {0.0f, 0.0f, 0, true},        {-12.0f, 0.0f, 0, true}};
    // The saved value of -1 means nothing was stored, so the budget begins whole.
    _monitor->startMonitorOfWait(ATManager::AGILITY_SYSTEM, 1000.0f, -1.0f);
    for (const auto& c : cases) {
        _monitor->updateCurrentWait(c.current);
        EXPECT_NEAR(_monitor->getParcentageOfRemainingWait(), c.percentage, 1e-4) << c.current;
        EXPECT_EQ(_monitor->getCountOfRemainingWait(), c.count) << c.current;
        EXPECT_EQ(_monitor->isFinishedWait(), c.finished) << c.current;
    }
}

TEST_F(BattleEndMonitorTest, TheSavedWaitDecidesWhereTheBudgetStarts)
{
    // Only a limit above 0 switches the rule on. A saved 0 is a real value and means spent, unlike
    // -1. Without a limit the current wait still takes the saved 5, but an inactive rule never
    // counts as finished, not even at 0.
    const struct {
        float limit;
        float saved;
        float current;
        bool enabled;
        bool finished;
    } cases[] = {{1000.0f, -1.0f, 1000.0f, true, false},
                 {1000.0f, 400.0f, 400.0f, true, false},
                 {1000.0f, 0.0f, 0.0f, true, true},
                 {0.0f, -1.0f, 0.0f, false, false},
                 {-1.0f, 5.0f, 5.0f, false, false}};
    for (const auto& c : cases) {
        _monitor->startMonitorOfWait(ATManager::AGILITY_SYSTEM, c.limit, c.saved);
        EXPECT_EQ(_monitor->getCurrentWait(), c.current) << c.limit << " " << c.saved;
        EXPECT_EQ(_monitor->isLimitWaitEnable(), c.enabled) << c.limit << " " << c.saved;
        EXPECT_EQ(_monitor->isFinishedWait(), c.finished) << c.limit << " " << c.saved;
        EXPECT_EQ(_monitor->getUpdateSpeedOfWait(), ATManager::AGILITY_SYSTEM);
        ASSERT_NE(_monitor->getEndWaitCharacter(), nullptr);
        EXPECT_EQ(_monitor->getEndWaitCharacter()->getCharacterNumber(),
                  BattleCharacterForMonitoring::kCharacterNumber);
        EXPECT_EQ(_monitor->getEndWaitCharacter()->getWait(), BattleCharacter::validateWait(c.current));
    }
}

TEST_F(BattleEndMonitorTest, TheBudgetFollowsTheATProgressAtOneSixtieth)
{
    // The budget falls by the units paid at the same 0.045 s rate, so it stays in step with
    // characters of that agility: 1000 - 44 = 956.
    _monitor->startMonitorOfWait(ATManager::AGILITY_SYSTEM, 1000.0f, -1.0f);
    for (int frame = 0; frame < 60; ++frame) {
        EXPECT_FALSE(runATStep(testsupport::FrameDriver::kDefaultStep));
    }
    // One second of frames at play speed 2 is 44 whole units of 0.045 s.
    EXPECT_EQ(_monitor->getCurrentWait(), 956.0f);
    EXPECT_EQ(_monitor->getEndWaitCharacter()->getWait(), 956.0f);
    EXPECT_EQ(_monitor->getCountOfRemainingWait(), 10);
}

TEST_F(BattleEndMonitorTest, ASpentBudgetEndsTheWaveByWait)
{
    _monitor->startMonitorOfWait(ATManager::AGILITY_SYSTEM, 10.0f, -1.0f);
    int frames = 0;
    // The counter grows only after a frame that did not end the wave, so it ends one short of the
    // ending frame. The bound of 600 stops the loop if the limit never takes effect. Ten units
    // need 0.45 s of AT at 0.0333 s a frame, or 13.5 frames.
    while (!runATStep(testsupport::FrameDriver::kDefaultStep) && frames < 600) {
        ++frames;
    }
    // 10 units at 22.2 units per second of frame time: the 14th frame spends the last one.
    EXPECT_EQ(frames, 13);
    EXPECT_EQ(_system->getReservedStep(), BattleEndMonitor::kStepEndByWait);
    EXPECT_LE(_monitor->getCurrentWait(), 0.0f);
}

TEST_F(BattleEndMonitorTest, ACancelledBudgetNoLongerCounts)
{
    // The budget starts spent, so without the cancel the next step would end the wave. After it,
    // the 0.05 s frame neither ends the wave nor lowers the wait below 0.
    _monitor->startMonitorOfWait(ATManager::AGILITY_SYSTEM, 1000.0f, 0.0f);
    _monitor->cancelMonitorOfWait();
    EXPECT_FALSE(runATStep(0.05f));
    EXPECT_EQ(_monitor->getCurrentWait(), 0.0f);
    _monitor->startMonitorOfWait(ATManager::AGILITY_SYSTEM, 1000.0f, 500.0f);
    // The reset returns to the whole limit of 1000 and not to the saved 500 the budget began with.
    _monitor->resetWait();
    EXPECT_EQ(_monitor->getCurrentWait(), 1000.0f);
}

// ---- time limit ----------------------------------------------------------------------------------

TEST_F(BattleEndMonitorTest, TheSavedTimeDecidesWhereTheCountDownStarts)
{
    // A saved time above the limit is cut to the limit, so 90 of 60 s starts at 60. The remaining
    // time is given in whole seconds rounded up, which turns 30.25 into 31. Limits of 0 or below
    // leave the rule off even when a time was saved.
    const struct {
        float limit;
        float saved;
        bool enabled;
        float remaining;
    } cases[] = {{60.0f, TimeCounter::TIME_INVALID, true, 60.0f},
                 {60.0f, 90.0f, true, 60.0f},
                 {60.0f, 30.25f, true, 31.0f},
                 {0.0f, TimeCounter::TIME_INVALID, false, TimeCounter::TIME_INVALID},
                 {-999.0f, 30.0f, false, TimeCounter::TIME_INVALID}};
    for (const auto& c : cases) {
        // Clears the timer of the row before, so that rows without a limit do not find an old one
        // still running.
        _monitor->cancelMonitorOfTimer();
        _monitor->startMonitorOfTimer(c.limit, c.saved);
        EXPECT_EQ(_monitor->isLimitTimeEnable(), c.enabled) << c.limit << " " << c.saved;
        EXPECT_EQ(_monitor->getRemainingTimeInSeconds(), c.remaining) << c.limit << " " << c.saved;
        EXPECT_FALSE(_monitor->isFinishedTime());
    }
}

TEST_F(BattleEndMonitorTest, TimeAndTotalCountOnlyWhileUpdating)
{
    _monitor->startMonitorOfTimer(1.0f, TimeCounter::TIME_INVALID);
    // Half a second of frames before startUpdate must leave both the countdown and the total
    // untouched.
    for (int frame = 0; frame < 30; ++frame) {
        _monitor->update(testsupport::FrameDriver::kDefaultStep);
    }
    EXPECT_EQ(_monitor->getRemainingTimeInSeconds(), 1.0f);
    EXPECT_EQ(_monitor->getElapsedTimeTotal(), 0.0f);

    _monitor->startUpdate();
    // After 59 frames 1/60 s is left. Rounded up that still reads 1, so the display alone cannot
    // tell when the limit is near its end.
    for (int frame = 0; frame < 59; ++frame) {
        _monitor->update(testsupport::FrameDriver::kDefaultStep);
    }
    EXPECT_EQ(_monitor->getRemainingTimeInSeconds(), 1.0f);
    EXPECT_FALSE(_monitor->endBattleToForce());
    // Two frames take the sum to 61/60 s, clearly past the limit, so the check does not hang on
    // the rounding of the 60th frame. The remaining time then reads -1 and not 0.
    _monitor->update(testsupport::FrameDriver::kDefaultStep);
    _monitor->update(testsupport::FrameDriver::kDefaultStep);
    EXPECT_TRUE(_monitor->isFinishedTime());
    EXPECT_EQ(_monitor->getRemainingTimeInSeconds(), -1.0f);
    EXPECT_NEAR(_monitor->getElapsedTimeTotal(), 61.0f / 60.0f, 1e-5);
    EXPECT_TRUE(_monitor->endBattleToForce());
    EXPECT_EQ(_system->getReservedStep(), BattleEndMonitor::kStepEndByTime);

    // A whole second is offered after the stop and the total must not move.
    _monitor->stopUpdate();
    _monitor->update(1.0f);
    EXPECT_NEAR(_monitor->getElapsedTimeTotal(), 61.0f / 60.0f, 1e-5);
}

TEST_F(BattleEndMonitorTest, TheRestoredTotalCountsOn)
{
    // 96.25, 0.25 and 96.5 are exact in binary, so the sum can be compared without a tolerance.
    // The restored total is a starting point that update adds to.
    _monitor->setElapsedTimeTotal(96.25f);
    _monitor->startUpdate();
    _monitor->update(0.25f);
    EXPECT_EQ(_monitor->getElapsedTimeTotal(), 96.5f);
}

// ---- turn limit ----------------------------------------------------------------------------------

TEST_F(BattleEndMonitorTest, TheTurnLimitEndsTheWaveOnlyWhenTheBossIsQueued)
{
    // Reaching the limit is not enough: the watched boss must also be queued to act, so the wave
    // ends at its turn and not while it is still running or ready. More turns than the limit count
    // as reached, and a limit of 0 never ends the wave.
    struct Case {
        int limit;
        int turns;
        BattleCharacter::ATStatus status;
        bool ends;
    };
    const Case cases[] = {
        {3, 3, BattleCharacter::AT_STATUS_QUEUED, true}, {3, 3, BattleCharacter::AT_STATUS_RUNNING, false},
        {3, 3, BattleCharacter::AT_STATUS_READY, false}, {3, 2, BattleCharacter::AT_STATUS_QUEUED, false},
        {3, 4, BattleCharacter::AT_STATUS_QUEUED, true}, {0, 9, BattleCharacter::AT_STATUS_QUEUED, false},
    };
    for (const Case& c : cases) {
        // Clears the step reserved by the row before; otherwise rows that expect no ending would
        // still read it.
        _system->changeStep(0);
        _boss->resetElapsedTurn();
        _monitor->startMonitorOfTurn(_boss.get(), c.limit);
        // After the reset the boss is already in turn 1, so turns - 1 increments give the wanted
        // number.
        for (int turn = 1; turn < c.turns; ++turn) {
            _boss->countupElapsedTurn();
        }
        _boss->setATStatus(c.status);
        // A frame of zero length adds no time or wait, yet it lets the monitor read the boss's
        // turn count and check the limit.
        EXPECT_EQ(runATStep(0.0f), c.ends) << c.limit << " " << c.turns << " " << c.status;
        EXPECT_EQ(_monitor->getCurrentTurn(), c.turns);
        EXPECT_EQ(_system->getReservedStep(), c.ends ? BattleEndMonitor::kStepEndByTurn : 0);
    }
}

TEST_F(BattleEndMonitorTest, ABossThatCannotBeTargetedNoLongerCountsOrEnds)
{
    _monitor->startMonitorOfTurn(_boss.get(), 2);
    _boss->countupElapsedTurn();
    _boss->setATStatus(BattleCharacter::AT_STATUS_QUEUED);
    // With HP 0 the boss can no longer be targeted. The step then reports turn 0 although the boss
    // had reached turn 2.
    _boss->setHP(0);
    EXPECT_FALSE(runATStep(0.0f));
    EXPECT_EQ(_monitor->getCurrentTurn(), 0);
    // Even when the turn number is forced up to the limit, the missing target keeps the wave from
    // ending. isReachedTurn therefore compares numbers only and is no sign by itself that the wave
    // is over.
    _monitor->updateCurrentTurn(2);
    EXPECT_TRUE(_monitor->isReachedTurn());
    EXPECT_FALSE(_monitor->endBattleToForce());
}

TEST_F(BattleEndMonitorTest, WithoutACharacterTheTurnLimitStaysAsItWas)
{
    _monitor->startMonitorOfTurn(nullptr, 3);
    EXPECT_EQ(_monitor->getLimitTurn(), 0);
    _monitor->startMonitorOfTurn(_boss.get(), 3);
    _monitor->updateCurrentTurn(2);
    // The call without a character is ignored as a whole: it neither takes the new limit of 5 nor
    // resets the turn count of 2. Removing the limit needs cancelMonitorOfTurn.
    _monitor->startMonitorOfTurn(nullptr, 5);
    EXPECT_EQ(_monitor->getLimitTurn(), 3);
    EXPECT_EQ(_monitor->getCurrentTurn(), 2);
    _monitor->cancelMonitorOfTurn();
    EXPECT_EQ(_monitor->getLimitTurn(), 0);
    EXPECT_EQ(_monitor->getCurrentTurn(), 0);
}

TEST_F(BattleEndMonitorTest, TurnWinsOverWaitAndWaitOverTime)
{
    // Each row drops the strongest remaining rule, so the step shows which one is asked next.
    // There is no step change between rows, so the later reservation also has to replace the
    // earlier one.
    const struct {
        bool turn;
        bool wait;
        bool time;
        int step;
    } cases[] = {{true, true, true, BattleEndMonitor::kStepEndByTurn},
                 {false, true, true, BattleEndMonitor::kStepEndByWait},
                 {false, false, true, BattleEndMonitor::kStepEndByTime}};
    for (const auto& c : cases) {
        _monitor->cancelMonitorOfTurn();
        _monitor->cancelMonitorOfWait();
        _monitor->cancelMonitorOfTimer();
        // Back in turn 1 and queued, the boss meets a limit of 1 at once.
        _boss->resetElapsedTurn();
        _boss->setATStatus(BattleCharacter::AT_STATUS_QUEUED);
        if (c.turn) {
            _monitor->startMonitorOfTurn(_boss.get(), 1);
        }
        if (c.wait) {
            // A saved 0 makes the wait rule finished from the start, without running any frames.
            _monitor->startMonitorOfWait(ATManager::AGILITY_SYSTEM, 100.0f, 0.0f);
        }
        if (c.time) {
            _monitor->startMonitorOfTimer(0.5f, TimeCounter::TIME_INVALID);
            _monitor->startUpdate();
            // One second against a limit of half a second, so the time rule is finished as well.
            _monitor->update(1.0f);
        }
        EXPECT_TRUE(runATStep(0.0f));
        EXPECT_EQ(_system->getReservedStep(), c.step);
    }
}

// ---- wave set-up ---------------------------------------------------------------------------------

TEST_F(BattleEndMonitorTest, AWaveSetsItsThreeLimitsWithUpdatingOff)
{
    // Updating is switched on first so that the set-up has something to turn off. After it, time
    // stands still until startUpdate is called again.
    _monitor->startUpdate();
    _monitor->setupStageStart(wave({{"battle_end_turn", "3"},
                                    {"battle_end_wait", "1000"},
                                    {"battle_end_wait_save", "-1"},
                                    {"battle_end_time", "60"},
                                    {"battle_end_time_save", "-999"}}),
                              _boss.get(), false);
    EXPECT_FALSE(_monitor->getUpdateEnabled());
    EXPECT_EQ(_monitor->getLimitTurn(), 3);
    EXPECT_EQ(_monitor->getMonitoringCharacterNumber(), 11u);
    EXPECT_EQ(_monitor->getLimitWait(), 1000.0f);
    EXPECT_EQ(_monitor->getCurrentWait(), 1000.0f);
    EXPECT_EQ(_monitor->getUpdateSpeedOfWait(), ATManager::AGILITY_SYSTEM);
    EXPECT_EQ(_monitor->getRemainingTimeInSeconds(), 60.0f);
}

TEST_F(BattleEndMonitorTest, AWaveTakesItsSavedValuesAndDropsThePreviousWavesLimits)
{
    // This first wave carries all three limits and leaves out the saved values; the second has to
    // replace every one of them.
    _monitor->setupStageStart(wave({{"battle_end_turn", "3"}, {"battle_end_wait", "1000"}, {"battle_end_time", "60"}}),
                              _boss.get(), false);
    _monitor->setupStageStart(wave({{"battle_end_wait", "1000"},
                                    {"battle_end_wait_save", "250"},
                                    {"battle_end_time", "60"},
                                    {"battle_end_time_save", "75"}}),
                              nullptr, false);
    // The second wave has neither a turn limit nor a character, and the 3 of the first must not
    // live on. Its saved 250 is taken as it is, while the saved 75 s is cut to the limit of 60.
    EXPECT_EQ(_monitor->getLimitTurn(), 0);
    EXPECT_EQ(_monitor->getCurrentWait(), 250.0f);
    EXPECT_EQ(_monitor->getRemainingTimeInSeconds(), 60.0f);

    // Data without any of the keys switches the limits off; missing keys are no error.
    _monitor->setupStageStart(wave({}), nullptr, false);
    EXPECT_FALSE(_monitor->isLimitWaitEnable());
    EXPECT_FALSE(_monitor->isLimitTimeEnable());
}

TEST_F(BattleEndMonitorTest, APvPBattleWithoutATimeLimitGetsTenMinutes)
{
    // Only a PvP battle without its own limit gets the 600 s. A saved 120 is then resumed, but a
    // saved 0 starts the full 600 s again, unlike the wait budget, where 0 means spent. A limit
    // given by the wave, here 90, is kept.
    const struct {
        const char* endTime;
        const char* savedTime;
        bool pvp;
        float remaining;
    } cases[] = {{"0", "-999", true, 600.0f},
                 {"0", "120", true, 120.0f},
                 {"0", "0", true, 600.0f},
                 {"90", "-999", true, 90.0f},
                 {"0", "-999", false, TimeCounter::TIME_INVALID}};
    for (const auto& c : cases) {
        _monitor->setupStageStart(wave({{"battle_end_time", c.endTime}, {"battle_end_time_save", c.savedTime}}),
                                  nullptr, c.pvp);
        EXPECT_EQ(_monitor->getRemainingTimeInSeconds(), c.remaining) << c.endTime << " " << c.savedTime;
    }
}

TEST_F(BattleEndMonitorTest, WithoutARunningWaveTheSetUpChangesNothing)
{
    _monitor->startMonitorOfTimer(60.0f, TimeCounter::TIME_INVALID);
    _monitor->startUpdate();
    // Neither form has a wave to read, so the timer set by hand must go on with updating still
    // enabled. The second call passes a boss and the PvP flag, and these must not take effect on
    // their own.
    _monitor->setupStageStart();
    _monitor->setupStageStart(nullptr, _boss.get(), true);
    EXPECT_TRUE(_monitor->getUpdateEnabled());
    EXPECT_EQ(_monitor->getRemainingTimeInSeconds(), 60.0f);
    EXPECT_EQ(_monitor->getLimitTurn(), 0);
}

} // namespace

// Frame time summed over a long battle: 30 minutes of 1/60 s frames give 1800 s of battle time,
// and a ten-minute limit runs out in frame 36,000, not a frame or a second apart.
TEST_F(BattleEndMonitorTest, LongBattlesSumTheirFrameTimeExactly)
{
    // 600 s × 60 frames = 36,000. Adding 1/60 s to a growing plain float sum would lose a little
    // each time, which over so many frames could shift the end by whole frames.
    _monitor->startMonitorOfTimer(600.0f, TimeCounter::TIME_INVALID);
    _monitor->startUpdate();
    long long finishedIn = 0;
    // 108,000 frames are 30 minutes. The loop goes on after the limit has run out because the
    // total must keep counting past it.
    for (long long frame = 1; frame <= 108000; ++frame) {
        _monitor->update(testsupport::FrameDriver::kDefaultStep);
        // Only the first finished frame is stored; 0 means not finished yet, which is why the
        // frames are numbered from 1.
        if (finishedIn == 0 && _monitor->isFinishedTime()) {
            finishedIn = frame;
        }
    }
    EXPECT_EQ(finishedIn, 36000);
    EXPECT_NEAR(_monitor->getElapsedTimeTotal(), 1800.0, engine::TimeTolerance::SECONDS);
}

// A wave's saved budget read back from its record: 0 was spent, so the wave resumes already
// finished by the wait rule; -1 (or nothing saved) gives the whole budget; anything else goes on
// from where it stood.
TEST_F(BattleEndMonitorTest, ASavedBudgetResumesSpentWholeOrWhereItStood)
{
    struct Case {
        const char* saved;
        float currentWait;
        bool finished;
    };
    // The three waves are set up one after another on the same monitor, so the whole budget of the
    // second row also shows that the spent state of the first is gone.
    for (const Case& c : {Case{"0", 0.0f, true}, Case{"-1", 300.0f, false}, Case{"120", 120.0f, false}}) {
        _monitor->setupStageStart(wave({{"battle_end_wait", "300"}, {"battle_end_wait_save", c.saved}}), nullptr,
                                  false);
        EXPECT_EQ(_monitor->getCurrentWait(), c.currentWait) << c.saved;
        EXPECT_EQ(_monitor->isFinishedWait(), c.finished) << c.saved;
        // Called without running a frame, so a wave resumed with a spent budget ends at the first
        // check.
        EXPECT_EQ(_monitor->endBattleToForce(), c.finished) << c.saved;
    }
}

// Only the wave whose limits the monitor holds saves them; a wave still to come keeps its whole
// budget and its whole time for its own start.
TEST_F(BattleEndMonitorTest, OnlyTheMonitoredWaveSavesTheMonitorsValues)
{
    // The two waves differ in wave_index and in their limits, so a value saved from the wrong wave
    // would be noticed.
    BattleData* running = wave({{"wave_index", "0"}, {"battle_end_wait", "300"}, {"battle_end_time", "60"}});
    BattleData* next = wave({{"wave_index", "1"}, {"battle_end_wait", "500"}, {"battle_end_time", "90"}});
    EXPECT_EQ(running->createSaveValueOfBattleEndWait(), -1) << "no wave set up yet";
    _monitor->setupStageStart(running, nullptr, false);
    // Spending the budget makes the running wave save 0, which differs from the -1 it gave before
    // its set-up. On loading, 0 ends the wave and -1 starts it whole, so the two must not be mixed
    // up.
    _monitor->updateCurrentWait(0.0f);
    EXPECT_EQ(running->createSaveValueOfBattleEndWait(), 0);
    EXPECT_EQ(running->createSaveValueOfBattleEndTime(), 60.0f);
    EXPECT_EQ(next->createSaveValueOfBattleEndWait(), -1);
    EXPECT_EQ(next->createSaveValueOfBattleEndTime(), TimeCounter::TIME_INVALID);
}
