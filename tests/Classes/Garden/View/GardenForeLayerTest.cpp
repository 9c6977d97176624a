/*
 * Checks how a GardenForeLayer brings its effect children in line with a list of paths: which
 * nodes stay, which go, in what order they stand and whether kept ones run on undisturbed. Lists
 * go in through updateEffects or through setup with a whole garden, and the outcome is read from
 * the names of the layer's children. Stepping the driver moves the timelines, so a restarted
 * effect betrays itself by its picture's position.
 */
#include "Garden/View/GardenForeLayer.h"

#include "Classes/Garden/View/GardenEffectStage.h"

#include "Core/Preview/QOXCCBPreviewContents.h"
#include "Garden/View/GardenSerifEffect.h"

#include "engine/base/Ref.h"
#include "engine/layout/AnimationManager.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using namespace gardeneffecttest;

class GardenForeLayerTest : public PackWidgetStage {
protected:
    void SetUp() override
    {
        PackWidgetStage::SetUp();
        fore = GardenForeLayer::create();
        scene->addChild(fore);
    }
    void TearDown() override
    {
        scene->removeAllChildren();
        engine::AutoreleasePool::getInstance().clear();
        PackWidgetStage::TearDown();
    }
    // Gives null when no child has that path as its name or when the child is of another class.
    QOXCCBPreviewContents* effect(const std::string& name) const
    {
        return dynamic_cast<QOXCCBPreviewContents*>(fore->getChildByName(effectPath(name)));
    }
    // The moving picture of an effect, where its looping timeline has brought it.
    static float pictureX(QOXCCBPreviewContents* effect) { return effect->getChildren().at(0)->getPositionX(); }

    GardenForeLayer* fore = nullptr;
};

TEST_F(GardenForeLayerTest, ANewListKeepsRunningEffectsDropsUnlistedOnesAndOrdersChildrenByTheList)
{
    fore->updateEffects(pathList({"a", "b"}));
    EXPECT_EQ(childNames(fore), pathsOf({"a", "b"}));
    // Held by a reference of its own, because the next update drops this node from the layer and
    // its parent is still read afterwards.
    engine::RefPtr<QOXCCBPreviewContents> a(effect("a"));
    QOXCCBPreviewContents* b = effect("b");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->getPosition(), engine::Vec2(320, 60)) << "placed at half its own size";
    // The cloud crosses 640 points in 8 s: after one second it is 80 points along.
    driver.stepSeconds(1.0);
    EXPECT_NEAR(pictureX(b), 80.0f, 1.5f);

    // One effect leaves, one stays and one is new, with the new one listed first, so appending new
    // nodes at the end would give the wrong order.
    fore->updateEffects(pathList({"c", "b"}));
    EXPECT_EQ(childNames(fore), pathsOf({"c", "b"}));
    EXPECT_EQ(effect("b"), b) << "the same node";
    EXPECT_EQ(a->getParent(), nullptr) << "a is dropped";
    QOXCCBPreviewContents* c = effect("c");
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c->getCCBAnimationManager()->getDelegate(), nullptr);
    EXPECT_EQ(b->getCCBAnimationManager()->getDelegate(), b) << "the kept effect still hears its timelines";
    driver.stepSeconds(0.5);
    // 1.5 seconds in all at 80 points a second make 120; a timeline started again by the update
    // would stand near 40 after this half second.
    EXPECT_NEAR(pictureX(b), 120.0f, 1.5f) << "b ran on rather than starting again";
    EXPECT_EQ(b->getCCBAnimationManager()->getRunningSequenceName(), "loop");
}

TEST_F(GardenForeLayerTest, EmptyEntriesAndHostileOrMissingPathsAreSkippedWithALogLine)
{
    testsupport::LogCapture log;
    // Usable entries stand between and after refused ones, so a refusal must not end the walk
    // through the list.
    fore->updateEffects(pathList({"", "../x.ccbi", "/etc/passwd", "b", "ccbi/garden/effect/Missing.ccbi", "a"}));
    EXPECT_EQ(childNames(fore), pathsOf({"b", "a"}));
    EXPECT_TRUE(log.contains("../x.ccbi"));
    EXPECT_TRUE(log.contains("/etc/passwd"));
    EXPECT_TRUE(log.contains("ccbi/garden/effect/Missing.ccbi"));
}

TEST_F(GardenForeLayerTest, ANullListChangesNothingAndOtherChildrenStay)
{
    engine::Node* other = engine::Node::create();
    other->setName("balloon");
    fore->addChild(other);
    fore->updateEffects(pathList({"a"}));
    fore->updateEffects(nullptr);
    // The null list left "a" in place, while the empty list below removes it: null means no
    // change, empty means no effects. The balloon survives both, as its name comes from no list.
    EXPECT_EQ(childNames(fore), (std::vector<std::string>{"balloon", effectPath("a")}));
    fore->updateEffects(pathList({}));
    EXPECT_EQ(childNames(fore), (std::vector<std::string>{"balloon"}));
}

TEST_F(GardenForeLayerTest, SetUpShowsTheViewsForeEffects)
{
    // Both lists are filled with different effects, so reading the wrong one would show "a" in
    // place of "c".
    fore->setup(gardenWithView({{"effect_fore", pathList({"c"})}, {"effect_bg", pathList({"a"})}}));
    EXPECT_EQ(childNames(fore), pathsOf({"c"}));
    fore->setup(nullptr);
    fore->setup(gardenWithView({}));
    EXPECT_EQ(childNames(fore), pathsOf({"c"})) << "without a list nothing changes";
}

TEST_F(GardenForeLayerTest, NoBalloonWithoutAnObjectOrText)
{
    fore->showSerif(nullptr, "Hello");
    EXPECT_TRUE(fore->getChildren().empty());
}

} // namespace
