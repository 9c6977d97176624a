/*
 * Checks the speech balloon shown beside a garden unit: where it opens, how it is sized, how it
 * plays and what an empty text does. Each case builds a balloon from a unit position and a text,
 * puts it on the stage's scene and reads its container, balloon and label. The container holds the
 * other two and is the part that play scales, so it carries the timing checks.
 */
#include "Garden/View/GardenSerifEffect.h"

#include "Classes/QOX/PackWidgetStage.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class GardenSerifEffectTest : public PackWidgetStage {
protected:
    void TearDown() override
    {
        // The scene's children and the autoreleased objects are let go before the base class takes
        // the stage down, so they are destroyed while the stage still exists.
        scene->removeAllChildren();
        engine::AutoreleasePool::getInstance().clear();
        PackWidgetStage::TearDown();
    }
    // A balloon for a unit standing at (x, 200), on the scene.
    GardenSerifEffect* balloonAt(float x, const std::string& text = "Hello")
    {
        engine::Node* unit = engine::Node::create();
        unit->setPosition(engine::Vec2(x, 200));
        GardenSerifEffect* serif = GardenSerifEffect::create();
        // The unit serves for its position and is not added to the scene itself. The balloon is
        // set up first and added afterwards.
        serif->setupAt(unit, text);
        scene->addChild(serif);
        return serif;
    }
};

// The effect stands 25 points from the unit toward the middle and 50 above it: x = 100 gives 125,
// x = 500 gives 475, and y = 200 gives 250. On the right side the balloon picture is mirrored and
// the container is anchored at its right edge.
struct SideCase {
    const char* name;
    float x;
    float effectX;
    float balloonScaleX;
    engine::Vec2 containerAnchor;
};

class GardenSerifEffectSideTest : public GardenSerifEffectTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(GardenSerifEffectSideTest, TheBalloonOpensTowardTheMiddle)
{
    const SideCase& c = GetParam();
    GardenSerifEffect* serif = balloonAt(c.x);
    EXPECT_EQ(serif->getPosition(), engine::Vec2(c.effectX, 250));
    ASSERT_NE(serif->getBalloon(), nullptr);
    EXPECT_EQ(serif->getBalloon()->getScaleX(), c.balloonScaleX);
    EXPECT_EQ(serif->getContainer()->getAnchorPoint(), c.containerAnchor);
}

INSTANTIATE_TEST_SUITE_P(GardenSerifEffect, GardenSerifEffectSideTest,
                         ::testing::Values(SideCase{"LeftUnit", 100, 125, 1.0f, {0, 0}},
                                           SideCase{"MiddleCountsAsLeft", 320, 345, 1.0f, {0, 0}},
                                           SideCase{"RightUnit", 500, 475, -1.0f, {1, 0}}),
                         [](const ::testing::TestParamInfo<SideCase>& info) { return std::string(info.param.name); });

TEST_F(GardenSerifEffectTest, TheBalloonIsSizedByItsLabel)
{
    GardenSerifEffect* shortOne = balloonAt(100, "Hi");
    GardenSerifEffect* longOne = balloonAt(100, "Hello there, gardener");
    for (GardenSerifEffect* serif : {shortOne, longOne}) {
        engine::Label* label = serif->getLabel();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getSystemFontName(), "Helvetica-Bold");
        const float width = label->getBoundingBox().size.width;
        EXPECT_GT(width, 0.0f);
        // The balloon is 40 points wider than its text at a fixed height of 40, so a label 60
        // points wide gives 100 by 40 with its centre at x = 50.
        const engine::Size size(width + 40, 40);
        EXPECT_EQ(serif->getContainer()->getContentSize(), size);
        EXPECT_EQ(serif->getBalloon()->getPreferredSize(), size);
        EXPECT_EQ(serif->getBalloon()->getPosition(), engine::Vec2(size.width / 2, 20));
        EXPECT_EQ(label->getPosition(), engine::Vec2(size.width / 2, 26));
        EXPECT_EQ(serif->getBalloon()->getCapInsets(), engine::Rect(16, 20, 8, 1));
        ASSERT_EQ(serif->getContainer()->getChildren().size(), 2u);
        EXPECT_EQ(serif->getContainer()->getChildren()[0], serif->getBalloon()) << "the label draws over the balloon";
    }
    EXPECT_GT(longOne->getContainer()->getContentSize().width, shortOne->getContainer()->getContentSize().width);
}

TEST_F(GardenSerifEffectTest, PlayPopsUpHoldsShrinksAndRemovesTheBalloonInTwoSeconds)
{
    // Held by the test: both leave the scene, and would otherwise be freed, before they are checked.
    engine::RefPtr<GardenSerifEffect> serif = balloonAt(100);
    engine::RefPtr<engine::Layer> container = serif->getContainer();
    serif->play();
    EXPECT_EQ(container->getScale(), 0.0f);
    // Counts at 60 frames a second: 3 frames are 0.05 s, half of the rise. The sums run 6 frames
    // for 0.1 s, 114 for 1.9 s, 117 for 1.95 s at half size again, and 120 for 2 s.
    driver.stepFrames(3);
    EXPECT_NEAR(container->getScale(), 0.5f, 1e-3f);
    driver.stepFrames(3);
    EXPECT_NEAR(container->getScale(), 1.0f, 1e-3f) << "up in 0.1 s";
    driver.stepFrames(108);
    EXPECT_NEAR(container->getScale(), 1.0f, 1e-3f) << "held until 1.9 s";
    driver.stepFrames(3);
    EXPECT_NEAR(container->getScale(), 0.5f, 1e-3f);
    EXPECT_EQ(serif->getParent(), scene);
    driver.stepFrames(3);
    EXPECT_EQ(container->getParent(), nullptr) << "gone after 2 s";
    EXPECT_EQ(serif->getParent(), nullptr) << "and the effect with it";
}

TEST_F(GardenSerifEffectTest, AnEmptyTextShowsNothing)
{
    GardenSerifEffect* serif = balloonAt(500, "");
    EXPECT_TRUE(serif->getChildren().empty());
    EXPECT_EQ(serif->getContainer(), nullptr);
    EXPECT_EQ(serif->getPosition(), engine::Vec2(0, 0)) << "not moved beside the unit";
    // With no container there is nothing to animate, so play must do nothing, and the effect stays
    // in the scene.
    serif->play();
    driver.stepFrames(3);
    EXPECT_EQ(serif->getParent(), scene);
}

} // namespace
