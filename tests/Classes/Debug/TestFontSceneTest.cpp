/*
 * Feeds a list of font names to the headless platform, opens the font scene and checks the strip
 * of rows it builds inside a scroll view. The names have to be offered before the scene opens,
 * because the rows are made on the way to its running state. One further test puts a single row
 * into a scene by hand and needs no font list.
 */
#include "Classes/Debug/DebugSceneTestFixture.h"

#include "Core/Scene/SceneManager.h"
#include "Debug/TestFontLayer.h"
#include "Debug/TestFontNameItem.h"
#include "Debug/TestFontScene.h"

#include "engine/base/Array.h"
#include "engine/java/HeadlessPlatformSupportJava.h"
#include "engine/java/JavaBridge.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TestFontSceneTest : public DebugSceneTestFixture {
protected:
    // Replaces the names the platform reports. The cast is to a reference, so any other platform
    // support throws std::bad_cast instead of leaving the names unset.
    static void offerFonts(std::vector<std::string> names)
    {
        auto& platform =
            dynamic_cast<engine::HeadlessPlatformSupportJava&>(engine::JavaBridge::getInstance().platformSupport());
        platform.setFontNames(std::move(names));
    }

    // Scene 36 after the frames that take it through its two states.
    TestFontScene* openScene()
    {
        auto* scene = dynamic_cast<TestFontScene*>(SceneManager::sharedManager()->replace(scene_def::SCENE_TEST_FONT));
        // ASSERT macros return without a value and cannot be used here. The failure is recorded
        // and null goes back to the caller, which asserts on it.
        EXPECT_NE(scene, nullptr);
        if (scene == nullptr) {
            return nullptr;
        }
        // Gives the scene at most 60 frames to reach the running state. A timeout is recorded as a
        // failure, but the scene is still returned.
        EXPECT_TRUE(
            _driver.stepUntil([&] { return scene->getRunningLayerId() == TestFontScene::kStateListRunning; }, 60));
        _driver.stepFrames(1);
        return scene;
    }

    // The rows in child order, with children of other types left out. A missing list or container
    // gives an empty result, so a caller that needs rows has to check the size.
    static std::vector<TestFontNameItem*> rows(TestFontLayer* list)
    {
        std::vector<TestFontNameItem*> found;
        engine::LayerColor* container = list != nullptr ? list->getContainer() : nullptr;
        if (container == nullptr) {
            return found;
        }
        for (engine::Node* child : container->getChildren()) {
            if (auto* row = dynamic_cast<TestFontNameItem*>(child)) {
                found.push_back(row);
            }
        }
        return found;
    }
};

TEST_F(TestFontSceneTest, APlatformWithoutFontsShowsOnlyAnEmptyGreenStripOneRowHigh)
{
    offerFonts({});
    TestFontScene* scene = openScene();
    ASSERT_NE(scene, nullptr);
    auto* list = dynamic_cast<TestFontLayer*>(scene->getRunningLayer());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isRunning());
    // The empty layer of the start stays under the list.
    EXPECT_EQ(scene->getContentsLayerStack()->count(), 2u);

    engine::LayerColor* container = list->getContainer();
    ASSERT_NE(container, nullptr);
    // The strip is one row higher than the fonts need: (0 + 1) x 120 = 120.
    EXPECT_EQ(container->getContentSize(), engine::Size(630.0f, 120.0f));
    EXPECT_EQ(container->getColor(), engine::Color3B(0, 255, 0));
    EXPECT_EQ(container->getOpacity(), 200);
    EXPECT_TRUE(rows(list).empty());
    engine::ScrollView* view = list->getScrollView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewSize(), engine::Size(640.0f, 960.0f));
    EXPECT_EQ(view->getContentOffset(), engine::Vec2(0.0f, 0.0f));
}

TEST_F(TestFontSceneTest, EachFontIsARowFromTheTopWithItsNameAndTheSampleInThatFont)
{
    const std::vector<std::string> names = {"Roboto", "Noto Serif", "DroidSansMono"};
    offerFonts(names);
    TestFontScene* scene = openScene();
    ASSERT_NE(scene, nullptr);
    auto* list = dynamic_cast<TestFontLayer*>(scene->getRunningLayer());
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->getContainer(), nullptr);
    // Three fonts give (3 + 1) x 120 = 480, so the lowest 120 units stay free below the last row.
    EXPECT_EQ(list->getContainer()->getContentSize(), engine::Size(630.0f, 480.0f));

    const std::vector<TestFontNameItem*> found = rows(list);
    // The sizes have to match before the loop, which pairs found[i] with names[i] and so also
    // checks that the offered order is kept.
    ASSERT_EQ(found.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        TestFontNameItem* row = found[i];
        EXPECT_EQ(row->getFontName(), names[i]);
        EXPECT_EQ(row->getContentSize(), engine::Size(630.0f, 120.0f));
        // Its top edge at the row's line, counted down from the container's top.
        const engine::Rect box = row->getBoundingBox();
        EXPECT_FLOAT_EQ(box.origin.x, 0.0f);
        // The y axis points up, so the top edges lie at 480, 360 and 240.
        EXPECT_FLOAT_EQ(box.origin.y + box.size.height, 480.0f - 120.0f * static_cast<float>(i));

        std::vector<engine::Label*> labels;
        for (engine::Node* child : row->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) {
                labels.push_back(label);
            }
        }
        // The name label comes first and the sample second; the checks below rely on that child
        // order.
        ASSERT_EQ(labels.size(), 2u);
        EXPECT_EQ(labels[0]->getString(), names[i]);
        EXPECT_EQ(labels[0]->getPosition(), engine::Vec2(0.0f, 50.0f));
        EXPECT_EQ(labels[0]->getAnchorPoint(), engine::Vec2(0.0f, 0.5f));
        EXPECT_EQ(labels[1]->getString(), "Test font name item");
        EXPECT_EQ(labels[1]->getPosition(), engine::Vec2(320.0f, 0.0f));
        for (engine::Label* label : labels) {
            EXPECT_EQ(label->getSystemFontName(), names[i]);
            EXPECT_FLOAT_EQ(label->getSystemFontSize(), 44.0f);
        }
    }
}

TEST_F(TestFontSceneTest, ARowThatEntersAgainKeepsItsTwoLabels)
{
    TestFontNameItem* row = TestFontNameItem::createWithSize(engine::Rect(0.0f, 120.0f, 630.0f, 120.0f));
    ASSERT_NE(row, nullptr);
    row->setFontName("Roboto");
    // Removing the row drops the parent's hold on it. Without this reference it could be destroyed
    // before it is added again.
    engine::RefPtr<TestFontNameItem> kept(row);
    _scene->addChild(row);
    row->removeFromParent();
    _scene->addChild(row);
    // Two, not four: entering a second time must not add another pair of labels.
    EXPECT_EQ(row->getChildrenCount(), 2u);
}

} // namespace
