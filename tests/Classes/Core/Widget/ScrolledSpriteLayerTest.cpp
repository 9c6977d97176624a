#include "Core/Widget/ScrolledSpriteLayer.h"

#include "MovingWidgetStage.h"
#include "engine/scene/BlendFunc.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Size;
using engine::Vec2;

namespace {

constexpr const char* kWide = "widget/strip_300x20.png";

std::vector<float> rowPositions(const ScrolledSpriteLayer* layer)
{
    std::vector<float> xs;
    for (engine::Ref* object : *layer->getSprites()) {
        xs.push_back(static_cast<engine::Sprite*>(object)->getPositionX());
    }
    return xs;
}

class ScrolledSpriteLayerTest : public MovingWidgetStage {
protected:
    ScrolledSpriteLayer* makeLayer(float speed) { return scrolledOnStage<ScrolledSpriteLayer>(kWide, speed); }
};

} // namespace

TEST_F(ScrolledSpriteLayerTest, SetupMakesABatchNodeWithOneSpriteOfThePicture)
{
    ScrolledSpriteLayer* layer = ScrolledSpriteLayer::create();
    scene->addChild(layer);
    layer->setSpriteBlendFunc(engine::BlendFunc::ADDITIVE);
    ASSERT_TRUE(layer->setup(kWide, 5.0f));

    // The speed is kept negated: a positive speed moves the row to the left.
    EXPECT_EQ(layer->getScrollSpeed(), -5.0f);
    EXPECT_EQ(layer->getContentSize(), Size(300.0f, 20.0f));
    engine::SpriteBatchNode* batch = layer->getSpriteBatchNode();
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getParent(), layer);
    EXPECT_EQ(batch->getPosition(), Vec2::ZERO);
    EXPECT_EQ(batch->getTexture(), layer->getTexture());
    EXPECT_EQ(batch->getCapacity(), 29);
    ASSERT_EQ(layer->getSprites()->count(), 1u);
    auto* first = static_cast<engine::Sprite*>(layer->getSprites()->getObjectAtIndex(0));
    EXPECT_EQ(first->getParent(), batch);
    EXPECT_EQ(first->getPosition(), Vec2::ZERO);
    EXPECT_EQ(first->getBlendFunc(), engine::BlendFunc::ADDITIVE);
    EXPECT_FALSE(layer->isScrolling());

    // A second setup replaces the batch node and its row.
    ASSERT_TRUE(layer->setup(kWide, 5.0f));
    EXPECT_EQ(batch->getParent(), nullptr);
    EXPECT_EQ(batch->getChildrenCount(), 0u);
    EXPECT_EQ(layer->getChildrenCount(), 1u);
    EXPECT_EQ(layer->getSprites()->count(), 1u);
}

TEST_F(ScrolledSpriteLayerTest, ALayerWithoutPictureScrollsNothing)
{
    ScrolledSpriteLayer* layer = ScrolledSpriteLayer::create();
    scene->addChild(layer);
    EXPECT_FALSE(layer->setup("widget/none.png", 5.0f));
    EXPECT_EQ(layer->getSpriteBatchNode(), nullptr);
    EXPECT_EQ(layer->createBatchSprite(), nullptr);
    layer->startScroll();
    driver.stepFrames(3);
    EXPECT_TRUE(layer->isScrolling());
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

struct RowCase {
    const char* name;
    float speed;
    int frames;
    // The sprites' x, oldest first.
    std::vector<float> row;
};

class ScrolledSpriteLayerRowTest : public ScrolledSpriteLayerTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(ScrolledSpriteLayerRowTest, TheRowIsPrunedAndRefilledAsItMoves)
{
    const RowCase& c = GetParam();
    ScrolledSpriteLayer* layer = makeLayer(c.speed);
    layer->startScroll();
    driver.stepFrames(c.frames);

    const std::vector<float> row = rowPositions(layer);
    ASSERT_EQ(row.size(), c.row.size());
    for (std::size_t i = 0; i < row.size(); ++i) {
        EXPECT_NEAR(row[i], c.row[i], 1e-3f) << "sprite " << i;
    }
    // The batch node holds exactly the row.
    EXPECT_EQ(layer->getSpriteBatchNode()->getChildrenCount(), row.size());
}

// Speed 20 moves the row 10 a frame. A sprite leaves the row on the step after its rectangle has
// stopped touching the layer's (x + 300 < 0, or x > 300 when it moves right), and the new one
// joins the far end of the row on that step.
INSTANTIATE_TEST_SUITE_P(Frames, ScrolledSpriteLayerRowTest,
                         ::testing::Values(RowCase{"LeftFirstStepAddsTheSecondSprite", 20.0f, 1, {-10.0f, 290.0f}},
                                           RowCase{"LeftFirstSpriteStillTouching", 20.0f, 31, {-310.0f, -10.0f}},
                                           RowCase{"LeftFirstSpriteGoneANewOneOnTheRight", 20.0f, 32, {-20.0f, 280.0f}},
                                           RowCase{"LeftSecondRound", 20.0f, 61, {-310.0f, -10.0f}},
                                           RowCase{"LeftSecondSpriteGone", 20.0f, 62, {-20.0f, 280.0f}},
                                           RowCase{"RightFirstStepAddsASpriteOnTheLeft", -20.0f, 1, {10.0f, -290.0f}},
                                           RowCase{"RightFirstSpriteStillTouching", -20.0f, 31, {310.0f, 10.0f}},
                                           RowCase{
                                               "RightFirstSpriteGoneANewOneOnTheLeft", -20.0f, 32, {20.0f, -280.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrolledSpriteLayerTest, AScrollWithADurationStopsTheRow)
{
    ScrolledSpriteLayer* layer = makeLayer(20.0f);
    layer->startScroll(0.5f);
    driver.stepFrames(40);
    EXPECT_FALSE(layer->isScrolling());
    // 29 steps moved the row; the 30th reached half a second.
    const std::vector<float> row = rowPositions(layer);
    ASSERT_EQ(row.size(), 2u);
    EXPECT_NEAR(row[0], -290.0f, 1e-3f);
}
