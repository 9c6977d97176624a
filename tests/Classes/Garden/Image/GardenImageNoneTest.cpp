/*
 * Checks that a frame's touch and collision areas ignore its scale: created as 120 x 30, both stay
 * 120 x 30 at scale 2 and do not become 240 x 60.
 */
#include "Garden/Image/GardenImageNone.h"

#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

namespace {

TEST(GardenImageNoneTest, BothAreasAreTheFrameSizeWhateverTheScale)
{
    GardenImageNone* frame = GardenImageNone::create(engine::Size(120, 30));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getContentSize(), engine::Size(120, 30));
    frame->updateScale(2.0f);
    EXPECT_EQ(frame->getScaleX(), 2.0f);
    EXPECT_EQ(frame->getTouchAreaSize(), engine::Size(120, 30));
    EXPECT_EQ(frame->getCollisionAreaSize(), engine::Size(120, 30));
    EXPECT_EQ(frame->getDirectionLeft(), -1.0f);
    // Comes last, because clearing the pool may free the frame.
    engine::AutoreleasePool::getInstance().clear();
}

} // namespace
