/*
 * Plays scripted stories on a running story scene and checks the player's stage, message index,
 * ways out, music and sounds. script() builds the JSON, play() starts it, and taps, the back key
 * or direct calls then move the story. The outcome is read from the player's getters, the scene
 * shown, the log and the recorded audio calls. Message indexes count from 0 while the script's
 * numbered members count from 1, so index 2 shows BODY3. One test puts the player on a plain scene
 * instead, where its operations must have no effect.
 */
#include "Classes/Speak/Direction/SpeakPlayerTestFixture.h"

#include "Maintenance/KeyEventHandleLayer.h"
#include "Speak/Direction/SpeakBackgroundLayer.h"
#include "Speak/Direction/SpeakCharactorLayer.h"
#include "Speak/Direction/SpeakEffectLayer.h"
#include "Speak/Direction/SpeakNameLayer.h"
#include "Speak/Direction/SpeakTextLayer.h"
#include "Speak/Direction/SpeakUILayer.h"

#include "engine/input/EventKeyboard.h"
#include "engine/java/HeadlessGameActivityJava.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "support/JavaCalls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SpeakLayerTest : public SpeakPlayerTestFixture {};

TEST_F(SpeakLayerTest, TheStageIsBuiltInItsOrderAndDepths)
{
    SpeakLayer* player = play(script(3, R"("DISP_END_FLG": true)"));
    ASSERT_NE(player, nullptr);
    SpeakBackgroundLayer* background = player->getSpeakBackgroundLayer();
    SpeakUILayer* frame = player->getSpeakUILayer();
    ASSERT_NE(background, nullptr);
    ASSERT_NE(player->getSpeakEffectLayer(), nullptr);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(player->getSkipSprite(), nullptr);
    ASSERT_NE(player->getSpeakEndLayer(), nullptr);

    // Comparing the whole list also proves that the player has no other direct child. The
    // character, name and text layers are missing here because they hang on anchor nodes inside
    // the background and the frame, as checked below.
    const std::vector<engine::Node*> expected = {background, player->getSpeakEffectLayer(), frame,
                                                 player->getSkipSprite(), player->getSpeakEndLayer()};
    EXPECT_EQ(std::vector<engine::Node*>(player->getChildren().begin(), player->getChildren().end()), expected);
    EXPECT_EQ(background->getLocalZOrder(), 0);
    EXPECT_EQ(player->getSpeakEffectLayer()->getLocalZOrder(), 2000);
    EXPECT_EQ(frame->getLocalZOrder(), 3000);
    EXPECT_EQ(player->getSkipSprite()->getLocalZOrder(), 10000);
    EXPECT_EQ(player->getSpeakEndLayer()->getLocalZOrder(), 11000);

    // The position is the number the background knows the anchor by: left is 1, right is 2 and
    // center is 3, so the numbers do not run across the stage.
    struct Slot {
        SpeakCharactorLayer* layer;
        int position;
        int zOrder;
    };
    for (const Slot& slot :
         {Slot{player->getSpeakCharactorLayerLeft(), 1, 1100}, Slot{player->getSpeakCharactorLayerCenter(), 3, 1000},
          Slot{player->getSpeakCharactorLayerRight(), 2, 1200}}) {
        ASSERT_NE(slot.layer, nullptr);
        engine::Node* anchor = background->getCharactorPositionNode(slot.position);
        ASSERT_NE(anchor, nullptr) << "position " << slot.position;
        EXPECT_EQ(slot.layer->getParent(), anchor) << "position " << slot.position;
        EXPECT_EQ(slot.layer->getLocalZOrder(), slot.zOrder) << "position " << slot.position;
    }
    ASSERT_NE(frame->getNameLayerNode(), nullptr);
    ASSERT_NE(frame->getTextLayerNode(), nullptr);
    ASSERT_NE(player->getSpeakNameLayer(), nullptr);
    ASSERT_NE(player->getSpeakTextLayer(), nullptr);
    EXPECT_EQ(player->getSpeakNameLayer()->getParent(), frame->getNameLayerNode());
    EXPECT_EQ(player->getSpeakTextLayer()->getParent(), frame->getTextLayerNode());
    EXPECT_EQ(player->getSpeakNameLayer()->getLocalZOrder(), 3000);
    EXPECT_EQ(player->getSpeakTextLayer()->getLocalZOrder(), 3000);
    EXPECT_EQ(player->getTalkIndex(), 0);
    // The menu exists from the start but is hidden and scaled to nothing until the story reaches
    // its end.
    EXPECT_FALSE(player->getSpeakEndLayer()->isVisible());
    EXPECT_EQ(player->getSpeakEndLayer()->getScale(), 0.0f);
    // Every layout of the stage was read and had its anchors.
    EXPECT_FALSE(logged("could not be read"));
    EXPECT_FALSE(logged("anchor"));
}

