/*
 * Checks the battle system as a whole: reserving and applying step changes, pausing on a second
 * progressor, play speeds, auto battle, footstep sounds and the result fields that are posted.
 * Step and speed requests are only noted when made and take effect in the next updateSystem(), so
 * a case that checks their effect runs a frame first. The fixture gives each case a new system,
 * new settings and a temporary writable folder, since the system, the settings, the director and
 * the audio manager are shared objects that would carry state over.
 */
#include "Battle/System.h"

#include "Battle/AT/ATManager.h"
#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleUnit.h"
#include "Battle/Step/BattleStep.h"
#include "Battle/Step/BattleStepProgressors.h"
#include "Connection/PostData.h"
#include "Core/Audio/AudioManager.h"
#include "support/DebugTools.h"
#include "support/FrameDriver.h"
#include "support/TempAppDir.h"

#include "engine/base/Array.h"
#include "engine/base/Base64.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <functional>

#include <filesystem>
#include <set>
#include <string>

namespace {

constexpr float kFrame = testsupport::FrameDriver::kDefaultStep;

engine::UserDefault* settings()
{
    // Asked for on each use and not kept: the set-up destroys the instance, which would leave a
    // stored pointer dangling.
    return engine::UserDefault::getInstance();
}

class SystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder is set before the settings and the system are made again, so they read and
        // write in the temporary folder and not in the one of an earlier case.
        engine::FileUtils::getInstance()->resetForTests();
        engine::FileUtils::getInstance()->setWritablePath(_dir.path());
        engine::UserDefault::destroyInstance();
        engine::Director::resetForTests();
        AudioManager::resetForTests();
        Battle::System::Destroy();
        _system = Battle::System::sharedSystem();
        ASSERT_NE(_system, nullptr);
    }
    void TearDown() override
    {
        // The system goes first, while the director, settings and audio it uses still exist; the
        // temporary folder stays in force until the end, so that writes made on the way still go
        // there.
        Battle::System::Destroy();
        engine::Director::resetForTests();
        engine::UserDefault::destroyInstance();
        AudioManager::resetForTests();
        engine::FileUtils::getInstance()->resetForTests();
    }

    void frame(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            _system->updateSystem(kFrame);
        }
    }
    // The main progressor at that step, its first frame run.
    void runMainAt(BStepID id)
    {
        // Works for a step that stays after its first update and is not an interrupt step: one
        // that moves on at once fails the first check, and one such as BATTLE_PAUSE fails the
        // second because it runs on the interrupt progressor.
        _system->changeStep(id);
        frame();
        ASSERT_EQ(_system->getStep(), id);
        ASSERT_EQ(_system->getCurrentProgressor(), _system->getMainProgressor());
    }

    testsupport::TempAppDir _dir;
    Battle::System* _system = nullptr;
};

// ---- reserved step changes --------------------------------------------------------------------

TEST_F(SystemTest, AReservedStepStartsAtTheNextFrameAndTheLastReservationOfAFrameWins)
{
    EXPECT_EQ(_system->getStep(), BStepID::INIT);
    _system->changeStep(BStepID::SETUP_STAGE);
    _system->changeStep(BStepID::BATTLE_PROGRESS_AT);
    EXPECT_EQ(_system->getStep(), BStepID::INIT) << "nothing happens before the next frame";
    EXPECT_TRUE(_system->isSettingChangeStep());

    frame();
    EXPECT_EQ(_system->getStep(), BStepID::BATTLE_PROGRESS_AT);
    EXPECT_EQ(_system->getReservedStep(), 0);
    EXPECT_TRUE(_system->getMainProgressor()->getCurrentStep()->isFirstUpdated())
        << "the step's first update runs in the frame that applied it";
}

TEST_F(SystemTest, AReservationOfTheRunningStepIsKeptAndNotApplied)
{
    runMainAt(BStepID::BATTLE_PROGRESS_AT);
    BattleStep* running = _system->getMainProgressor()->getCurrentStep();
    // The reservation does not restart the running step, yet its number stays stored, which is why
    // code that only wants to let a step run on should not reserve it again.
    _system->changeStep(BStepID::BATTLE_PROGRESS_AT);
    EXPECT_FALSE(_system->isSettingChangeStep());
    frame();
    EXPECT_EQ(_system->getMainProgressor()->getCurrentStep(), running);
    EXPECT_EQ(_system->getReservedStep(), static_cast<int>(BStepID::BATTLE_PROGRESS_AT));
}

