/*
 * Checks a layer that keeps touches inside its area from the nodes below and reports each finished
 * one to its observer. Touches are injected into a running scene where a catcher lies under the
 * layer, so a touch ends up either in the observer's tap count or in belowBegan; a cancelled one
 * shows up in neither. The cases vary place, enabling and presence in the scene, and the last one
 * checks the background child.
 */
#include "Core/Touch/KWSwallowTouchLayerOfTesselBuilder.h"

#include "Core/Touch/KWSwallowTouchLayerOfTesselBuilderObserver.h"
#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "support/FrameDriver.h"
#include "support/TouchCatcher.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

using engine::Director;
using engine::Size;
using engine::Vec2;

namespace {

class CountingObserver : public KWSwallowTouchLayerOfTesselBuilderObserver {
public:
    void tappedSwallowTouchLayer(KWSwallowTouchLayerOfTesselBuilder* layer) override
    {
        ++taps;
        last = layer;
    }
    int taps = 0;
    // Tells which layer reported, which matters when two layers share this observer.
    KWSwallowTouchLayerOfTesselBuilder* last = nullptr;
};

// A swallow layer over (50, 50)-(250, 150) above a node that claims every touch.
class KWSwallowTouchLayerOfTesselBuilderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Director::resetForTests();
        scene = engine::Scene::create();
        Director::getInstance()->runWithScene(scene);

        // Placed at z order 0, under the layer at 1, so its count rises only when the layer let a
        // touch go by.
        testsupport::addTouchCatcher(scene, 0, &belowBegan);

        layer = KWSwallowTouchLayerOfTesselBuilder::create();
        layer->setContentSize(Size(200.0f, 100.0f));
        layer->setPosition(Vec2(50.0f, 50.0f));
        layer->setObserver(&observer);
        scene->addChild(layer, 1);
        driver.stepFrames(1);
    }
    void TearDown() override { Director::resetForTests(); }

    testsupport::FrameDriver driver;
    testsupport::TouchInjector fingers{driver};
    engine::Scene* scene = nullptr;
    KWSwallowTouchLayerOfTesselBuilder* layer = nullptr;
    CountingObserver observer;
    int belowBegan = 0;
};

TEST_F(KWSwallowTouchLayerOfTesselBuilderTest, TouchesInsideAreSwallowedAndReportedWhateverTheFingerDid)
{
    fingers.tap(Vec2(100.0f, 100.0f));
    // Starts inside, ends far outside and takes two seconds. It still counts, because only the
    // starting point decides, not distance or time.
    fingers.drag(Vec2(60.0f, 60.0f), Vec2(600.0f, 500.0f), 2.0);
    EXPECT_EQ(observer.taps, 2);
    EXPECT_EQ(observer.last, layer);
    EXPECT_EQ(belowBegan, 0);
}

TEST_F(KWSwallowTouchLayerOfTesselBuilderTest, TouchesOutsidePassThrough)
{
    // One unit past the right edge, which lies at x 250.
    fingers.tap(Vec2(251.0f, 100.0f));
    EXPECT_EQ(observer.taps, 0);
    EXPECT_EQ(belowBegan, 1);
}

TEST_F(KWSwallowTouchLayerOfTesselBuilderTest, ACancelledTouchIsNotReported)
{
    fingers.began(Vec2(100.0f, 100.0f));
    fingers.cancelled(Vec2(100.0f, 100.0f));
    EXPECT_EQ(observer.taps, 0);
    // The layer had claimed the touch when it began, so the catcher misses it even though nothing
    // was reported.
    EXPECT_EQ(belowBegan, 0);
}

TEST_F(KWSwallowTouchLayerOfTesselBuilderTest, DisabledTouchesPassThroughUntilEnabledAgain)
{
    layer->setTouchEnabled(false);
    fingers.tap(Vec2(100.0f, 100.0f));
    EXPECT_EQ(belowBegan, 1);
    layer->setTouchEnabled(true);
    fingers.tap(Vec2(100.0f, 100.0f));
    // Still 1 from the tap made while disabled; the second tap was kept by the layer again.
    EXPECT_EQ(belowBegan, 1);
    EXPECT_EQ(observer.taps, 1);
}

TEST_F(KWSwallowTouchLayerOfTesselBuilderTest, SetTouchEnabledBeforeTheFirstEnterDoesNothing)
{
    auto* fresh = KWSwallowTouchLayerOfTesselBuilder::create();
    fresh->setContentSize(Size(100.0f, 100.0f));
    // Called before the layer has entered a scene, so it has no effect and entering turns touches
    // on as usual.
    fresh->setTouchEnabled(false);
    fresh->setObserver(&observer);
    scene->addChild(fresh, 2);
    // The new layer covers (0, 0)-(100, 100), while the fixture's layer starts at (50, 50). This
    // point lies only in the new one, so the report must come from it.
    fingers.tap(Vec2(10.0f, 10.0f));
    EXPECT_EQ(observer.taps, 1);
    EXPECT_EQ(observer.last, fresh);
}

TEST_F(KWSwallowTouchLayerOfTesselBuilderTest, LeavingTheStageStopsTakingTouches)
{
    // The fixture holds no reference of its own, so the layer pointer is not used after this.
    layer->removeFromParent();
    fingers.tap(Vec2(100.0f, 100.0f));
    EXPECT_EQ(belowBegan, 1);
    EXPECT_EQ(observer.taps, 0);
}

TEST_F(KWSwallowTouchLayerOfTesselBuilderTest, BackgroundColourIsAddedOnceThenRecoloured)
{
    layer->setBackgroundColor(engine::Color4B(10, 20, 30, 40));
    layer->setBackgroundColor(engine::Color4B(50, 60, 70, 80));
    // The second colour must reuse the first child. Its red, green and blue go to the child's
    // colour and its alpha of 80 to the opacity.
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    auto* background = layer->getChildByTag<engine::LayerColor>(KWSwallowTouchLayerOfTesselBuilder::kBackgroundTag);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getColor(), engine::Color3B(50, 60, 70));
    EXPECT_EQ(background->getOpacity(), 80);
}

} // namespace
