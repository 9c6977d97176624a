/*
 * Plays the evolution scene frame by frame against a canned reply from the fixture's server and
 * checks what touches, the skip button and the back key do. The scene starts with the materials,
 * then attaches the result layer over them; once the result's start has played, the last state
 * goes from 0 to 1 and a touch leads to the web scene with the reply's result URL. Skipping jumps
 * straight to state 1. The access URLs are static, so they are set before entering and cleared
 * after each test.
 */
#include "Classes/EquipMenu/Make/Direction/DirectionSceneTestFixture.h"

#include "Maintenance/KeyEventHandleLayer.h"
#include "UnitMenu/Evolution/Direction/UnitEvolutionLayer.h"
#include "UnitMenu/Evolution/Direction/UnitEvolutionMaterialLayer.h"
#include "UnitMenu/Evolution/Direction/UnitEvolutionResultLayer.h"
#include "UnitMenu/Evolution/Direction/UnitEvolutionScene.h"
#include "Web/WebScene.h"

#include "engine/base/Array.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kPath = "evo/result/3";
// The count is 4 although five material ids are sent, so a test can tell which of the two decides
// how many are shown. The doubled backslashes reach the message as escape texts, not as line
// breaks.
constexpr const char* kEvolution = R"({"error_cd": 100000, "RESULT_URL": "/evo/index", "MATE_CNT": 4,
    "MATE_CARD_ID1": 10011, "MATE_CARD_ID2": 10012, "MATE_CARD_ID3": 10013, "MATE_CARD_ID4": 10014,
    "MATE_CARD_ID5": 20312, "BASE_CARD_ID": 30011, "EVO_CARD_ID": 30092, "AFTER_RARE": 5,
    "MESSAGE": "Evolved\\r\\ninto a knight"})";

class UnitEvolutionLayerTest : public DirectionSceneTestFixture {
protected:
    // Static members outlive the scene, so a path left here would be carried into the next test.
    void TearDown() override
    {
        UnitEvolutionScene::_accessUrl.clear();
        WebScene::_accessUrl.clear();
        DirectionSceneTestFixture::TearDown();
    }

    UnitEvolutionScene* enterWith(const std::string& reply)
    {
        UnitEvolutionScene::_accessUrl = kPath;
        _server.setRoute(kPath, reply);
        return enter<UnitEvolutionScene>(scene_def::SCENE_UNIT_EVOLUTION);
    }

    // Looks the layer up afresh on each call and gives null once another scene runs, so a wait
    // condition can call it without holding a pointer to a layer that is gone.
    static UnitEvolutionLayer* contents()
    {
        auto* scene = dynamic_cast<UnitEvolutionScene*>(director()->getRunningScene());
        engine::Array* stack = scene != nullptr ? scene->getContentsLayerStack() : nullptr;
        return stack != nullptr && stack->count() > 0
                   ? dynamic_cast<UnitEvolutionLayer*>(stack->getObjectAtIndex(0))
                   : nullptr;
    }

    static UnitEvolutionResultLayer* result() { return contents() != nullptr ? contents()->getResultLayer() : nullptr; }

    static std::string timeline()
    {
        engine::AnimationManager* manager = result() != nullptr ? result()->getAnimationManager() : nullptr;
        return manager != nullptr ? manager->getRunningSequenceName() : "(none)";
    }

    bool stillInTheScene() const
    {
        return shownScene() != nullptr && shownScene()->getSceneId() == scene_def::SCENE_UNIT_EVOLUTION;
    }

    // The web scene has to be on show already, otherwise the answer is false at once; callers
    // therefore step two frames after their touch. After that it waits up to 600 frames for the
    // request to arrive.
    bool leftFor(const std::string& path)
    {
        if (shownScene() == nullptr || shownScene()->getSceneId() != scene_def::SCENE_WEB) {
            return false;
        }
        return _driver.stepUntil([&] { return requestsTo(path) > 0; }, 600);
    }

    // A failing ASSERT leaves just this helper; the calling test goes on with its next line.
    void pressSkip()
    {
        ASSERT_NE(contents(), nullptr);
        ASSERT_NE(contents()->getSkipButton(), nullptr);
        _touches.tap(contents()->getSkipButton());
    }

    testsupport::TouchInjector _touches{_driver};
};

TEST_F(UnitEvolutionLayerTest, TheResultPlaysOverTheMaterialsAndTheFirstTouchAfterItsStartLeaves)
{
    ASSERT_NE(enterWith(kEvolution), nullptr);
    ASSERT_NE(contents(), nullptr);
    engine::Node* materials = contents()->getMaterialLayer();
    ASSERT_NE(materials, nullptr);
    // The result layer exists from the beginning but has no parent until its turn comes.
    EXPECT_EQ(result()->getParent(), nullptr);
    // Touches before the result's start has played do nothing.
    _touches.tap(engine::Vec2(320, 300));
    ASSERT_TRUE(_driver.stepUntil([] { return result() != nullptr && result()->getParent() != nullptr; }, 300));
    EXPECT_EQ(contents()->getMaterialLayer(), materials);
    EXPECT_EQ(materials->getParent(), contents());
    // The result is attached now, but its start still plays: the state is 0, so this tap is
    // dropped too.
    _touches.tap(engine::Vec2(320, 300));
    EXPECT_TRUE(stillInTheScene());
    EXPECT_EQ(contents()->getLastState(), 0);
    ASSERT_TRUE(_driver.stepUntil([] { return contents() != nullptr && contents()->getLastState() == 1; }, 300));
    _touches.tap(engine::Vec2(320, 300));
    _driver.stepFrames(2);
    EXPECT_TRUE(leftFor("evo/index"));
}

