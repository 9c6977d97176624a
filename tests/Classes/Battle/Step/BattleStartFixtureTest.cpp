#include "BattleStepFixture.h"

#include "Battle/BattleActionData.h"
#include "Battle/BattleActionQueue.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/Step/BStepInit.h"
#include "Battle/Step/BattleStepProgressors.h"
#include "Battle/System.h"
#include "Core/Save/SaveData.h"
#include "Core/Save/SaveDataManager.h"
#include "support/FrameDriver.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <vector>

namespace {

using steptest::kFrame;

// What one frame left behind: the battle's step, the inner phase of INIT (0 once it is gone) and
// the data set-up's phase.
struct Sample {
    BStepID step;
    int initPhase;
    int dataPhase;
};

// The battle-start fixture played from INIT on a running scene, its battle layer showing a loading
// screen whose animations take a quarter second each, frame by frame at 1/60 s.
class BattleStartFixtureTest : public steptest::BattleStepTest {
protected:
    void SetUp() override
    {
        BattleStepTest::SetUp();
        ASSERT_TRUE(data()->saveBattleDataWithString(steptest::battleStartText()));
        auto* layer = steptest::LoadingBattleLayer::create();
        ASSERT_NE(layer, nullptr);
        _loadingLayer = layer;
        _layer = layer;
        layer->setupForInit();
        _scene = engine::Scene::create();
        _scene->addChild(layer);
        layer->scheduleUpdate();
        engine::Director::getInstance()->runWithScene(_scene.get());
        // As the battle scene lets its running contents layer drive the battle.
        layer->setRunning(true);
    }

    void TearDown() override
    {
        _scene.reset();
        BattleStepTest::TearDown();
    }

    // Runs frames until the condition holds after a frame, sampling every frame.
    bool runUntil(const std::function<bool()>& condition, int maxFrames = 3000)
    {
        return _driver.stepUntil(
            [&] {
                if (_driver.frameCount() > _sampledFrames) {
                    _sampledFrames = _driver.frameCount();
                    _samples.push_back(sample());
                }
                return condition();
            },
            maxFrames);
    }

    Sample sample() const
    {
        auto* init = dynamic_cast<BStepInit*>(system()->getMainProgressor()->getCurrentStep());
        return {system()->getStep(), init ? init->getPhase() : 0, data()->getDataSettingPhase()};
    }

    // The steps the samples passed through, each once.
    std::vector<BStepID> stepsPassed() const
    {
        std::vector<BStepID> passed;
        for (const Sample& s : _samples) {
            if (passed.empty() || passed.back() != s.step) {
                passed.push_back(s.step);
            }
        }
        return passed;
    }

    long countInitPhase(int phase) const
    {
        return std::count_if(_samples.begin(), _samples.end(),
                             [&](const Sample& s) { return s.step == BStepID::INIT && s.initPhase == phase; });
    }

    testsupport::FrameDriver _driver;
    engine::RefPtr<engine::Scene> _scene;
    steptest::LoadingBattleLayer* _loadingLayer = nullptr;
    std::vector<Sample> _samples;
    long long _sampledFrames = 0;
};

TEST_F(BattleStartFixtureTest, RunsFromInitThroughTheSetUpAndTheEntryToItsFirstTurn)
{
    ASSERT_TRUE(runUntil([&] { return system()->getReservedStep() == static_cast<int>(BStepID::BATTLE_IN_ACTION); }));

    // The fixture has two units (none on the bench) and waves that start with the units dashing in.
    EXPECT_EQ(stepsPassed(), (std::vector<BStepID>{BStepID::INIT, BStepID::SETUP_STAGE, BStepID::ENTER_STAGE_UNITS,
                                                   BStepID::SETUP_PARTY_STATUS, BStepID::SETUP_STAGE_INFO,
                                                   BStepID::ENTER_STAGE_ENEMIES, BStepID::TALK, BStepID::BATTLE_START,
                                                   BStepID::BATTLE_PROGRESS_AT}));
    EXPECT_EQ(data()->getDataSettingPhase(), BattleDataManager::PHASE_FINISHED);
    EXPECT_EQ(data()->getUnits()->count(), 2u);

    // The turn came to one character, queued for its action while the AT step still runs.
    EXPECT_EQ(system()->getStep(), BStepID::BATTLE_PROGRESS_AT);
    BattleActionData* action = data()->getActionQueue()->getCurrentQueue();
    ASSERT_NE(action, nullptr);
    BattleCharacter* actor = data()->getCharacterByNumber(action->getActionCharaNumber());
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor->getATStatus(), BattleCharacter::AT_STATUS_QUEUED);
    EXPECT_LE(actor->getWait(), 100.0f);
}