TEST_F(SystemTest, APauseRunsOnTheInterruptProgressorAndTheInterruptedStepGoesOnWhereItWas)
{
    runMainAt(BStepID::BATTLE_PROGRESS_AT);
    BattleStep* interrupted = _system->getMainProgressor()->getCurrentStep();

    ASSERT_TRUE(_system->pause());
    EXPECT_EQ(_system->getStep(), BStepID::BATTLE_PROGRESS_AT);
    frame();
    EXPECT_EQ(_system->getCurrentProgressor(), _system->getInterruptProgressor());
    EXPECT_EQ(_system->getStep(), BStepID::BATTLE_PAUSE);
    EXPECT_TRUE(_system->isPause());
    // The main progressor keeps its step object during the pause; it is simply not the current
    // progressor, and this lets play() return to the middle of the step.
    EXPECT_EQ(_system->getMainProgressor()->getCurrentStep(), interrupted);
    EXPECT_EQ(_system->getPlayMode(), Battle::System::PLAY_MODE_STOP);
    EXPECT_FLOAT_EQ(engine::Director::getInstance()->getScheduler()->getTimeScale(), 0.0f);
    EXPECT_TRUE(_system->getATManager()->isStop());

    _system->play();
    frame();
    EXPECT_EQ(_system->getCurrentProgressor(), _system->getMainProgressor());
    EXPECT_EQ(_system->getStep(), BStepID::BATTLE_PROGRESS_AT);
    EXPECT_EQ(_system->getMainProgressor()->getCurrentStep(), interrupted);
    EXPECT_TRUE(interrupted->isFirstUpdated()) << "the interrupted step gets no second first update";
    EXPECT_EQ(_system->getPlayMode(), Battle::System::PLAY_MODE_FAST) << "the saved (default) speed returns";
}

TEST_F(SystemTest, APauseIsRefusedWhileAnotherStepChangeIsPending)
{
    runMainAt(BStepID::BATTLE_PROGRESS_AT);
    _system->playOnNormal();
    frame();
    // With this reservation open, a pause would overwrite it and the action would be lost; the
    // refusal must leave the reservation, the requested mode and the AT manager as they were.
    _system->changeStep(BStepID::BATTLE_IN_ACTION);

    EXPECT_FALSE(_system->pause());
    EXPECT_EQ(_system->getReservedStep(), static_cast<int>(BStepID::BATTLE_IN_ACTION));
    EXPECT_EQ(_system->getRequestedPlayMode(), Battle::System::PLAY_MODE_NORMAL);
    EXPECT_FALSE(_system->getATManager()->isStop());
}

TEST_F(SystemTest, AnEndStepReservedFromAPauseOverridesThePauseCancelOfTheSameFrame)
{
    runMainAt(BStepID::BATTLE_PROGRESS_AT);
    ASSERT_TRUE(_system->pause());
    frame();
    _system->play();
    // play() has just asked to return to the main progressor in the next frame; GAME_OVER,
    // reserved after it, is an interrupt step and has to win, or the battle would go on.
    _system->changeStep(BStepID::GAME_OVER);
    frame();
    EXPECT_EQ(_system->getCurrentProgressor(), _system->getInterruptProgressor());
    EXPECT_EQ(_system->getStep(), BStepID::GAME_OVER);
}

TEST_F(SystemTest, TheBattleLayersFrameTicksTheSystem)
{
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    engine::RefPtr<BattleLayer> layer = BattleLayer::create();
    ASSERT_TRUE(scene && layer);
    scene->addChild(layer.get());
    // The battle scene lets the layer run from its second frame; the layer drives nothing before.
    layer->setRunning(true);
    layer->scheduleUpdate();
    engine::Director::getInstance()->runWithScene(scene.get());
    testsupport::FrameDriver driver;
    // One frame to bring the scene in before the reservation. The test itself does not call
    // updateSystem(): the change can only come through the scheduler and the layer's update.
    driver.stepFrames(1);

    _system->changeStep(BStepID::BATTLE_PROGRESS_AT);
    driver.stepFrames(1);
    EXPECT_EQ(_system->getStep(), BStepID::BATTLE_PROGRESS_AT);
    engine::Director::resetForTests();
}

// ---- pause rules --------------------------------------------------------------------------------

