/*
 * Checks which sky and ground pictures a GardenBGLayer shows and where it puts its background
 * effects. The fixture adds a layer loaded from its layout to the scene, and the tests then feed
 * it garden dictionaries or call the updaters for a single picture. The picture on show is
 * recognised by its sprite's content size, so the sample pictures have to keep sizes that differ
 * from one another.
 */
#include "Garden/View/GardenBGLayer.h"

#include "Classes/Garden/View/GardenEffectStage.h"

#include "engine/scene/Sprite.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using namespace gardeneffecttest;

// The sample pictures by their sizes: the layout shows sky_01 (640 x 420) and ground_01 (640 x 620).
const engine::Size kLayoutSky(640, 420);
const engine::Size kLayoutGround(640, 620);
// These differ from the layout's pair in height alone, 400 against 420 and 600 against 620, which
// is enough to tell a swapped picture from a kept one.
const engine::Size kOtherSky(640, 400);
const engine::Size kOtherGround(640, 600);

class GardenBGLayerTest : public PackWidgetStage {
protected:
    void SetUp() override
    {
        PackWidgetStage::SetUp();
        background = GardenBGLayer::createFromCcbi();
        // The fatal assert leaves SetUp here, so a layer that failed to load is not added to the
        // scene.
        ASSERT_NE(background, nullptr);
        scene->addChild(background);
    }
    void TearDown() override
    {
        scene->removeAllChildren();
        engine::AutoreleasePool::getInstance().clear();
        PackWidgetStage::TearDown();
    }
    engine::Size sky() const { return background->getSky()->getContentSize(); }
    engine::Size ground() const { return background->getGround()->getContentSize(); }

    GardenBGLayer* background = nullptr;
};

TEST_F(GardenBGLayerTest, TheLayoutBindsSkyAndGround)
{
    ASSERT_NE(background->getSky(), nullptr);
    ASSERT_NE(background->getGround(), nullptr);
    EXPECT_EQ(sky(), kLayoutSky);
    EXPECT_EQ(ground(), kLayoutGround);
    EXPECT_EQ(background->getSky()->getParent(), background);
}

TEST_F(GardenBGLayerTest, UpdateBGShowsTheViewsPicturesAndBackgroundEffects)
{
    background->updateBG(gardenWithView({{"sky", engine::String::create("images/garden/bg/sky_02.png")},
                                         {"ground", engine::String::create("images/garden/bg/ground_02.png")},
                                         {"effect_bg", pathList({"a", "c"})},
                                         {"effect_fore", pathList({"b"})}}));
    EXPECT_EQ(sky(), kOtherSky);
    EXPECT_EQ(ground(), kOtherGround);
    const std::vector<std::string> names = childNames(background);
    ASSERT_EQ(names.size(), 4u);
    // The layout's two pictures take indexes 0 and 1, so the effects start at 2. "b" is listed
    // under "effect_fore" and must not turn up among them.
    EXPECT_EQ(std::vector<std::string>(names.begin() + 2, names.end()), pathsOf({"a", "c"}))
        << "the effects come after the layout's pictures";
}

TEST_F(GardenBGLayerTest, AMissingOrNonePictureKeepsTheLayouts)
{
    background->updateBG(gardenWithView({{"ground", engine::String::create("none")}}));
    EXPECT_EQ(sky(), kLayoutSky) << "no \"sky\"";
    EXPECT_EQ(ground(), kLayoutGround) << "\"none\"";

    testsupport::LogCapture log;
    background->updateSky("images/garden/bg/no_such_sky.png");
    // The same picture loads in the test above under its path without the leading "..", so here
    // the path itself must be refused; a ground height of 600 would show that it was followed.
    background->updateGround("../images/garden/bg/ground_02.png");
    EXPECT_EQ(sky(), kLayoutSky);
    EXPECT_EQ(ground(), kLayoutGround);
    EXPECT_TRUE(log.contains("no_such_sky.png"));
    EXPECT_TRUE(log.contains("../images/garden/bg/ground_02.png"));

    background->updateBG(nullptr);
    background->updateBG(gardenWithView({}));
    EXPECT_EQ(sky(), kLayoutSky);
}

} // namespace
