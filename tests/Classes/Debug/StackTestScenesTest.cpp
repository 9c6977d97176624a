// The scene and layer stack tests driven by their own buttons: the levels the scenes show after
// pushes, replaces and pops, and the numbered layers of the layer test.
#include "Classes/Debug/DebugSceneTestFixture.h"

#include "Core/Scene/SceneDef.h"
#include "Core/Scene/SceneManager.h"
#include "Debug/TestLayerLayer.h"
#include "Debug/TestLayerScene.h"
#include "Debug/TestScene.h"
#include "Debug/TestSceneLayer.h"
#include "support/NodeSearch.h"

#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the bookkeeping of two stacks, the director's scenes and a scene's content layers, by
// pressing the test scenes' own buttons. The scene helpers wait out a transition after opening and
// after each press, then read the level text together with the stack depth; the layer helpers
// press a footer button, step two frames and list the stacked layers by number and width. Both
// kinds of state are compared as whole values, so a wrong number and a wrong depth or size show up
// in the same check.
class StackTestScenesTest : public DebugSceneTestFixture {
public:
    // Longer than a transition.
    static constexpr double kSettle = 0.7;

    static engine::Director* director() { return engine::Director::getInstance(); }

    // Waits longer than the transition, so that the shown scene is the new one. The result is null
    // if it is of another type.
    TestScene* openSceneTest()
    {
        SceneManager::sharedManager()->replace(scene_def::SCENE_TEST);
        _driver.stepSeconds(kSettle);
        return shownTestScene();
    }
    static TestScene* shownTestScene() { return dynamic_cast<TestScene*>(shownScene()); }
    // Accepts a null scene, layer or label and answers with "(no label)", so shown can be compared
    // even when another scene has come up.
    static std::string levelText(TestScene* scene)
    {
        TestSceneLayer* layer = scene != nullptr ? scene->getTestLayer() : nullptr;
        auto* label = layer != nullptr
                          ? dynamic_cast<engine::Label*>(layer->getChildByTag(TestSceneLayer::kLevelLabelTag))
                          : nullptr;
        return label != nullptr ? label->getString() : "(no label)";
    }
    // A tap on the shown scene's button of the tag, then time for its transition.
    void press(int tag)
    {
        TestScene* scene = shownTestScene();
        ASSERT_NE(scene, nullptr);
        auto* item = dynamic_cast<engine::MenuItemLabel*>(testsupport::findTagged(scene->getTestLayer(), tag));
        ASSERT_NE(item, nullptr) << "no button " << tag;
        ASSERT_TRUE(_touches.tap(item)) << "button " << tag;
        _driver.stepSeconds(kSettle);
    }
    // Pairs the text with the real depth of the director's stack, so a label that counts correctly
    // over a wrong stack still fails.
    struct Shown {
        std::string level;
        std::size_t depth;
        bool operator==(const Shown&) const = default;
    };
    static Shown shown() { return {levelText(shownTestScene()), director()->getSceneStackSize()}; }

    TestLayerScene* openLayerTest()
    {
        SceneManager::sharedManager()->replace(scene_def::SCENE_TEST_LAYER);
        _driver.stepSeconds(kSettle);
        return dynamic_cast<TestLayerScene*>(shownScene());
    }
    // The numbers and sizes of the stacked test layers, bottom first.
    struct Layer {
        int number;
        float width;
        bool operator==(const Layer&) const = default;
    };
    // Layers of other types are passed over, and a null stack gives an empty list. A stray layer
    // therefore shows only in getLayerCount, which the test reads separately.
    static std::vector<Layer> stacked(TestLayerScene* scene)
    {
        std::vector<Layer> layers;
        engine::Array* stack = scene->getContentsLayerStack();
        for (std::size_t i = 0; stack != nullptr && i < stack->count(); ++i) {
            if (auto* layer = dynamic_cast<TestLayerLayer*>(stack->getObjectAtIndex(i))) {
                layers.push_back({layer->getNumber(), layer->getContentSize().width});
            }
        }
        return layers;
    }
    // Footer buttons are told apart by their title, which must match exactly. Two frames follow
    // the tap, with no wait for a transition.
    void pressFooter(TestLayerScene* scene, const std::string& title)
    {
        auto* button = dynamic_cast<engine::ControlButton*>(testsupport::findNode(scene, [&](engine::Node* node) {
            auto* control = dynamic_cast<engine::ControlButton*>(node);
            return control != nullptr && control->getTitleForState(engine::Control::State::NORMAL) == title;
        }));
        ASSERT_NE(button, nullptr) << "no button " << title;
        ASSERT_TRUE(_touches.tap(button)) << title;
        _driver.stepFrames(2);
    }
};