TEST_F(SystemTest, PauseRulesCoverEveryStepId)
{
    // Ids in neither set can be paused and are not interrupt steps. That includes -1 and 43, which
    // have no step, so the rules are expected to answer for such numbers and not to reject them.
    const std::set<int> notPausable = {0, 1, 22, 23};
    const std::set<int> interrupt = {15, 16, 24, 25, 26, 29, 30, 31, 32, 33, 34, 37, 38, 39};
    for (int id = -1; id <= 43; ++id) {
        SCOPED_TRACE(BattleStepProgressors::getStepString(id));
        EXPECT_EQ(Battle::System::canPauseStep(id), notPausable.count(id) == 0);
        EXPECT_EQ(Battle::System::isPauseStep(id), interrupt.count(id) == 1);
    }
    EXPECT_FALSE(_system->canPauseCurrentStep()) << "INIT";
}

TEST_F(SystemTest, AStepReachedAsASuccessorStaysOnItsPredecessorsProgressor)
{
    // END names GO_TO_WEB itself: both run on the interrupt progressor, where END was reserved.
    // Without a battle layer END only cleans up; GO_TO_WEB then hands over to the web scene.
    _system->changeStep(BStepID::END);
    // One frame carries both steps: END is entered, names GO_TO_WEB and is replaced. The main
    // progressor is still at INIT, which shows that the successor did not move over to it.
    frame();
    EXPECT_EQ(_system->getCurrentProgressor(), _system->getInterruptProgressor());
    EXPECT_EQ(_system->getStep(), BStepID::GO_TO_WEB);
    EXPECT_EQ(_system->getMainProgressor()->getCurrentStepID(), BStepID::INIT);
}

// ---- play modes and speeds ----------------------------------------------------------------------

struct SpeedCase {
    const char* name;
    int mode;
    float speed;
};

class SystemSpeedTest : public SystemTest, public ::testing::WithParamInterface<std::tuple<SpeedCase, bool>> {};

// Only a build with the debug tools follows the setting; without them every stored switch on
// changes no speed.
TEST_P(SystemSpeedTest, EachModeHasItsTimeScaleTripledByTheHighSpeedSetting)
{
    const auto& [entry, highSpeed] = GetParam();
    if (highSpeed && !testsupport::kDebugTools) {
        testsupport::storeEveryDebugSwitch(true);
    }
    settings()->setBoolForKey("def_high_speed", highSpeed);
    // With the tools and the setting on, normal speed is 1.2 * 3 = 3.6; a mode with speed 0 stays
    // at 0.
    const bool tripled = highSpeed && testsupport::kDebugTools;
    EXPECT_FLOAT_EQ(Battle::System::getPlaySpeed(entry.mode), entry.speed * (tripled ? 3.0f : 1.0f));
}

// Seven modes times two settings give 14 cases, named for example Fast and FastHighSpeed. 0 and 6
// lie outside the playable modes and must give speed 0.
INSTANTIATE_TEST_SUITE_P(Modes, SystemSpeedTest,
                         ::testing::Combine(::testing::Values(SpeedCase{"Invalid", 0, 0.0f},
                                                              SpeedCase{"Normal", 1, 1.2f}, SpeedCase{"Fast", 2, 1.8f},
                                                              SpeedCase{"MegaFast", 3, 3.6f},
                                                              SpeedCase{"Slow", 4, 0.6f}, SpeedCase{"Stop", 5, 0.0f},
                                                              SpeedCase{"Count", 6, 0.0f}),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "HighSpeed" : "");
                         });

TEST_F(SystemTest, ThePlayButtonsCycleTheModesStoreThemAndReachThePlayModeAFrameLater)
{
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    struct Press {
        std::function<Battle::System::PlayMode(Battle::System*)> press;
        Battle::System::PlayMode expected;
        float scale;
        ATManager::ATMode atMode;
    };
    // The order matters, since each press starts from the mode the one before left. Pressing fast
    // while fast is on moves to mega fast; pressing mega fast or slow while that mode is on falls
    // back to normal.
    const Press presses[] = {
        {[](Battle::System* system) { return system->playOnNormal(); }, Battle::System::PLAY_MODE_NORMAL, 1.2f, ATManager::AT_MODE_NORMAL},
        {[](Battle::System* system) { return system->playOnFast(); }, Battle::System::PLAY_MODE_FAST, 1.8f, ATManager::AT_MODE_FAST},
        {[](Battle::System* system) { return system->playOnFast(); }, Battle::System::PLAY_MODE_MEGA_FAST, 3.6f, ATManager::AT_MODE_MEGA_FAST},
        {[](Battle::System* system) { return system->playOnMegaFast(); }, Battle::System::PLAY_MODE_NORMAL, 1.2f, ATManager::AT_MODE_NORMAL},
        {[](Battle::System* system) { return system->playOnSlow(); }, Battle::System::PLAY_MODE_SLOW, 0.6f, ATManager::AT_MODE_SLOW},
        {[](Battle::System* system) { return system->playOnSlow(); }, Battle::System::PLAY_MODE_NORMAL, 1.2f, ATManager::AT_MODE_NORMAL},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(Battle::System::getPlayModeString(press.expected));
        const Battle::System::PlayMode before = _system->getPlayMode();
        EXPECT_EQ(press.press(_system), press.expected);
        EXPECT_EQ(_system->getPlayMode(), before) << "the mode in force changes with the next frame";
        frame();
        EXPECT_EQ(_system->getPlayMode(), press.expected);
        EXPECT_EQ(settings()->getIntegerForKey("battlePlayMode", -1), press.expected);
        EXPECT_FLOAT_EQ(scheduler->getTimeScale(), press.scale);
        EXPECT_EQ(_system->getATManager()->getProgressMode(), press.atMode);
    }
}

