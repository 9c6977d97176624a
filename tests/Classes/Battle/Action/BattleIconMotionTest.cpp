/*
 * Checks that "idling" is the one icon motion that can be made, and that it plays from the icon's
 * own data file whatever its settings say, apart from the delay. The motion is created, set up
 * with a view and then executed on a node under that view's skeleton layer; its skeleton appears
 * only once the delay is over.
 */
#include "Battle/Action/BattleIconMotionCreator.h"
#include "Battle/Action/IdlingIconMotion.h"
#include "MotionFamilyFixture.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

class BattleIconMotionTest : public testsupport::MotionFamilyFixture {};

TEST(BattleIconMotionCreatorTest, OnlyTheIdlingIsAnIconMotion)
{
    EXPECT_EQ(BattleIconMotionCreator::motionNames().size(), 1u);
    EXPECT_EQ(BattleIconMotionCreator::getMotionName(1), "idling");
    EXPECT_EQ(BattleIconMotionCreator::getMotionName(2), "");
    EXPECT_EQ(BattleIconMotionCreator::motionIDByName("idling"), 1);
    // An unknown name, here one in the wrong case, gives id 0, for which createByID makes nothing.
    EXPECT_EQ(BattleIconMotionCreator::motionIDByName("Idling"), 0);
    engine::RefPtr<BattleCharacterMotion> idling = BattleIconMotionCreator::createByName("idling");
    ASSERT_NE(idling.get(), nullptr);
    EXPECT_EQ(typeid(*idling), typeid(IdlingIconMotion));
    EXPECT_EQ(BattleIconMotionCreator::createByName("attack1"), nullptr);
    EXPECT_EQ(BattleIconMotionCreator::createByID(2), nullptr);
    EXPECT_EQ(BattleIconMotionCreator::createByID(0), nullptr);
}

TEST_F(BattleIconMotionTest, TheFaceReadsItsIconFileAfterItsDelayAndIgnoresTheRestOfItsSettings)
{
    buildBattle();
    engine::RefPtr<BattleCharacterMotion> motion = BattleIconMotionCreator::createByID(1);
    // Of these three settings only the delay is taken over: the action stays "idling" although
    // "win" is asked for.
    motion->setup(view(1), nullptr,
                  settings({{"Delay", number(0.3f)}, {"WaitFinish", text("false")}, {"ActionName", text("win")}}));
    EXPECT_EQ(motion->getDataFilePath(), "icon.json");
    EXPECT_EQ(motion->getActionName(), "idling");
    EXPECT_TRUE(motion->getLoop());
    EXPECT_TRUE(motion->getWaitFinish()) << "\"WaitFinish\" has no effect";
    EXPECT_FLOAT_EQ(motion->getDelay(), 0.3f);
    EXPECT_EQ(motion->getCharacterNumber(), 1u);
    // The settings are not kept, so nothing can be read back from them after the set-up.
    EXPECT_EQ(motion->getSetupData(), nullptr);
    EXPECT_EQ(motion->getActionNode(), nullptr);

    engine::Node* holder = engine::Node::create();
    view(1)->getSkeletonLayer()->addChild(holder);
    const engine::Vec2 before = view(1)->getPosition();
    motion->execute(holder);
    // At 60 frames a second 17 frames are 0.283 s, just short of the delay, and the 18th reaches
    // 0.3 s.
    _driver.stepFrames(17);
    EXPECT_EQ(motion->getSkeletonNode(), nullptr) << "still waiting after 0.28 s";
    _driver.stepFrames(1);
    ASSERT_NE(motion->getSkeletonNode(), nullptr) << "playing after 0.3 s";
    EXPECT_EQ(playing(motion.get()), "idling");
    // Finishing does not stop the loop: the motion reports it after 60 frames, one second, and
    // goes on playing.
    EXPECT_EQ(framesUntilFinished(motion.get()), 60) << "after the first pass of the loop";
    EXPECT_EQ(playing(motion.get()), "idling");
    EXPECT_FLOAT_EQ(view(1)->getPosition().x, before.x) << "moves nothing";
}

} // namespace
