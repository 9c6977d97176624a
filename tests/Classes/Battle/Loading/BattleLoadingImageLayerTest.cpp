/*
 * Tests the picture loading screen without its host: how "loading_id" becomes a list of picture
 * paths, how each update moves the picture and the loading line on, and when the fades count as
 * finished. shown() builds the layer from a reply and puts it on the scene, but a picture appears
 * only with the first updateLayer. Pictures and dots move once per updateLayer call, whatever time
 * is passed in, whereas the fades need the driver to step frames. Tests therefore use the one or
 * the other, depending on what they look at.
 */
#include "LoadingScreenFixture.h"

#include "Battle/Loading/BattleDataSettingLayer.h"
#include "Battle/Loading/BattleLoadingImageLayer.h"
#include "Core/Json/KWJSON.h"

#include "engine/base/ValueObjects.h"
#include "engine/platform/Random.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kStart = BattleDataSettingLayer::ACTION_ID_START;
constexpr int kFinish = BattleDataSettingLayer::ACTION_ID_FINISH;

class BattleLoadingImageLayerTest : public LoadingScreenFixture {
protected:
    // The picture layer of a reply with these members, on the scene.
    BattleLoadingImageLayer* shown(const std::string& members)
    {
        _layer = BattleLoadingImageLayer::create();
        // Only fills the path list. On return the path index is still -1 and the sprite has no
        // picture.
        _layer->setupImagePathsFromJSON(battleStartDocument(members));
        _scene->addChild(_layer.get());
        return _layer.get();
    }

    std::vector<std::string> paths() const
    {
        std::vector<std::string> out;
        // The list is tested in the loop condition, so a layer without one gives an empty vector
        // instead of a null access.
        for (std::size_t i = 0; _layer->getPathList() && i < _layer->getPathList()->count(); ++i) {
            out.push_back(static_cast<engine::String*>(_layer->getPathList()->getObjectAtIndex(i))->getString());
        }
        return out;
    }

    std::string picture() const { return textureOf(_layer->getMainSprite()); }
    engine::Node* background() const { return _layer->getChildByTag(BattleLoadingImageLayer::kBackgroundTag); }

    engine::RefPtr<BattleLoadingImageLayer> _layer;
};

TEST_F(BattleLoadingImageLayerTest, TheScreenIsABlackBackgroundAnEmptyPictureAndTheLoadingLine)
{
    shown("");
    ASSERT_NE(background(), nullptr);
    EXPECT_EQ(background()->getColor(), engine::Color3B::BLACK);
    EXPECT_EQ(background()->getOpacity(), 255);
    EXPECT_EQ(background()->getContentSize(), _layer->getContentSize());
    ASSERT_NE(_layer->getMainSprite(), nullptr);
    EXPECT_EQ(picture(), "(none)") << "no picture before the first update";
    EXPECT_EQ(_layer->getMainSprite()->getPosition(),
              engine::Vec2(_layer->getContentSize().width / 2, _layer->getContentSize().height / 2));
    ASSERT_NE(_layer->getProgressLabel(), nullptr);
    EXPECT_EQ(_layer->getProgressLabel()->getString(), "Now Loading");
    // Anchored at the middle of its left edge, so the line keeps its start and changes length only
    // to the right.
    EXPECT_EQ(_layer->getProgressLabel()->getAnchorPoint(), engine::Vec2(0, 0.5f));
    // Stands before the first entry, so the first update moves on to index 0.
    EXPECT_EQ(_layer->getPathIndex(), -1);
}

struct IdCase {
    const char* name;
    const char* members;
    // Expected names in order, without folder and extension. A lone "1" is the fallback used when
    // the id yields no usable name.
    std::vector<std::string> pictures;
    // Whether the log must mention a refused name. A missing, zero, empty or null id falls back to
    // picture 1 without such a message.
    bool refusedPiece;
};

void PrintTo(const IdCase& c, std::ostream* out)
{
    *out << c.name;
}