TEST_F(SystemTest, TheSavedSpeedIsAppliedWhenItDiffersAndASavedSlowPlaysNormal)
{
    EXPECT_EQ(Battle::System::getSavedPlayMode(), 2) << "fast without a stored mode";
    struct Case {
        std::function<Battle::System::PlayMode(Battle::System*)> start;
        int saved;
        Battle::System::PlayMode applied;
    };
    // Stored numbers follow the PlayMode values: 1 normal, 2 fast, 3 mega fast, 4 slow. A stored 4
    // plays as normal when another mode is running, but slow already in force equals the stored
    // mode and is left alone, as the fourth row shows.
    const Case cases[] = {
        {[](Battle::System* system) { return system->playOnSlow(); }, 2, Battle::System::PLAY_MODE_FAST},
        {[](Battle::System* system) { return system->playOnSlow(); }, 3, Battle::System::PLAY_MODE_MEGA_FAST},
        {[](Battle::System* system) { return system->playOnFast(); }, 4, Battle::System::PLAY_MODE_NORMAL},
        {[](Battle::System* system) { return system->playOnSlow(); }, 4, Battle::System::PLAY_MODE_SLOW},
        {[](Battle::System* system) { return system->playOnSlow(); }, 1, Battle::System::PLAY_MODE_NORMAL},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.saved);
        // Back to normal first: playOnSlow() in a battle that is already slow would switch to
        // normal instead.
        _system->playOnNormal();
        frame();
        entry.start(_system);
        frame();
        // Stored after the press has taken effect, because the play buttons store their own mode
        // under the same key and would overwrite this one.
        settings()->setIntegerForKey("battlePlayMode", entry.saved);
        _system->setupBattleSpeed();
        frame();
        EXPECT_EQ(_system->getPlayMode(), entry.applied);
    }
}

TEST_F(SystemTest, AutoBattleFollowsAndStoresItsMode)
{
    EXPECT_EQ(Battle::System::getSavedAutoBattleMode(), 0);
    EXPECT_TRUE(_system->enableAutoBattle(true));
    EXPECT_EQ(_system->getAutoBattleMode(), Battle::System::AUTO_BATTLE_MODE_ON);
    EXPECT_EQ(settings()->getIntegerForKey("autoBattleMode", -1), 1);
    _system->disableAutoBattle();
    EXPECT_EQ(settings()->getIntegerForKey("autoBattleMode", -1), 0);

    // The mode is off at this point, so ON afterwards can only have been read from the stored
    // value.
    settings()->setIntegerForKey("autoBattleMode", 1);
    _system->setupAutoBattle();
    EXPECT_EQ(_system->getAutoBattleMode(), Battle::System::AUTO_BATTLE_MODE_ON);
}

TEST_F(SystemTest, ThePhaseDelayCountsDownInFrames)
{
    _system->setChangePhaseDelay(0.5f);
    int waiting = 0;
    while (_system->waitChangePhaseDelay(kFrame) && waiting < 100) {
        ++waiting;
    }
    // 0.5 s is 30 frames; float steps may leave a sliver for one more.
    EXPECT_GE(waiting, 29);
    EXPECT_LE(waiting, 30);
    EXPECT_FLOAT_EQ(_system->getChangePhaseDelay(), 0.0f);
    EXPECT_FALSE(_system->waitChangePhaseDelay(kFrame));
}

TEST_F(SystemTest, FootstepsFollowThePlaySpeed)
{
    AudioManager* audio = AudioManager::sharedManager();
    _system->playOnNormal();
    frame();
    const std::size_t before = audio->getQueuedCount();
    // An interval of 0.24 s: delays 0, 0.24, 0.48, 0.72 and 0.96 are below 1 s.
    _system->soundEffectPlayOfStep(1.0f);
    EXPECT_EQ(audio->getQueuedCount() - before, 5u);

    ASSERT_TRUE(_system->pause());
    // The stop mode applies from this frame; its speed is 0, and no footstep may be queued.
    frame();
    const std::size_t paused = audio->getQueuedCount();
    _system->soundEffectPlayOfStep(1.0f);
    EXPECT_EQ(audio->getQueuedCount(), paused);
}

