/*
 * Builds one layout file that names six loadable classes and checks both the nodes that come out
 * and the rules for the loaders that go in. SetUp makes one loader per class name, and read()
 * hands that map to CCBCustomLayer for a single build. The first test puts the result in the
 * running scene, finds each child by its tag and then presses the menu item through real touches.
 * The second test never shows the layer: it looks at the loader library before and after a read,
 * then builds with one name left out at a time.
 */
#include "Core/Layout/CCBCustomLayer.h"
#include "Core/Layout/CCBCustomLayerLoader.h"
#include "Core/Widget/CCBLabelTTFShadow.h"
#include "Core/Widget/CCBLabelTTFShadowLoader.h"
#include "Core/Widget/CCBLabelTTFSharpShadow.h"
#include "Core/Widget/CCBLabelTTFSharpShadowLoader.h"
#include "Core/Widget/CCBLabelTTFStroke.h"
#include "Core/Widget/CCBLabelTTFStrokeLoader.h"
#include "Core/Widget/KWLabel.h"
#include "Core/Widget/KWLabelRollNumber.h"
#include "Core/Widget/KWLabelRollNumberLoader.h"
#include "Core/Widget/MenuItemAnimationImage.h"
#include "Core/Widget/MenuItemAnimationImageLoader.h"
#include "LabelWidgetFixture.h"
#include "engine/base/Geometry.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using engine::RefPtr;
using engine::Vec2;

namespace {

// The layout file names every loadable class of the labels and menu items; the page that reads it
// registers each loader under its class name for the read, as the game's pages do.
class LabelWidgetLoadersTest : public LabelWidgetFixture {
protected:
    void SetUp() override
    {
        LabelWidgetFixture::SetUp();
        loaders = {{"CCBCustomLayer", CCBCustomLayerLoader::create()},
                   {"CCBLabelTTFShadow", CCBLabelTTFShadowLoader::create()},
                   {"CCBLabelTTFStroke", CCBLabelTTFStrokeLoader::create()},
                   {"CCBLabelTTFSharpShadow", CCBLabelTTFSharpShadowLoader::create()},
                   {"KWLabelRollNumber", KWLabelRollNumberLoader::create()},
                   {"MenuItemAnimationImage", MenuItemAnimationImageLoader::create()}};
        // Autoreleased: held here past the frames a test runs.
        for (const auto& [name, loader] : loaders) {
            held.emplace_back(loader);
        }
    }

    // Gives nullptr when the layout names a class that the given map lacks, so a caller must test
    // the result before using it.
    CCBCustomLayer* read(const std::map<std::string, engine::NodeLoader*>& withLoaders)
    {
        return CCBCustomLayer::createFromCcbi(testData("widget/label_widgets.ccbi"), withLoaders, nullptr,
                                              engine::Size::ZERO);
    }

    // The map holds plain pointers and keeps nothing alive by itself. A copy of it shares the same
    // loaders, which last as long as the references in `held`.
    std::map<std::string, engine::NodeLoader*> loaders;
    std::vector<RefPtr<engine::NodeLoader>> held;
};

TEST_F(LabelWidgetLoadersTest, EveryClassIsBuiltByItsNameAndDecoratesOnEntry)
{
    CCBCustomLayer* layer = read(loaders);
    ASSERT_NE(layer, nullptr);
    // Must come before the checks: the menu item takes its original scale when it enters a running
    // scene and reads zero until then.
    scene->addChild(layer);

    auto* shadow = layer->getChildByTag<CCBLabelTTFShadow>(1);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->getString(), "Soft");
    EXPECT_TRUE(shadow->isShadowEnabled());

    auto* stroke = layer->getChildByTag<CCBLabelTTFStroke>(2);
    ASSERT_NE(stroke, nullptr);
    EXPECT_EQ(stroke->getOutlineSize(), 2);

    auto* sharp = layer->getChildByTag<CCBLabelTTFSharpShadow>(3);
    ASSERT_NE(sharp, nullptr);
    ASSERT_NE(sharp->getShadowLabel(), nullptr);
    EXPECT_EQ(sharp->getShadowLabel()->getString(), "Hard");
    EXPECT_EQ(sharp->getShadowLabel()->getPosition(), Vec2(52.0f, 8.0f));
    EXPECT_EQ(sharp->getShadowLabel()->getOpacity(), 128);

    auto* roll = layer->getChildByTag<KWLabelRollNumber>(4);
    ASSERT_NE(roll, nullptr);
    ASSERT_NE(roll->getViewLabel(), nullptr);
    // The digits are drawn by a separate view label, which starts at "0" while the widget's own
    // string is still empty. The two are checked apart for that reason.
    EXPECT_EQ(roll->getViewLabel()->getString(), "0");
    EXPECT_FLOAT_EQ(roll->getViewLabel()->getBMFontSize(), 30.0f);
    EXPECT_EQ(roll->getString(), "");

    engine::Node* menu = layer->getChildByTag(5);
    ASSERT_NE(menu, nullptr);
    auto* item = menu->getChildByTag<MenuItemAnimationImage>(6);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), engine::Size(200.0f, 64.0f));
    EXPECT_EQ(item->getOriginalScale(), Vec2(0.8f, 0.8f));
    EXPECT_EQ(item->getStringProperty("SEPath", ""), "sounds/se/tap.mp3");
    EXPECT_EQ(item->getStringProperty("Timeline", ""), "press");
    EXPECT_EQ(item->getIntProperty("Repeat", 0), 2);

    // The item swells through the real dispatcher once on the stage.
    fingers.began(Vec2(480.0f, 320.0f));
    driver.stepSeconds(0.1);
    // A press swells the item by a tenth of the scale it entered with, not to a fixed size: 0.8 x
    // 1.1 = 0.88. The release brings it back to 0.8.
    EXPECT_FLOAT_EQ(item->getScaleX(), 0.88f);
    fingers.ended(Vec2(480.0f, 320.0f));
    driver.stepSeconds(0.1);
    EXPECT_FLOAT_EQ(item->getScaleX(), 0.8f);
}

TEST_F(LabelWidgetLoadersTest, TheNamesAreKnownOnlyWhileTheirReadRegistersThem)
{
    for (const auto& [name, loader] : loaders) {
        EXPECT_FALSE(engine::NodeLoaderLibrary::getInstance()->isRegistered(name)) << name;
    }
    // This layer is never added to a scene, so the test holds its own reference to it.
    RefPtr<CCBCustomLayer> layer(read(loaders));
    ASSERT_TRUE(layer);
    EXPECT_FALSE(engine::NodeLoaderLibrary::getInstance()->isRegistered("CCBLabelTTFSharpShadow"));

    // Each name is needed: without one of them the file does not build.
    for (const auto& [name, loader] : loaders) {
        // Each round starts from a fresh copy, so exactly one name is missing at a time. The check
        // does not end the test, so a failure for one name still lets the others be tried.
        std::map<std::string, engine::NodeLoader*> missingOne = loaders;
        missingOne.erase(name);
        EXPECT_EQ(read(missingOne), nullptr) << name;
    }
}

} // namespace