TEST_F(SpeakLayerTest, AScriptWithoutTheEndFlagHasNoEndMenu)
{
    SpeakLayer* player = play(script(3));
    ASSERT_NE(player, nullptr);
    // Without the flag the getter gives null, so code that uses the menu has to check for it.
    EXPECT_EQ(player->getSpeakEndLayer(), nullptr);
}

TEST_F(SpeakLayerTest, TwoTapsInOneFrameAdvanceOneMessage)
{
    SpeakLayer* player = play(script(5));
    ASSERT_NE(player, nullptr);
    // Both touches end before the next frame, and only the first may count: the index goes from 0
    // to 1, not to 2.
    tapTwiceInOneFrame();
    EXPECT_EQ(player->getTalkIndex(), 1);
    EXPECT_EQ(player->getBeforeTalkIndex(), 0);
    // The scene keeps a talk index too, and it must follow the player's.
    EXPECT_EQ(SpeakScene::running()->getTalkIndex(), 1);
    tap();
    EXPECT_EQ(player->getTalkIndex(), 2);
    EXPECT_EQ(player->getBeforeTalkIndex(), 1);
}

TEST_F(SpeakLayerTest, AnAdvanceClearsTheFlagUntilTheNextFrame)
{
    SpeakLayer* player = play(script(5));
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->getNextTalkFlg());
    player->nextTalk();
    // The first call cleared the flag, so this one, still in the same frame, changes nothing.
    player->nextTalk();
    EXPECT_FALSE(player->getNextTalkFlg());
    EXPECT_EQ(player->getTalkIndex(), 1);
    // One frame sets the flag again, and the next call moves on from 1 to 2.
    _driver.stepFrames(1);
    EXPECT_TRUE(player->getNextTalkFlg());
    player->nextTalk();
    EXPECT_EQ(player->getTalkIndex(), 2);
}

struct BackCase {
    const char* name;
    int taps;        // messages advanced before the back key
    int index;       // shown afterwards
    int beforeIndex; // the index shown before the change
};

class SpeakLayerBackTest : public SpeakLayerTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(SpeakLayerBackTest, TheBackKeyStepsBackOneMessageButNotBeforeTheFirst)
{
    SpeakLayer* player = play(script(5));
    ASSERT_NE(player, nullptr);
    for (int i = 0; i < GetParam().taps; ++i) {
        tap();
    }
    _touches.pressKey(engine::KeyCode::Back);
    EXPECT_EQ(player->getTalkIndex(), GetParam().index);
    EXPECT_EQ(player->getBeforeTalkIndex(), GetParam().beforeIndex);
    // A message reached backwards is shown with the jump flag: its index is below the one before.
    EXPECT_EQ(player->getTalkIndex() < player->getBeforeTalkIndex(), GetParam().taps > 0);
    EXPECT_TRUE(stillPlaying());
    // The story handles the back key itself, even on the first message, where there is nothing to
    // step back to: no dialog may be requested through Java.
    EXPECT_TRUE(testsupport::javaCallArguments(*_activity, "sShowDialog").empty());
}

