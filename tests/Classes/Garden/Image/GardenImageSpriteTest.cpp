/*
 * Checks how a garden picture gets its anchor and its sizes. Each test creates sprites on the
 * shared widget stage, loads a picture through setup and reads the results back. Scaling follows
 * setup, because the touch and collision areas are the picture's size multiplied by the scale.
 */
#include "Garden/Image/GardenImageSprite.h"

#include "Classes/QOX/PackWidgetStage.h"

#include <gtest/gtest.h>

namespace {

using GardenImageSpriteTest = PackWidgetStage;

TEST_F(GardenImageSpriteTest, SetUpStandsThePictureOnItsPositionAndSizesFollowTheScale)
{
    GardenImageSprite* still = GardenImageSprite::create();
    ASSERT_NE(still, nullptr);
    still->setup("images/garden/effect/cloud.png");
    EXPECT_EQ(still->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
    EXPECT_EQ(still->getContentSize(), engine::Size(120, 40));
    EXPECT_EQ(still->getTouchAreaSize(), engine::Size(120, 40));

    still->updateScale(1.5f);
    EXPECT_EQ(still->getTouchAreaSize(), engine::Size(180, 60));
    EXPECT_EQ(still->getCollisionAreaSize(), engine::Size(180, 60));
    // Only the amount of the scale counts for the area: a width of 120 at -1.5 gives 180, not
    // -180.
    still->setScaleX(-1.5f);
    EXPECT_EQ(still->getTouchAreaSize(), engine::Size(180, 60)) << "mirrored, still positive";

    // Still objects neither turn nor play.
    still->updateDirectionX(1.0f);
    still->playMotion(5, true, 1.0f, 1.0f);
    EXPECT_EQ(still->getScaleX(), -1.5f);
}

TEST_F(GardenImageSpriteTest, AnEmptyPathKeepsThePictureAndAnchor)
{
    GardenImageSprite* still = GardenImageSprite::create();
    ASSERT_NE(still, nullptr);
    still->setup("images/garden/effect/leaf.png");
    // Differs from the (0.5, 0) that setup gives with a picture, so a reset by the empty path
    // would show.
    still->setAnchorPoint(engine::Vec2(0.2f, 0.3f));
    still->setup("");
    EXPECT_EQ(still->getContentSize(), engine::Size(16, 16));
    EXPECT_EQ(still->getAnchorPoint(), engine::Vec2(0.2f, 0.3f));

    GardenImageSprite* fresh = GardenImageSprite::create();
    ASSERT_NE(fresh, nullptr);
    const engine::Vec2 anchor = fresh->getAnchorPoint();
    // With no picture loaded before, the size stays zero and the anchor stays as create left it.
    fresh->setup("");
    EXPECT_EQ(fresh->getContentSize(), engine::Size());
    EXPECT_EQ(fresh->getAnchorPoint(), anchor);
}

} // namespace