TEST_F(UnitEvolutionLayerTest, TheResultShowsTheUnitsTheRarityCaptionAndTheMessage)
{
    ASSERT_NE(enterWith(kEvolution), nullptr);
    ASSERT_TRUE(_driver.stepUntil([] { return result() != nullptr && result()->getParent() != nullptr; }, 300));
    ASSERT_NE(result()->getEvoTextTTF(), nullptr);
    EXPECT_EQ(result()->getEvoTextTTF()->getString(), "Evolved\ninto a knight");
    for (engine::Sprite* sprite : {result()->getUnitBaseSprite(), result()->getUnitEvolutionSprite(),
                                   result()->getUnitEffectSprite(), result()->getEvoTextSprite()}) {
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(sprite->getTexture(), nullptr);
        EXPECT_GT(sprite->getTexture()->getPixelsWide(), 1);
    }
    // Only the first four material sprites of the layout for four are bound and pictured.
    auto* materials = dynamic_cast<UnitEvolutionMaterialLayer*>(contents()->getMaterialLayer());
    ASSERT_NE(materials, nullptr);
    // Indices count from 0, so 4 means the fifth sprite: null despite the fifth id in the reply.
    EXPECT_EQ(materials->getMaterialSprite(4), nullptr);
    ASSERT_NE(materials->getMaterialSprite(3), nullptr);
    EXPECT_GT(materials->getMaterialSprite(3)->getTexture()->getPixelsWide(), 1);
    EXPECT_EQ(materials->getBgSprite(), nullptr);
}

TEST_F(UnitEvolutionLayerTest, TheRarityCaptionIsItsOwnFromThreeAndEmptyBelow)
{
    EXPECT_EQ(UnitEvolutionResultLayer::captionPictureOf(5), "phtml/img/swf/unitevolution/txt_evo5.png");
    EXPECT_EQ(UnitEvolutionResultLayer::captionPictureOf(3), "phtml/img/swf/unitevolution/txt_evo3.png");
    // 2 lies just under the limit, and a negative rarity takes the same empty picture.
    EXPECT_EQ(UnitEvolutionResultLayer::captionPictureOf(2), "images/common/empty.png");
    EXPECT_EQ(UnitEvolutionResultLayer::captionPictureOf(-1), "images/common/empty.png");
}

TEST_F(UnitEvolutionLayerTest, SkipDuringTheMaterialsLoopsTheResultAtOnceAndTheNextPressLeaves)
{
    ASSERT_NE(enterWith(kEvolution), nullptr);
    _driver.stepFrames(10);
    pressSkip();
    // State 1 comes at once, without the frames the result's start would take.
    EXPECT_EQ(contents()->getLastState(), 1);
    ASSERT_EQ(result()->getParent(), contents());
    EXPECT_EQ(timeline(), "loop");
    // The material layer is not removed.
    ASSERT_NE(contents()->getMaterialLayer(), nullptr);
    EXPECT_EQ(contents()->getMaterialLayer()->getParent(), contents());
    // A press inside the half second is ignored; the next touch leaves.
    pressSkip();
    EXPECT_TRUE(stillInTheScene());
    _touches.tap(engine::Vec2(320, 300));
    _driver.stepFrames(2);
    EXPECT_TRUE(leftFor("evo/index"));
}

TEST_F(UnitEvolutionLayerTest, APressAfterTheDebounceLeavesOnceDone)
{
    ASSERT_NE(enterWith(kEvolution), nullptr);
    _driver.stepFrames(10);
    pressSkip();
    // Has to outlast the half second in which a repeated press is ignored; at 60 frames a second,
    // 40 frames are about 0.67 s.
    _driver.stepFrames(40);
    pressSkip();
    _driver.stepFrames(2);
    EXPECT_TRUE(leftFor("evo/index"));
}

TEST_F(UnitEvolutionLayerTest, TheBackKeyChangesNothing)
{
    ASSERT_NE(enterWith(kEvolution), nullptr);
    KeyEventHandleLayer* keys = shownScene()->getHandleLayer();
    ASSERT_NE(keys, nullptr);
    // The observer is checked first, so that the unchanged scene below cannot be put down to a key
    // layer without a receiver.
    EXPECT_EQ(keys->getTargetObserver(), static_cast<KeyEventHandleLayerObserver*>(contents()));
    _touches.pressKey(engine::KeyCode::Back);
    _driver.stepFrames(2);
    EXPECT_TRUE(stillInTheScene());
    EXPECT_EQ(shownScene()->getDisplayedModalLayer(), nullptr);
    EXPECT_EQ(alertOnScreen(), nullptr);
}

TEST_F(UnitEvolutionLayerTest, ACountWithoutALayoutStartsWithTheResult)
{
    // No layout exists for 0 materials, so no material layer is made and the result has its parent
    // from the start. The absent card ids and message do not keep it from reaching state 1.
    ASSERT_NE(enterWith(R"({"error_cd": 100000, "RESULT_URL": "/evo/index", "MATE_CNT": 0})"), nullptr);
    EXPECT_EQ(contents()->getMaterialLayer(), nullptr);
    ASSERT_NE(result(), nullptr);
    EXPECT_EQ(result()->getParent(), contents());
    EXPECT_TRUE(_driver.stepUntil([] { return contents() != nullptr && contents()->getLastState() == 1; }, 300));
}

} // namespace