// In the second case three taps reach index 3 and the key returns to 2, with 3 as the index
// before. In the first, both indexes stay 0.
INSTANTIATE_TEST_SUITE_P(Indexes, SpeakLayerBackTest,
                         ::testing::Values(BackCase{"AtTheFirst", 0, 0, 0}, BackCase{"AtTheFourth", 3, 2, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpeakLayerTest, TheFramesBackButtonStepsBackWithTheJumpFlagAndNeverAdvances)
{
    SpeakLayer* player = play(script(5));
    ASSERT_NE(player, nullptr);
    engine::Sprite* back = player->getSpeakUILayer()->getCCCBBackButton();
    ASSERT_NE(back, nullptr);
    // On the first message the button does nothing; above all it is no tap that advances.
    ASSERT_TRUE(_touches.tap(back));
    EXPECT_EQ(player->getTalkIndex(), 0);
    for (int i = 0; i < 3; ++i) {
        tap();
    }
    // Index 3 was reached by tapping forward, so the text is shown without the jump flag.
    EXPECT_FALSE(player->getSpeakTextLayer()->getAfterData().jumpFlg);
    ASSERT_TRUE(_touches.tap(back));
    EXPECT_EQ(player->getTalkIndex(), 2);
    EXPECT_EQ(player->getBeforeTalkIndex(), 3);
    EXPECT_TRUE(player->getSpeakTextLayer()->getAfterData().jumpFlg);
    // Index 2 is the third message, so its text comes from BODY3.
    EXPECT_EQ(player->getSpeakTextLayer()->getAfterData().text, "line 3");
    // Going forward again must clear the flag that the step back had set.
    tap();
    EXPECT_EQ(player->getTalkIndex(), 3);
    EXPECT_FALSE(player->getSpeakTextLayer()->getAfterData().jumpFlg);
}

TEST_F(SpeakLayerTest, TheTitleShowsTheScriptsTitleWithABlackShadow)
{
    SpeakLayer* player = play(script(2));
    ASSERT_NE(player, nullptr);
    engine::Label* title = player->getSpeakUILayer()->getTitleLabel();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Chapter 1");
    EXPECT_TRUE(title->isShadowEnabled());
    const engine::Color4B shadow = title->getShadowColor();
    // One comparison covers all four channels, and a failure prints them as numbers.
    EXPECT_EQ(std::vector<int>({shadow.r, shadow.g, shadow.b, shadow.a}), std::vector<int>({0, 0, 0, 255}));
    EXPECT_FLOAT_EQ(title->getShadowOffset().width, 2.0f);
    // Heights on the stage grow upwards, so a negative offset puts the shadow below the letters.
    EXPECT_FLOAT_EQ(title->getShadowOffset().height, -2.0f);
    EXPECT_EQ(title->getShadowBlurRadius(), 0);
}

TEST_F(SpeakLayerTest, WithoutTheEndMenuATapOnTheLastMessageLeavesForTheResult)
{
    SpeakLayer* player = play(script(2));
    ASSERT_NE(player, nullptr);
    // The first tap only reaches the second and last message; the tap after it goes past the end
    // and leaves.
    tap();
    EXPECT_TRUE(stillPlaying());
    tap();
    EXPECT_TRUE(leftFor("/quest/index"));
}

TEST_F(SpeakLayerTest, WithTheEndMenuTheLastTapShowsItAndTheBackKeyLeavesForTheResult)
{
    SpeakLayer* player = play(script(2, R"("DISP_END_FLG": true)"));
    ASSERT_NE(player, nullptr);
    tap();
    tap();
    SpeakEndLayer* menu = player->getSpeakEndLayer();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->getScale(), 1.0f);
    // With two messages the last index is 1, so the index now stands one past the end. It is not
    // held there: the next tap makes it 3.
    EXPECT_EQ(player->getTalkIndex(), 2);
    // Each further tap shows the menu again and counts on.
    tap();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(player->getTalkIndex(), 3);
    EXPECT_TRUE(stillPlaying());
    // With the menu up, the key no longer steps back a message but leaves for the result.
    _touches.pressKey(engine::KeyCode::Back);
    EXPECT_TRUE(leftFor("/quest/index"));
}

TEST_F(SpeakLayerTest, SkipWithoutTheEndMenuLeavesForTheResult)
{
    SpeakLayer* player = play(script(4));
    ASSERT_NE(player, nullptr);
    // Still on the first of four messages: skip leaves directly, without the remaining ones being
    // shown.
    ASSERT_TRUE(_touches.tap(player->getSkipSprite()));
    EXPECT_TRUE(leftFor("/quest/index"));
}

TEST_F(SpeakLayerTest, SkipWithTheEndMenuShowsTheLastMessageAndTheMenuAndAgainStartsOver)
{
    SpeakLayer* player = play(script(4, R"("DISP_END_FLG": true)"));
    ASSERT_NE(player, nullptr);
    tap();
    ASSERT_TRUE(_touches.tap(player->getSkipSprite()));
    EXPECT_EQ(player->getTalkIndex(), 3);
    // The index before is the message count, 4, and not the 1 that the tap had reached. It lies
    // above the index shown, so the last message counts as reached backwards.
    EXPECT_EQ(player->getBeforeTalkIndex(), 4);
    ASSERT_NE(player->getSpeakEndLayer(), nullptr);
    EXPECT_TRUE(player->getSpeakEndLayer()->isVisible());
    EXPECT_TRUE(stillPlaying());

    player->again();
    EXPECT_EQ(player->getTalkIndex(), 0);
    // Restarting leaves the index before at 4 rather than taking over the 3 just shown.
    EXPECT_EQ(player->getBeforeTalkIndex(), 4);
    EXPECT_FALSE(player->getSpeakEndLayer()->isVisible());
    EXPECT_EQ(player->getSpeakEndLayer()->getScale(), 0.0f);
    // The hidden menu must not hold on to touches: a tap in the middle has to advance the story
    // again.
    tap();
    EXPECT_EQ(player->getTalkIndex(), 1);
}

TEST_F(SpeakLayerTest, SkipOfAScriptWithoutMessagesNeverShowsANegativeIndex)
{
    // With no messages, count minus one would be -1; the index has to stay at 0 while the menu
    // still opens.
    SpeakLayer* player = play(script(0, R"("DISP_END_FLG": true)"));
    ASSERT_NE(player, nullptr);
    player->onPressButtonToSkip(nullptr);
    EXPECT_EQ(player->getTalkIndex(), 0);
    EXPECT_TRUE(player->getSpeakEndLayer()->isVisible());
}

TEST_F(SpeakLayerTest, TheSkipButtonSitsInsideTheFramesTopRightCorner)
{
    SpeakLayer* player = play(script(2));
    ASSERT_NE(player, nullptr);
    engine::Sprite* skip = player->getSkipSprite();
    ASSERT_NE(skip, nullptr);
    const engine::Size frame = player->getSpeakUILayer()->getContentSize();
    const engine::Size picture = skip->getContentSize();
    // A picture without a size would satisfy the position checks below and prove nothing.
    ASSERT_GT(picture.width, 0.0f);
    EXPECT_FLOAT_EQ(skip->getScale(), 0.8f);
    EXPECT_FLOAT_EQ(skip->getAnchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(skip->getAnchorPoint().y, 0.5f);
    // The anchor is the center. A picture 100 wide is drawn 80 wide, so it reaches 40 to each side
    // of a point 60 in from the edge, which leaves a gap of 20.
    EXPECT_FLOAT_EQ(skip->getPositionX(), frame.width - picture.width * 0.6f);
    EXPECT_FLOAT_EQ(skip->getPositionY(), frame.height - picture.height * 0.6f);
    // Drawn at 0.8 of its size, 0.6 of its size in: the whole button is on the frame.
    const engine::Rect box = skip->getBoundingBox();
    EXPECT_LE(box.getMaxX(), frame.width);
    EXPECT_LE(box.getMaxY(), frame.height);
    EXPECT_GT(box.getMinX(), frame.width / 2);
    EXPECT_GT(box.getMinY(), frame.height / 2);
}

TEST_F(SpeakLayerTest, ARefusedResultUrlKeepsTheStoryAndGetsTheContactAlert)
{
    // script() writes its own RESULT_URL after the members given here, so the key stands in the
    // JSON twice. The refusal expected below depends on the first of the two being the one read.
    SpeakLayer* player = play(script(1, R"("RESULT_URL": "https://elsewhere.example/steal")"));
    ASSERT_NE(player, nullptr);
    // The only message is already showing, so a single tap goes past the end and tries the result
    // link.
    tap();
    _driver.stepFrames(2);
    EXPECT_TRUE(stillPlaying());
    EXPECT_TRUE(WebScene::_accessUrl.empty());
    EXPECT_TRUE(logged("refused a result link"));
    // Once refused, the player hands nothing else over.
    clearLog();
    // The log was emptied just before, so only a second attempt to leave could bring the message
    // back.
    _touches.pressKey(engine::KeyCode::Back);
    EXPECT_FALSE(logged("refused a result link"));
}

TEST_F(SpeakLayerTest, LeavingRemovesThePlayerFromTheKeysAndItsTouches)
{
    SpeakLayer* player = play(script(1));
    ASSERT_NE(player, nullptr);
    // Kept here: the story scene and its key layer go when the web scene replaces them.
    engine::RefPtr<KeyEventHandleLayer> keys = SpeakScene::running()->getHandleLayer();
    ASSERT_NE(keys.get(), nullptr);
    // The cast turns the player into a pointer to its observer base, so both sides have the same
    // type and can be compared.
    EXPECT_EQ(keys->getTargetObserver(), static_cast<KeyEventHandleLayerObserver*>(player));
    tap();
    EXPECT_TRUE(leftFor("/quest/index"));
    // Asks only that the player is no longer the observer; whether another one took its place is
    // left open.
    EXPECT_NE(keys->getTargetObserver(), static_cast<KeyEventHandleLayerObserver*>(player));
}

TEST_F(SpeakLayerTest, OutsideAStoryScenePlayerOperationsDoNothing)
{
    // A plain scene, not a story scene. Held by a reference so that the pointer compared at the
    // end stays valid.
    engine::RefPtr<engine::Scene> scene = runSceneWithServerResources();
    engine::RefPtr<SpeakLayer> player = SpeakLayer::create();
    scene->addChild(player.get());
    _driver.stepFrames(1);
    player->nextTalk();
    player->onPressButtonToSkip(nullptr);
    player->talkEnd();
    _driver.stepFrames(2);
    EXPECT_EQ(player->getTalkIndex(), 0);
    EXPECT_EQ(player->getSpeakEndLayer(), nullptr);
    // After two more frames the same scene still runs, so neither skip nor the end of the talk
    // changed scenes.
    EXPECT_EQ(director()->getRunningScene(), scene.get());
}

// ---- music and sound ---------------------------------------------------------------------------

struct MusicCase {
    // Becomes part of the test name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* members; // the script's sound members
    int taps;
    std::vector<const char*> music; // the files started, in order
    int stops;
};

class SpeakLayerMusicTest : public SpeakLayerTest, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(SpeakLayerMusicTest, EachMessagesMusicNumberStartsKeepsOrStopsTheMusic)
{
    SpeakLayer* player = play(script(3, GetParam().members));
    ASSERT_NE(player, nullptr);
    for (int i = 0; i < GetParam().taps; ++i) {
        tap();
    }
    const std::vector<std::string> started = music();
    // Must hold before the loop, which uses the same index for both lists. Each expected file is
    // then searched for inside the recorded call, so other text in the call does not matter.
    ASSERT_EQ(started.size(), GetParam().music.size());
    for (std::size_t i = 0; i < started.size(); ++i) {
        EXPECT_NE(started[i].find(GetParam().music[i]), std::string::npos) << started[i];
    }
    EXPECT_EQ(musicStops(), GetParam().stops);
}

// The first message falls back to music 7 when it has no number, when its number is unmapped (99),
// or when the mapped file is missing (20, removed by the fixture). On a later message 0 keeps what
// is playing. -1 stops the music and -2 leaves it alone. One tap reaches the second message, whose
// number is BGM_NO2.
INSTANTIATE_TEST_SUITE_P(
    Numbers, SpeakLayerMusicTest,
    ::testing::Values(
        MusicCase{"FirstMessageZeroPlaysSeven", "", 0, {SpeakPlayerTestFixture::kMusic7}, 0},
        MusicCase{"APositiveNumberPlaysItsFile", R"("BGM_NO1": 12)", 0, {SpeakPlayerTestFixture::kMusic12}, 0},
        MusicCase{"AMappedNumberWithoutItsFilePlaysSeven", R"("BGM_NO1": 20)", 0, {SpeakPlayerTestFixture::kMusic7}, 0},
        MusicCase{"AnUnknownNumberPlaysSeven", R"("BGM_NO1": 99)", 0, {SpeakPlayerTestFixture::kMusic7}, 0},
        MusicCase{"MinusOneStops", R"("BGM_NO1": -1)", 0, {}, 1},
        MusicCase{"BelowMinusOneChangesNothing", R"("BGM_NO1": -2)", 0, {}, 0},
        MusicCase{
            "ALaterZeroKeepsTheMusic", R"("BGM_NO1": 12, "BGM_NO2": 0)", 1, {SpeakPlayerTestFixture::kMusic12}, 0},
        MusicCase{"ALaterNumberChangesIt",
                  R"("BGM_NO1": 12, "BGM_NO2": 7)",
                  1,
                  {SpeakPlayerTestFixture::kMusic12, SpeakPlayerTestFixture::kMusic7},
                  0},
        MusicCase{"TheMusicPlayingIsNotStartedAgain",
                  R"("BGM_NO1": 12, "BGM_NO2": 12)",
                  1,
                  {SpeakPlayerTestFixture::kMusic12},
                  0},
        MusicCase{"ALaterMinusOneStops", R"("BGM_NO1": 12, "BGM_NO2": -1)", 1, {SpeakPlayerTestFixture::kMusic12}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpeakLayerTest, APositiveSoundNumberPlaysOnceWithItsMessage)
{
    // SE_NO2 belongs to the second message, so nothing sounds before the first tap.
    SpeakLayer* player = play(script(3, R"("SE_NO2": 3, "SE_NO3": 0)"));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(testsupport::audioCallCount(_audio, "playEffect", kSound3), 0);
    tap();
    EXPECT_EQ(testsupport::audioCallCount(_audio, "playEffect", kSound3), 1);
    tap();
    // The third message has sound number 0, which plays nothing, and moving on does not repeat the
    // earlier sound: the count stays 1.
    EXPECT_EQ(testsupport::audioCallCount(_audio, "playEffect", kSound3), 1);
}

} // namespace
