/*
 * Drives the gather hint through its start and end animations and watches the sequence names in
 * its animation manager. A hint counts as ended until it is started, and an end request plays only
 * once after each start.
 */
#include "Garden/Edit/GardenEditGatherLayer.h"

#include "Classes/Garden/Edit/GardenEditDialogFixture.h"

class GardenEditGatherLayerTest : public GardenEditDialogFixture {};

TEST_F(GardenEditGatherLayerTest, EndRunsOncePerStartHoweverManyGatheringTapsFollow)
{
    GardenEditGatherLayer* hint = GardenEditGatherLayer::createFromCcbi();
    ASSERT_NE(hint, nullptr);
    shownScene()->addChild(hint);
    engine::AnimationManager* manager = engine::AnimationManager::getFromNode(hint);
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(hint->isEnded());

    // Before any start there is nothing to end.
    hint->runEndAnimation();
    EXPECT_EQ(manager->getRunningSequenceName(), "");

    for (int round = 0; round < 2; ++round) {
        hint->runStartAnimation();
        EXPECT_FALSE(hint->isEnded());
        EXPECT_EQ(manager->getRunningSequenceName(), "start");
        _driver.stepFrames(30);
        hint->runEndAnimation();
        EXPECT_TRUE(hint->isEnded());
        EXPECT_EQ(manager->getRunningSequenceName(), "end");
        _driver.stepFrames(30);
        EXPECT_EQ(manager->getLastCompletedSequenceName(), "end");
        for (int tap = 0; tap < 3; ++tap) {
            hint->runEndAnimation();
            // The end sequence has finished by now, so a repeated request that played it again
            // would show its name here.
            EXPECT_EQ(manager->getRunningSequenceName(), "") << round << " " << tap;
            _driver.stepFrames(10);
        }
    }
}