TEST_F(BattleStartFixtureTest, TheLoadingScreenCoversTheWholeSetUpAndTheBattleLayerIsSetUpOnce)
{
    ASSERT_TRUE(runUntil([&] { return system()->getStep() == BStepID::SETUP_STAGE; }));

    EXPECT_EQ(_loadingLayer->loadingShown, 1);
    EXPECT_EQ(_loadingLayer->battleStarts, 1);
    steptest::TimedLoadingScreen* screen = _loadingLayer->loadingScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->starts, 1);
    EXPECT_EQ(screen->finishes, 1);

    // The set-up waits for the start animation, and the battle for the finish animation.
    const double startWait = countInitPhase(2) * static_cast<double>(kFrame);
    const double finishWait = countInitPhase(4) * static_cast<double>(kFrame);
    for (double waited : {startWait, finishWait}) {
        EXPECT_GE(waited, steptest::TimedLoadingScreen::kSeconds - kFrame - 1e-6);
        EXPECT_LE(waited, steptest::TimedLoadingScreen::kSeconds + kFrame + 1e-6);
    }

    // One set-up call a frame; the loading screen is updated once when shown and in every
    // set-up frame that did not finish the set-up.
    const long setupFrames = countInitPhase(3);
    EXPECT_GT(setupFrames, 10);
    EXPECT_EQ(screen->updates, setupFrames);
    for (const Sample& s : _samples) {
        if (s.step == BStepID::INIT && s.initPhase < 4) {
            EXPECT_NE(s.dataPhase, BattleDataManager::PHASE_FINISHED) << "the set-up finished before phase 4";
        }
    }
}

// The first action is played over a few frames (its phases, one a frame), then the turn ends as
// an ordinary one: the drops, the deaths, the quick save, and the AT progress again. The finish
// step is reserved by the director and moves on within the frame it starts in, so no frame ends
// in it.
TEST_F(BattleStartFixtureTest, TheFirstTurnEndsWithTheQuickSaveAndTheNextAtProgress)
{
    ASSERT_TRUE(runUntil([&] { return system()->getReservedStep() == static_cast<int>(BStepID::BATTLE_IN_ACTION); }));
    const std::size_t before = _samples.size();
    const std::string quickStage = BattleDataManager::fileNameOfDataID(BattleDataManager::SAVE_DATA_STAGE_FAST);
    EXPECT_FALSE(SaveData::create(quickStage)->isExist());

    bool collected = false;
    ASSERT_TRUE(runUntil(
        [&] {
            collected = collected || system()->getStep() == BStepID::BATTLE_DROP_COLLECT;
            return collected && system()->getStep() == BStepID::BATTLE_PROGRESS_AT;
        },
        60));

    std::vector<BStepID> turn;
    for (std::size_t i = before; i < _samples.size(); ++i) {
        if (turn.empty() || turn.back() != _samples[i].step) {
            turn.push_back(_samples[i].step);
        }
    }
    EXPECT_EQ(turn,
              (std::vector<BStepID>{BStepID::BATTLE_IN_ACTION, BStepID::BATTLE_RECOVER_DROP_COLLECT,
                                    BStepID::BATTLE_DEAD, BStepID::BATTLE_DROP_COLLECT, BStepID::BATTLE_PROGRESS_AT}));
    // Written on the save writer's thread: looked at once it is done.
    SaveDataManager::drainWriters();
    EXPECT_TRUE(SaveData::create(quickStage)->isExist());
    EXPECT_FALSE(system()->shouldSave());
}

} // namespace