// ---- result fields ------------------------------------------------------------------------------

std::string text(engine::Dictionary* fields, const char* key)
{
    // A null dictionary, an absent key and a value of another type all give the marker, so a
    // missing field cannot pass as an empty one.
    auto* value = dynamic_cast<engine::String*>(fields ? fields->objectForKey(key) : nullptr);
    return value ? value->getCString() : std::string("<missing>");
}

std::string base64(const std::string& plain)
{
    return engine::Base64::encode(plain);
}

class SystemResultTest : public SystemTest {
protected:
    void addUnit(unsigned int number, int hp, int damageTaken)
    {
        BattleUnit* unit = BattleUnit::createWithCharacterNumber(number);
        ASSERT_NE(unit, nullptr);
        unit->setHPMax(1000);
        unit->setHP(hp);
        // Damage is added as a total of its own and does not lower the hit points here: unit 3 can
        // have 120 left after 80 taken out of 1000.
        unit->addTotalDamageOfStage(damageTaken);
        _system->getDataManager()->getUnits()->addObject(unit);
    }
};

TEST_F(SystemResultTest, ThePlainAndTheBase64FieldsAreWrittenToPostPlist)
{
    addUnit(1, 300, 700);
    addUnit(2, 0, 1000);
    addUnit(3, 120, 80);
    settings()->setIntegerForKey("battleContinueCount", 2);
    // Written as a whole number: 1234.6 becomes 1235, so it is rounded and not cut off.
    _system->getATManager()->setTotalProgressWait(1234.6);

    ASSERT_TRUE(_system->makePostData(Battle::System::kResultClear));
    std::unique_ptr<PostData> saved = PostData::createWithLoadData();
    engine::Dictionary* fields = saved->getPostDatas();
    EXPECT_EQ(text(fields, "total_wait"), "1235");
    EXPECT_EQ(text(fields, "total_time"), "0");
    EXPECT_EQ(text(fields, "play_time"), "0");
    EXPECT_EQ(text(fields, "result"), "1");
    EXPECT_EQ(text(fields, "comb"), "0");
    EXPECT_EQ(text(fields, "damage_comb"), "0");
    EXPECT_EQ(text(fields, "continue_num"), "2");
    EXPECT_EQ(text(fields, "retry_on"), "0");
    EXPECT_EQ(text(fields, "retry_recovery_on"), "0");
    EXPECT_EQ(text(fields, "damage"), base64("0"));
    EXPECT_EQ(text(fields, "rest_hp"), base64("0"));
    // Sums over the units: 300 + 0 + 120 = 420 hit points left, and 700 + 1000 + 80 = 1780 damage
    // taken. In my_alives each unit gives one digit in list order, so hit points of 300, 0 and 120
    // read as 101.
    EXPECT_EQ(text(fields, "my_hp_rest"), base64("420"));
    EXPECT_EQ(text(fields, "vs_damage"), base64("1780"));
    EXPECT_EQ(text(fields, "my_alives"), base64("101")) << "first and third unit live";
    EXPECT_EQ(text(fields, "vs_alives"), base64("0"));
    EXPECT_EQ(text(fields, "key"), "");
}

TEST_F(SystemResultTest, AResultThatCannotBeWrittenIsKeptAndWrittenLater)
{
    addUnit(1, 50, 0);
    const std::filesystem::path target = PostData::getWritePath();
    // A directory with something in it stands where the file should go, so the write fails.
    std::filesystem::create_directories(target / "blocker");

    EXPECT_FALSE(_system->makePostData(Battle::System::kResultGameOver));
    EXPECT_TRUE(_system->hasPendingPostData());

    std::filesystem::remove_all(target);
    // The kept result is the one from the failed call, game over as 9 with 50 hit points left; the
    // test does not build it again.
    EXPECT_TRUE(_system->flushPendingPostData());
    EXPECT_FALSE(_system->hasPendingPostData());
    std::unique_ptr<PostData> saved = PostData::createWithLoadData();
    EXPECT_EQ(text(saved->getPostDatas(), "result"), "9");
    EXPECT_EQ(text(saved->getPostDatas(), "my_hp_rest"), base64("50"));
}

} // namespace
