/*
 * Checks a single-character view first on its own, with a fixed place and size and no animation
 * names, and then bound to a battle character. Once bound it must idle mirrored and accept another
 * animation, scale, speed and skeleton. Results are read back from the skeleton node of the view's
 * current motion, so that node is fetched again after a skeleton change.
 */
#include "Classes/Battle/Action/MotionFamilyFixture.h"

#include "Debug/BattleExt/TestBattleCharacterLayer.h"

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Creator = BattleCharacterMotionCreator;

// The motion test's character view on the motion fixtures' skeletons (every animation name of the
// motion table; "damage.json" lacks "jump").
class TestBattleCharacterLayerTest : public testsupport::MotionFamilyFixture {
protected:
    // The battle is built before character(1) is asked for, and the view is on the stage before it
    // is set up. A failed create comes back as null, so callers assert on the result first.
    TestBattleCharacterLayer* boundView()
    {
        buildBattle(1, 1);
        auto* layer = TestBattleCharacterLayer::create();
        if (layer != nullptr) {
            _stage->addChild(layer);
            layer->setupForTest(character(1));
        }
        return layer;
    }

    static engine::SkeletonAnimation* skeletonOf(TestBattleCharacterLayer* layer)
    {
        return layer->getMotion() != nullptr ? layer->getMotion()->getSkeletonNode() : nullptr;
    }

    // Counts what the loaded skeleton really holds, independently of the view's own name list; 0
    // without skeleton data.
    static std::size_t animationCount(engine::SkeletonAnimation* skeleton)
    {
        return skeleton->getSkeletonData() ? skeleton->getSkeletonData()->getAnimations().size() : 0;
    }
};

TEST_F(TestBattleCharacterLayerTest, StandsAtItsOwnPlaceAndSize)
{
    auto* layer = TestBattleCharacterLayer::create();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getPosition(), engine::Vec2(320.0f, 700.0f));
    EXPECT_EQ(layer->getContentSize(), engine::Size(120.0f, 120.0f));
    EXPECT_TRUE(layer->getAnimationNames().empty());
}

TEST_F(TestBattleCharacterLayerTest, ABoundViewIdlesMirroredAndKnowsItsSkeletonsAnimations)
{
    TestBattleCharacterLayer* layer = boundView();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_TRUE(layer->isEnable());
    EXPECT_EQ(layer->getCharacter(), character(1));
    EXPECT_EQ(layer->getTargetCharacterNumber(), 1u);
    ASSERT_NE(layer->getMotion(), nullptr);
    EXPECT_EQ(layer->getMotion()->getID(), Creator::kIdling);
    engine::SkeletonAnimation* skeleton = skeletonOf(layer);
    ASSERT_NE(skeleton, nullptr);
    EXPECT_FLOAT_EQ(skeleton->getScaleX(), -1.0f);
    const std::vector<std::string> names = layer->getAnimationNames();
    ASSERT_EQ(names.size(), animationCount(skeleton));
    EXPECT_EQ(names.front(), "play") << "in the file's order";
    EXPECT_NE(std::find(names.begin(), names.end(), "win-loop"), names.end());
}

TEST_F(TestBattleCharacterLayerTest, PlaysAnyAnimationSkeletonScaleAndSpeed)
{
    TestBattleCharacterLayer* layer = boundView();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(skeletonOf(layer), nullptr);

    layer->changeAnimation("win", true);
    engine::SkeletonAnimation* skeleton = skeletonOf(layer);
    ASSERT_NE(skeleton->getCurrent(0), nullptr);
    EXPECT_EQ(skeleton->getCurrent(0)->getAnimationName(), "win");
    layer->updateScaleOfSkeletonNode(2.0f);
    EXPECT_FLOAT_EQ(skeleton->getScaleY(), 2.0f);
    layer->updateTimeScaleOfSkeletonNode(0.5f);
    EXPECT_FLOAT_EQ(skeleton->getTimeScale(), 0.5f);

    // The pointer is kept because a motion rebuilt with equal settings would also be a change.
    BattleCharacterMotion* before = layer->getMotion();
    layer->changeSkeleton("");
    EXPECT_EQ(layer->getMotion(), before) << "an empty file name changes nothing";

    layer->changeSkeleton("damage.json");
    ASSERT_NE(layer->getMotion(), nullptr);
    EXPECT_EQ(layer->getMotion()->getID(), Creator::kPlay);
    EXPECT_FALSE(layer->getMotion()->getLoop());
    ASSERT_NE(skeletonOf(layer), nullptr);
    // The name list is one longer than the new skeleton's animations, so it still describes the
    // skeleton the view was bound with and keeps "jump" after the switch.
    EXPECT_EQ(animationCount(skeletonOf(layer)), layer->getAnimationNames().size() - 1) << "the file without \"jump\"";
}

} // namespace