TEST_F(StackTestScenesTest, ASceneOpenedByItsIdShowsNoLevelUntilOneIsSet)
{
    TestScene* scene = openSceneTest();
    ASSERT_NE(scene, nullptr);
    // -1 stands for a level that was never set, and the label then leaves out the " - n" part.
    EXPECT_EQ(scene->getTestLayer()->stackLevel(), -1);
    EXPECT_EQ(levelText(scene), "Stack Level");
    scene->setStackLevel(2);
    EXPECT_EQ(levelText(scene), "Stack Level - 2");
}

TEST_F(StackTestScenesTest, PushesRaiseTheLevelReplacesKeepItPopsGoBack)
{
    TestScene* root = openSceneTest();
    ASSERT_NE(root, nullptr);
    // Opened by its id the scene has no level, so it gets 1 here to match its depth; the pushes
    // below count up from it.
    root->setStackLevel(1);
    struct Step {
        int tag;
        Shown after;
    };
    // Each row holds the button and the state expected after it, and starts from the state of the
    // row before, so rows cannot be reordered on their own. For example, three pushes lead from
    // level 1 to 4 at depth 4, the replace changes neither, and the pop to level 3 takes off one
    // scene.
    const Step steps[] = {
        {TestSceneLayer::kPushTag, {"Stack Level - 2", 2}},
        {TestSceneLayer::kPushTag, {"Stack Level - 3", 3}},
        {TestSceneLayer::kPushTag, {"Stack Level - 4", 4}},
        {TestSceneLayer::kReplaceTag, {"Stack Level - 4", 4}},
        {TestSceneLayer::kPopToLevel3Tag, {"Stack Level - 3", 3}},
        // Already at the third level.
        {TestSceneLayer::kPopToLevel3Tag, {"Stack Level - 3", 3}},
        {TestSceneLayer::kPopTag, {"Stack Level - 2", 2}},
        {TestSceneLayer::kPushTag, {"Stack Level - 3", 3}},
        {TestSceneLayer::kPopToRootTag, {"Stack Level - 1", 1}},
        // At the bottom nothing is left to pop.
        {TestSceneLayer::kPopToRootTag, {"Stack Level - 1", 1}},
        {TestSceneLayer::kPopTag, {"Stack Level - 1", 1}},
        {TestSceneLayer::kPopToLevel3Tag, {"Stack Level - 1", 1}},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        press(steps[i].tag);
        EXPECT_EQ(shown(), steps[i].after) << "step " << i;
    }
    // Compares the object and not only its level: the first scene stayed at the bottom through all
    // the steps and was not made anew.
    EXPECT_EQ(shownTestScene(), root);
}

TEST_F(StackTestScenesTest, BackShowsTheTestMenu)
{
    ASSERT_NE(openSceneTest(), nullptr);
    // press already waits out a transition; waitForPage then covers the time until the menu page
    // is there.
    press(TestSceneLayer::kBackTag);
    EXPECT_NE(waitForPage(15), nullptr);
}

