#include "engine/scene/ClippingNode.h"

#include "KindsFixture.h"
#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

namespace {

using engine::ClippingNode;
using engine::ClippingRectangleNode;
using engine::Color4F;
using engine::DrawNode;
using engine::Node;
using engine::Rect;
using engine::RefPtr;
using engine::Sprite;
using engine::Vec2;

class ClippingNodeTest : public kinds::KindsTest {};

TEST_F(ClippingNodeTest, StencilFlagsStartShowingWhereTheStencilDraws)
{
    ClippingNode* clip = ClippingNode::create();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getStencil(), nullptr);
    EXPECT_FALSE(clip->isInverted());
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 1.0f);
    EXPECT_FALSE(clip->hasContent());

    clip->setInverted(true);
    clip->setAlphaThreshold(0.01f);
    clip->addChild(Node::create());
    EXPECT_TRUE(clip->isInverted());
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.01f);
    EXPECT_TRUE(clip->hasContent());
    EXPECT_EQ(clip->getDumpExtra(), " stencil=none inverted=1 alphaThreshold=0.01");
}

TEST_F(ClippingNodeTest, TheStencilIsKeptAndEntersAndLeavesWithTheNode)
{
    engine::Scene* scene = runScene();
    RefPtr<Sprite> stencil(Sprite::create("tiny.png"));
    ASSERT_TRUE(stencil);
    ClippingNode* clip = ClippingNode::create(stencil.get());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getStencil(), stencil.get());
    EXPECT_EQ(stencil->getParent(), nullptr);
    EXPECT_FALSE(stencil->isRunning());

    scene->addChild(clip);
    EXPECT_TRUE(stencil->isRunning());
    // The stencil is never drawn, only the clipping node and its content are.
    EXPECT_EQ(clip->getDumpExtra(), " stencil=Sprite inverted=0 alphaThreshold=1");

    RefPtr<DrawNode> shape(DrawNode::create());
    clip->setStencil(shape.get());
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_TRUE(shape->isRunning());

    clip->removeFromParent();
    EXPECT_FALSE(shape->isRunning());
}

TEST_F(ClippingNodeTest, RectangleClippingIsOnWithItsRegion)
{
    ClippingRectangleNode* clip = ClippingRectangleNode::create(Rect(10, 10, 300, 200));
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->isClippingEnabled());
    EXPECT_EQ(clip->getClippingRegion(), Rect(10, 10, 300, 200));
    EXPECT_EQ(clip->getDumpExtra(), " clip=(10,10,300,200)");

    clip->setClippingEnabled(false);
    EXPECT_FALSE(clip->isClippingEnabled());
    EXPECT_EQ(clip->getDumpExtra(), " clip=off");

    ClippingRectangleNode* plain = ClippingRectangleNode::create();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getClippingRegion(), Rect::ZERO);
}

TEST_F(ClippingNodeTest, ADrawNodeRecordsItsShapesInOrder)
{
    DrawNode* draw = DrawNode::create();
    ASSERT_NE(draw, nullptr);
    const Color4F red(1, 0, 0, 1);
    draw->drawDot(Vec2(1, 2), 3, red);
    draw->drawSegment(Vec2(0, 0), Vec2(10, 0), 0.5f, red);
    draw->drawSolidRect(Vec2(0, 0), Vec2(40, 20), Color4F(0, 0, 0, 1));
    const Vec2 triangle[3] = {Vec2(0, 0), Vec2(5, 0), Vec2(0, 5)};
    draw->drawPolygon(triangle, 3, red, 1, Color4F(0, 0, 1, 1));

    const std::size_t before = logCount();
    draw->drawPolygon(triangle, 2, red, 1, red);
    draw->drawPolygon(nullptr, 3, red, 1, red);
    EXPECT_EQ(logCount(), before + 2);

    const auto& commands = draw->getCommands();
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].kind, DrawNode::Command::Kind::Dot);
    EXPECT_FLOAT_EQ(commands[0].radius, 3);
    EXPECT_EQ(commands[1].kind, DrawNode::Command::Kind::Segment);
    EXPECT_EQ(commands[1].points.size(), 2u);
    EXPECT_EQ(commands[2].kind, DrawNode::Command::Kind::Polygon);
    ASSERT_EQ(commands[2].points.size(), 4u);
    EXPECT_EQ(commands[2].points[2], Vec2(40, 20));
    EXPECT_FLOAT_EQ(commands[2].radius, 0);
    EXPECT_EQ(commands[3].borderColor, Color4F(0, 0, 1, 1));
    EXPECT_EQ(draw->getDumpExtra(), " shapes=4");

    draw->clear();
    EXPECT_TRUE(draw->getCommands().empty());
}

} // namespace
