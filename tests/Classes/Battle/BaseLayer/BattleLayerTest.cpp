#include "Battle/BaseLayer/BattleLayer.h"

#include "Battle/Action/ActionItemOperator.h"
#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/PartyStatus/BattlePartyStatusLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Stage/BattleTalkLayer.h"
#include "Battle/Stage/StageInfoLayer.h"
#include "Battle/System.h"
#include "support/TempAppDir.h"

#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

namespace {

class BattleLayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils::getInstance()->resetForTests();
        engine::FileUtils::getInstance()->setWritablePath(_dir.path());
        Battle::System::Destroy();
        _system = Battle::System::sharedSystem();
    }
    void TearDown() override
    {
        Battle::System::Destroy();
        engine::FileUtils::getInstance()->resetForTests();
    }

    testsupport::TempAppDir _dir;
    Battle::System* _system = nullptr;
};

TEST_F(BattleLayerTest, TheManagerReachesTheSubLayersOnlyThroughARegisteredLayer)
{
    BattleLayerManager* manager = _system->getLayerManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getBattleLayer(), nullptr);
    EXPECT_EQ(manager->getStageLayer(), nullptr);

    engine::RefPtr<BattleLayer> layer = BattleLayer::create();
    layer->setupForInit();
    EXPECT_EQ(manager->getBattleLayer(), layer.get());
    EXPECT_EQ(manager->getStageLayer(), nullptr);

    layer->setupForBattleStart();
    ASSERT_NE(manager->getStageLayer(), nullptr);
    EXPECT_NE(manager->getStageLayer()->getProgressController(), nullptr);
    EXPECT_NE(manager->getPartyStatusLayer(), nullptr);
    EXPECT_NE(manager->getStageInfoLayer(), nullptr);
    EXPECT_NE(layer->getATLayer(), nullptr);
    EXPECT_TRUE(layer->isFinishedAllActionOperation());

    layer->removeLayers();
    EXPECT_EQ(manager->getStageLayer(), nullptr);
    manager->setBattleLayer(nullptr);
}

TEST_F(BattleLayerTest, DirectionsThatEndByReservingAStepReserveItAtOnce)
{
    const struct {
        const char* name;
        void (BattleLayer::*direction)();
        int step;
    } cases[] = {{"clear", &BattleLayer::setupClearLayer, 37},
                 {"game over", &BattleLayer::setupGameOverLayer, 37},
                 {"continue", &BattleLayer::displayContinueLayer, 33},
                 {"after effect", &BattleLayer::displayBattleAfterEffectLayer, 37},
                 {"failed load", &BattleLayer::displayFailedLoadDialog, 38}};
    engine::RefPtr<BattleLayer> layer = BattleLayer::create();
    for (const auto& c : cases) {
        _system->changeStep(0);
        (layer.get()->*c.direction)();
        EXPECT_EQ(_system->getReservedStep(), c.step) << c.name;
    }
    engine::RefPtr<BattleStageLayer> stage = BattleStageLayer::create();
    stage->startClearTimeRecordCheck();
    EXPECT_EQ(_system->getReservedStep(), 31);
}

TEST_F(BattleLayerTest, TalksAndWaveDirectionsHaveEndedAtOnce)
{
    engine::RefPtr<BattleLayer> layer = BattleLayer::create();
    EXPECT_EQ(layer->getTalkLayer(), nullptr);
    layer->setupTalkLayer();
    ASSERT_NE(layer->getTalkLayer(), nullptr);
    EXPECT_TRUE(layer->getTalkLayer()->getEndTalkFlg());
    layer->removeTalkLayer();
    EXPECT_EQ(layer->getTalkLayer(), nullptr);
    layer->setupEndTalkLayer(0);
    EXPECT_TRUE(layer->isEndTalked());
    layer->setupStageWinLayer();
    EXPECT_TRUE(layer->isEndStageWinDirection());
    EXPECT_EQ(_system->getReservedStep(), 0);
}

} // namespace
