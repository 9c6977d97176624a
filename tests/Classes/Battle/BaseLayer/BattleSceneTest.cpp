/*
 * Steps a battle scene through the director frame by frame and checks when its layers change, when
 * the busy indicator goes up and down, and how the shared battle system is replaced or destroyed
 * with the scene. Tests that care about single frames create the scene and step it themselves; the
 * others call enterBattle(), which steps three frames at once. battle() is asked again at each
 * use, because the system behind it changes as scenes come and go.
 */
#include "BattleSceneFixture.h"

#include "Battle/BaseLayer/BattleLayerManager.h"

#include "engine/base/Array.h"
#include "engine/director/Scheduler.h"

#include <string>

namespace {

class BattleSceneTest : public BattleSceneFixture {};

TEST_F(BattleSceneTest, TheBattleLayerIsBuiltOnTheFirstFrameAndRunsFromTheSecond)
{
    BattleScene* scene = createBattleScene();
    ASSERT_NE(scene, nullptr);
    director()->runWithScene(scene);
    // Each row with a frame above 0 steps exactly one frame, so the rows must stay consecutive for
    // the numbers to be true. Row 0 looks at the scene before any frame has run. Counted this way,
    // the battle layer is on top with id 3 but not yet running after frame 2, and runs with id 4
    // after frame 3.
    const struct {
        int frame;
        const char* runningLayer;
        int currentId;
        bool running;
    } rows[] = {
        {0, "KWLayer", 0, false},    {1, "KWLayer", 0, false},    {2, "BattleLayer", 3, false},
        {3, "BattleLayer", 4, true}, {4, "BattleLayer", 4, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.frame);
        if (row.frame > 0) {
            _driver.stepFrames(1);
        }
        EXPECT_EQ(className(scene->getRunningLayer()), row.runningLayer);
        EXPECT_EQ(scene->getRunningLayerId(), row.currentId);
        ASSERT_NE(scene->getRunningLayer(), nullptr);
        EXPECT_EQ(scene->getRunningLayer()->isRunning(), row.running);
    }
    auto* layer = dynamic_cast<BattleLayer*>(scene->getRunningLayer());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(battle()->getLayerManager()->getBattleLayer(), layer);
    EXPECT_NE(layer->getActionItemOperator(), nullptr);
    for (engine::Layer* container : {layer->getCcbStageLayer(), layer->getCcbATLayer(), layer->getCcbPartyStatusLayer(),
                                     layer->getCcbBattleInfoLayer(), layer->getCcbStageInfoLayer()}) {
        EXPECT_NE(container, nullptr);
    }
    EXPECT_EQ(scene->getContentsLayerStack()->count(), 2u) << "the placeholder stays below";
    EXPECT_TRUE(keepScreenOn());
}

TEST_F(BattleSceneTest, WithoutItsLayoutThePlaceholderStaysAndTheBattleDoesNotStart)
{
    // Drops the search paths that SetUp added, so the battle layer's layout cannot be found, then
    // points the writable path back at the test's own directory.
    engine::FileUtils::getInstance()->resetForTests();
    engine::FileUtils::getInstance()->setWritablePath(_dir.path());
    BattleScene* scene = createBattleScene();
    ASSERT_NE(scene, nullptr);
    director()->runWithScene(scene);
    _driver.stepFrames(3);
    EXPECT_EQ(className(scene->getRunningLayer()), "KWLayer");
    // The id reaches 4 here too, so the id alone does not tell that a battle layer is running.
    EXPECT_EQ(scene->getRunningLayerId(), 4);
    EXPECT_EQ(battle()->getLayerManager()->getBattleLayer(), nullptr);
    EXPECT_TRUE(Loading::isShow()) << "no battle layer entered to take the busy indicator down";
}

TEST_F(BattleSceneTest, TheBusyIndicatorStaysUntilTheBattleLayerEnters)
{
    BattleScene* scene = createBattleScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(Loading::isShow());
    director()->runWithScene(scene);
    // The scene enters on its first frame; its layer is built on the next.
    _driver.stepFrames(1);
    EXPECT_EQ(className(scene->getRunningLayer()), "KWLayer");
    EXPECT_TRUE(Loading::isShow());
    _driver.stepFrames(1);
    EXPECT_EQ(className(scene->getRunningLayer()), "BattleLayer");
    // The indicator is already down after the second frame, one frame before the layer reports
    // itself as running.
    EXPECT_FALSE(Loading::isShow());
}

TEST_F(BattleSceneTest, EachBattleSceneStartsFromAFreshBattleSystem)
{
    ASSERT_NE(enterBattle(), nullptr);
    // Marks the first system with a flag and a step that must not be seen once the second scene
    // has its own system.
    battle()->setForceBattleEndFlag(true);
    battle()->changeStep(BStepID::GAME_OVER);

    BattleScene* retry = createBattleScene();
    ASSERT_NE(retry, nullptr);
    director()->replaceScene(retry);
    _driver.stepFrames(3);
    EXPECT_FALSE(battle()->getForceBattleEndFlag());
    EXPECT_NE(battle()->getStep(), BStepID::GAME_OVER);
    auto* layer = dynamic_cast<BattleLayer*>(retry->getRunningLayer());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(battle()->getLayerManager()->getBattleLayer(), layer) << "registered with the new system";
}

TEST_F(BattleSceneTest, LeavingAtFastSpeedPutsTheTimeScaleBack)
{
    ASSERT_NE(enterBattle(), nullptr);
    battle()->playOnFast();
    battle()->updatePlayMode();
    // Without a scale above 1 at this point, the check after leaving would hold even if nothing
    // had been put back.
    ASSERT_GT(director()->getScheduler()->getTimeScale(), 1.0f);

    // The next scene is a plain one, so no second battle scene can be what resets the scale.
    director()->replaceScene(engine::Scene::create());
    _driver.stepFrames(1);
    EXPECT_EQ(director()->getScheduler()->getTimeScale(), 1.0f);
    // The system was destroyed: asking again makes a new one, which knows no battle layer.
    EXPECT_EQ(battle()->getLayerManager()->getBattleLayer(), nullptr);
}

} // namespace
