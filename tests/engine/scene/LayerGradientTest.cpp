#include "engine/scene/LayerGradient.h"

#include "KindsFixture.h"
#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"

#include <gtest/gtest.h>

namespace {

using engine::BlendFunc;
using engine::Color3B;
using engine::Color4B;
using engine::Director;
using engine::LayerColor;
using engine::LayerGradient;
using engine::Size;
using engine::Vec2;

class LayerGradientTest : public kinds::KindsTest {};

TEST_F(LayerGradientTest, TheGradientKeepsBothColoursTheirOpacitiesAndTheVector)
{
    LayerGradient* gradient = LayerGradient::create(Color4B(76, 76, 76, 255), Color4B(10, 20, 30, 128), Vec2(1, 1));
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->getStartColor(), Color3B(76, 76, 76));
    EXPECT_EQ(gradient->getEndColor(), Color3B(10, 20, 30));
    EXPECT_EQ(gradient->getStartOpacity(), 255);
    EXPECT_EQ(gradient->getEndOpacity(), 128);
    EXPECT_EQ(gradient->getVector(), Vec2(1, 1));
    EXPECT_TRUE(gradient->isCompressedInterpolation());
    // The start colour is the node's own, and the node itself stays opaque.
    EXPECT_EQ(gradient->getColor(), Color3B(76, 76, 76));
    EXPECT_EQ(gradient->getOpacity(), 255);
    EXPECT_EQ(gradient->getDumpExtra(), " end=(10,20,30) startOpacity=255 endOpacity=128 vector=(1,1)");

    gradient->setStartColor(Color3B(1, 2, 3));
    gradient->setEndOpacity(7);
    gradient->setVector(Vec2(0, 3));
    EXPECT_EQ(gradient->getColor(), Color3B(1, 2, 3));
    EXPECT_EQ(gradient->getEndOpacity(), 7);
    EXPECT_EQ(gradient->getVector(), Vec2(0, 3));
}

TEST_F(LayerGradientTest, PlainGradientRunsDownFromOpaqueBlack)
{
    LayerGradient* gradient = LayerGradient::create();
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->getStartColor(), Color3B(0, 0, 0));
    EXPECT_EQ(gradient->getEndColor(), Color3B(0, 0, 0));
    EXPECT_EQ(gradient->getEndOpacity(), 255);
    EXPECT_EQ(gradient->getVector(), Vec2(0, -1));
    EXPECT_EQ(gradient->getContentSize(), Director::getInstance()->getVisibleSize());
}

TEST_F(LayerGradientTest, AColourLayerFillsTheScreenOrTheGivenSize)
{
    LayerColor* screen = LayerColor::create(Color4B(255, 0, 0, 200));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getColor(), Color3B(255, 0, 0));
    EXPECT_EQ(screen->getOpacity(), 200);
    EXPECT_EQ(screen->getContentSize(), Director::getInstance()->getVisibleSize());
    EXPECT_EQ(screen->getBlendFunc(), BlendFunc::ALPHA_NON_PREMULTIPLIED);

    LayerColor* bar = LayerColor::create(Color4B(0, 0, 255, 200), 120, 16);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getContentSize(), Size(120, 16));
    bar->changeWidth(60);
    EXPECT_EQ(bar->getContentSize(), Size(60, 16));
    bar->changeWidthAndHeight(10, 4);
    EXPECT_EQ(bar->getContentSize(), Size(10, 4));

    LayerColor* clear = LayerColor::create();
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->getOpacity(), 0);
}

} // namespace