TEST_F(StackTestScenesTest, LayersArePushedSmallerReplacedAlikeAndPoppedToTheFirst)
{
    TestLayerScene* scene = openLayerTest();
    ASSERT_NE(scene, nullptr);
    // The widths are compared with ==, so the expected ones are built by multiplying step by step.
    // With a factor of 0.9 and a full width of 1000 they would be 900, 810 and 729.
    const float full = KWScene::getBackgroundLayerRect().size.width;
    const float one = full * TestLayerScene::kShrink;
    const float two = one * TestLayerScene::kShrink;
    EXPECT_EQ(stacked(scene), (std::vector<Layer>{{1, one}}));

    // The base scene never pops its only layer: a replace then stacks a twin.
    pressFooter(scene, "replace");
    EXPECT_EQ(stacked(scene), (std::vector<Layer>{{1, one}, {1, one}}));
    pressFooter(scene, "pop");
    EXPECT_EQ(stacked(scene), (std::vector<Layer>{{1, one}}));
    // With a single layer left the pop does nothing: the list and the count both stay at one.
    pressFooter(scene, "pop");
    EXPECT_EQ(stacked(scene), (std::vector<Layer>{{1, one}}));
    EXPECT_EQ(scene->getLayerCount(), 1);

    // Each push takes the next number and shrinks the width of the layer below it once more, which
    // gives layers 2 and 3.
    pressFooter(scene, "push");
    pressFooter(scene, "push");
    EXPECT_EQ(stacked(scene), (std::vector<Layer>{{1, one}, {2, two}, {3, two * TestLayerScene::kShrink}}));
    // With more than one layer the top can go, so the replacement takes its number and its width
    // and the list looks unchanged. With one layer, further up, the same button made the list
    // longer.
    pressFooter(scene, "replace");
    EXPECT_EQ(stacked(scene), (std::vector<Layer>{{1, one}, {2, two}, {3, two * TestLayerScene::kShrink}}));
    pressFooter(scene, "pop");
    EXPECT_EQ(stacked(scene), (std::vector<Layer>{{1, one}, {2, two}}));
    EXPECT_EQ(scene->getLayerCount(), 2);
}

TEST_F(StackTestScenesTest, ATestLayerIsCentredAndShowsItsNumber)
{
    TestLayerLayer* layer = TestLayerLayer::create();
    ASSERT_NE(layer, nullptr);
    // The layer is set up without a scene, so the checks depend on nothing but the number, the
    // size and the director's visible area.
    layer->setup(4, engine::Size(300.0f, 200.0f));
    EXPECT_EQ(layer->getTag(), 4);
    const engine::Size visible = director()->getVisibleSize();
    // The position is the layer's lower left corner, so centring halves the space left over. In a
    // visible width of 640 that would be (640 - 300) / 2 = 170.
    EXPECT_FLOAT_EQ(layer->getPositionX(), (visible.width - 300.0f) / 2.0f);
    EXPECT_FLOAT_EQ(layer->getPositionY(), (visible.height - 200.0f) / 2.0f);
    auto* label = dynamic_cast<engine::Label*>(
        testsupport::findNode(layer, [](engine::Node* node) { return dynamic_cast<engine::Label*>(node) != nullptr; }));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "4");
    // The label sits in the layer's own coordinates: half of 300, wherever the layer itself stands
    // on the screen.
    EXPECT_FLOAT_EQ(label->getPositionX(), 150.0f);
    auto* colour = dynamic_cast<engine::LayerColor*>(testsupport::findNode(
        layer, [](engine::Node* node) { return dynamic_cast<engine::LayerColor*>(node) != nullptr; }));
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->getContentSize().width, 300.0f);
}

TEST_F(StackTestScenesTest, TheLayerTestsBackShowsTheTestMenu)
{
    TestLayerScene* scene = openLayerTest();
    ASSERT_NE(scene, nullptr);
    // pressFooter steps just two frames, so the wait for the menu page is left to waitForPage.
    pressFooter(scene, "Back");
    EXPECT_NE(waitForPage(15), nullptr);
}

} // namespace