class LoadingIdTest : public BattleLoadingImageLayerTest, public ::testing::WithParamInterface<IdCase> {};

// The ids come from the server: only plain names become pictures of the loading folder.
TEST_P(LoadingIdTest, TheLoadingIdGivesPicturesOfTheLoadingFolderOnly)
{
    shown(GetParam().members);
    std::vector<std::string> expected;
    // Builds the full path from the bare name: "3" becomes "images/battle_loading/3.png".
    for (const std::string& id : GetParam().pictures) {
        expected.push_back("images/battle_loading/" + id + ".png");
    }
    EXPECT_EQ(paths(), expected);
    EXPECT_EQ(_layer->getPathIndex(), -1);
    EXPECT_EQ(logged("not a plain name"), GetParam().refusedPiece);
}

// The id is split at "#"; refused pieces drop out and the others keep their order. "3#" is logged
// for its empty second piece, though a wholly empty id is not. The raw strings leave the escapes
// to the JSON reader, so "..\/x" arrives as "../x" and "a\\b" as "a\b". ControlCharacter has a
// zero character after the 4; the piece must be refused, not shortened to "4".
INSTANTIATE_TEST_SUITE_P(
    Ids, LoadingIdTest,
    ::testing::Values(
        IdCase{"Missing", "", {"1"}, false}, IdCase{"Zero", R"("loading_id": "0")", {"1"}, false},
        IdCase{"Empty", R"("loading_id": "")", {"1"}, false}, IdCase{"Null", R"("loading_id": null)", {"1"}, false},
        IdCase{"Number", R"("loading_id": 5)", {"5"}, false},
        IdCase{"Two", R"("loading_id": "3#7")", {"3", "7"}, false},
        IdCase{"EmptyPiece", R"("loading_id": "3#")", {"3"}, true},
        IdCase{"ParentFolder", R"("loading_id": "../../../save/post")", {"1"}, true},
        IdCase{"HostilePiecesAmongGood", R"("loading_id": "3#..\/x#\/etc\/passwd#a\\b#7")", {"3", "7"}, true},
        IdCase{"ControlCharacter", R"("loading_id": "4\u0000x")", {"1"}, true}),
    [](const ::testing::TestParamInfo<IdCase>& info) { return std::string(info.param.name); });

TEST_F(BattleLoadingImageLayerTest, SeveralPicturesTakeTurnsOnePerUpdate)
{
    shown(R"("loading_id": "3#7")");
    const char* expected[] = {"3.png", "7.png", "3.png", "7.png"};
    for (const char* file : expected) {
        // A time of zero still changes the picture. The index runs 0, 1, 0, 1, which is why it
        // ends at 1.
        _layer->updateLayer(0.0f);
        EXPECT_TRUE(picture().ends_with(std::string("images/battle_loading/") + file)) << picture();
    }
    EXPECT_EQ(_layer->getPathIndex(), 1);
}

TEST_F(BattleLoadingImageLayerTest, OnePictureIsShownByTheFirstUpdateAndStays)
{
    shown(R"("loading_id": "2")");
    // With a single entry the index wraps back onto itself, so later updates choose the same
    // picture again.
    for (int update = 0; update < 3; ++update) {
        _layer->updateLayer(0.0f);
        EXPECT_TRUE(picture().ends_with("images/battle_loading/2.png")) << picture();
        EXPECT_EQ(_layer->getPathIndex(), 0);
    }
}

TEST_F(BattleLoadingImageLayerTest, AMissingPictureLeavesTheSpriteAsItWasAndIsLogged)
{
    shown(R"("loading_id": "2#99")");
    _layer->updateLayer(0.0f);
    // The second update reaches entry 99, which cannot be loaded, so the sprite goes on showing
    // picture 2.
    _layer->updateLayer(0.0f);
    EXPECT_TRUE(picture().ends_with("images/battle_loading/2.png")) << picture();
    EXPECT_TRUE(logged("images/battle_loading/99.png cannot be shown"));
}

TEST_F(BattleLoadingImageLayerTest, TheLoadingLineStepsOneDotPerUpdate)
{
    engine::Random::srand48(7);
    shown("");
    // At phase 27 the percentage is capped at 100, which keeps the random part out of the exact
    // text compared below.
    dataManager()->changeDataSettingPhase(27);
    // The cycle has four steps: one, two, three and no dots. Spaces fill each step to four
    // characters, so the text after it keeps its offset in the string.
    const char* dots[] = {".   ", "..  ", "... ", "    ", ".   "};
    for (const char* expected : dots) {
        _layer->updateLayer(0.0f);
        EXPECT_EQ(_layer->getProgressLabel()->getString(),
                  std::string("NOW LOADING ") + expected + " 100.00\xEF\xBC\x85 [27]");
    }
    // Five updates of zero seconds add up to 5.0, because the total grows by one per call.
    EXPECT_FLOAT_EQ(_layer->getTotalElapsed(), 5.0f);
}

TEST_F(BattleLoadingImageLayerTest, TheStartWaitsOnThePicturesFadeNotOnTheBackgrounds)
{
    shown("");
    _layer->updateLayer(0.0f);
    _layer->playStartAction();
    // Both opacities drop to zero inside playStartAction, before a frame has been stepped.
    EXPECT_EQ(_layer->getMainSprite()->getOpacity(), 0);
    EXPECT_EQ(background()->getOpacity(), 0);
    EXPECT_FALSE(_layer->isFinishedAction(kStart));
    EXPECT_TRUE(_layer->isFinishedAction(kFinish)) << "an animation that does not run counts as finished";
    // At 60 frames a second 0.45 s takes 27 frames, so 28 are enough for the background. The
    // picture's fade is a little longer and must end within the next four.
    _driver.stepFrames(28);
    EXPECT_EQ(background()->getOpacity(), 255) << "the background's 0.45 s fade is over";
    EXPECT_FALSE(_layer->isFinishedAction(kStart));
    EXPECT_TRUE(_driver.stepUntil([&] { return _layer->isFinishedAction(kStart); }, 4));
    EXPECT_EQ(_layer->getMainSprite()->getOpacity(), 255);
}

TEST_F(BattleLoadingImageLayerTest, TheFinishHidesTheLineAtOnceAndFadesEverythingOut)
{
    shown("");
    _layer->updateLayer(0.0f);
    _layer->playStartAction();
    // The start is played to its end first, so the finish fades out from a fully visible screen.
    _driver.stepUntil([&] { return _layer->isFinishedAction(kStart); }, 60);
    _layer->playFinishAction();
    // Checked before a frame is stepped: the line disappears within the call, while picture and
    // background still have their fades ahead.
    EXPECT_FALSE(_layer->getProgressLabel()->isVisible());
    EXPECT_FALSE(_layer->isFinishedAction(kFinish));
    EXPECT_TRUE(_driver.stepUntil([&] { return _layer->isFinishedAction(kFinish); }, 32));
    EXPECT_EQ(_layer->getMainSprite()->getOpacity(), 0);
    EXPECT_EQ(background()->getOpacity(), 0);
}

// A screen that is not shown cannot run its fades; the battle start must not wait on them.
TEST_F(BattleLoadingImageLayerTest, OffTheStageTheFadesCountAsFinished)
{
    shown("");
    // The fixture's own reference keeps the layer alive once the scene has let go of it.
    _layer->removeFromParent();
    _layer->playStartAction();
    // No frame is stepped in this test, so the start, like the finish below, has to count as
    // finished as soon as it is asked for.
    EXPECT_TRUE(_layer->isFinishedAction(kStart));
    _layer->playFinishAction();
    EXPECT_TRUE(_layer->isFinishedAction(kFinish));
}

} // namespace
