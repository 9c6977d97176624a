#include "Battle/Action/BuffEffectWall.h"

#include "Core/Json/DataConverter.h"
#include "EffectStageFixture.h"

#include <gtest/gtest.h>

namespace {

using effecttest::data;
using effecttest::EffectStageFixture;

class BuffEffectWallTest : public EffectStageFixture {
protected:
    engine::RefPtr<Battle::BuffEffectWall> wallFor(int executor)
    {
        engine::Dictionary* setup = Battle::BuffEffectWall::createSetupData();
        setup->setObject(engine::Integer::create(executor), "executor_number");
        setup->setObject(engine::String::create("true"), "AutoReverse");
        engine::RefPtr<Battle::BuffEffectWall> wall = Battle::BuffEffectWall::create();
        wall->setup(setup);
        return wall;
    }
};

TEST_F(BuffEffectWallTest, TheSetUpDataNamesTheWallLayoutForAnHour)
{
    engine::Dictionary* setup = Battle::BuffEffectWall::createSetupData();
    EXPECT_EQ(DataConverter::toString(setup->objectForKey("Filepath"), ""), "ccbi/effects/buff/wall.ccbi");
    EXPECT_EQ(DataConverter::toString(setup->objectForKey("Name"), ""), "ccb_on_stage");
    EXPECT_FLOAT_EQ(DataConverter::toFloat(setup->objectForKey("Duration"), 0.0f), 3600.0f);
}

TEST_F(BuffEffectWallTest, AWallAppearsReactsOnceAtATimeAndIsGoneAfterItsFinish)
{
    buildBattle();
    engine::RefPtr<Battle::BuffEffectWall> wall = wallFor(11);
    ASSERT_NE(wall->getCCBLayer(), nullptr);
    EXPECT_FLOAT_EQ(wall->getCCBLayer()->getScaleX(), -1.0f);
    base()->play(wall.get());
    wall->appear();
    EXPECT_EQ(wall->getPlayingTimeLineName(), "ignition");

    _driver.stepSeconds(0.6);
    wall->react();
    EXPECT_EQ(wall->getPlayingTimeLineName(), "hit");
    _driver.stepSeconds(0.2);
    // A second hit during the flash does not start it again, so it ends on its first schedule.
    wall->react();
    _driver.stepSeconds(0.15);
    EXPECT_EQ(wall->getPlayingTimeLineName(), "");
    EXPECT_EQ(wall->getParent(), base());
    wall->dismiss();
    EXPECT_EQ(wall->getPlayingTimeLineName(), "disapper");
    _driver.stepSeconds(0.5);
    EXPECT_EQ(wall->getPlayingTimeLineName(), "finish");
    EXPECT_EQ(framesUntil([&] { return wall->getParent() == nullptr; }), 6);
}

TEST_F(BuffEffectWallTest, TimelinesTheLayoutLacksAreIgnored)
{
    buildBattle();
    engine::Dictionary* setup = Battle::BuffEffectWall::createSetupData();
    setup->setObject(engine::String::create("ccbi/effects/stage/Fx_stage_flash.ccbi"), "Filepath");
    engine::RefPtr<Battle::BuffEffectWall> wall = Battle::BuffEffectWall::create();
    wall->setup(setup);
    base()->play(wall.get());
    wall->appear();
    wall->react();
    EXPECT_EQ(wall->getPlayingTimeLineName(), "");
    wall->dismiss();
    _driver.stepSeconds(1.0);
    EXPECT_EQ(wall->getParent(), base());
}

} // namespace
