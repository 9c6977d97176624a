/*
 * Plays the equipment-making direction from a scripted server reply to the request for its result
 * page. Entering the scene fetches the reply, from which the contents layer builds a material
 * layer and an ending, made or missed. The tests then step frames, tap the screen or the layouts'
 * skip buttons, and watch which layer is attached and when the last state is reached. From that
 * state the next touch leaves for the web scene. Recorded sound calls show whether a skip acted
 * once.
 */
#include "Classes/EquipMenu/Make/Direction/DirectionSceneTestFixture.h"

#include "EquipMenu/Make/Direction/EquipMakeData.h"
#include "EquipMenu/Make/Direction/EquipMakeLayer.h"
#include "EquipMenu/Make/Direction/EquipMakeMaterialLayer.h"
#include "EquipMenu/Make/Direction/EquipMakeMissLayer.h"
#include "EquipMenu/Make/Direction/EquipMakeScene.h"
#include "EquipMenu/Make/Direction/EquipMakeSuccessLayer.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "Web/WebScene.h"

#include "engine/base/Array.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "support/AudioRecording.h"
#include "support/NodeSearch.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kPath = "eqmakej/result/1";
// Played when a made ending is skipped; kMissSound is the counterpart for a missed one.
constexpr const char* kMadeSound = "se_cancel";
constexpr const char* kMissSound = "se_make_miss";

// A negative success leaves IS_SUCCESS out altogether. Ten material ids are sent whatever the
// count, so MATE_CNT alone decides how many pictures show.
std::string replyOf(int success, int materials)
{
    std::string reply = R"({"error_cd": 100000, "RESULT_URL": "/equipmake/after", "M_EQ_ID": 7001,
        "NAME": "Ember Spear", "RARE": 4, "MESSAGE": "Forged.", "MATE_CNT": )" +
                        std::to_string(materials);
    for (int i = 1; i <= 10; ++i) {
        reply += ", \"M_MATE_ID" + std::to_string(i) + "\": " + std::to_string(5000 + i);
    }
    if (success >= 0) {
        reply += ", \"IS_SUCCESS\": " + std::to_string(success);
    }
    return reply + "}";
}

class EquipMakeLayerTest : public DirectionSceneTestFixture {
protected:
    // The access paths are static and outlive their scenes, so a path left here would still be set
    // in the next test.
    void TearDown() override
    {
        EquipMakeScene::_accessUrl.clear();
        WebScene::_accessUrl.clear();
        DirectionSceneTestFixture::TearDown();
    }

    // Path and route have to stand before enter runs, because entering the scene already sends the
    // request.
    EquipMakeScene* enterWith(const std::string& reply)
    {
        EquipMakeScene::_accessUrl = kPath;
        _server.setRoute(kPath, reply);
        return enter<EquipMakeScene>(scene_def::SCENE_EQUIP_MAKE);
    }

    static EquipMakeScene* makeScene() { return dynamic_cast<EquipMakeScene*>(director()->getRunningScene()); }

    // Looks the layer up afresh through the running scene on each call. It gives null as soon as
    // another scene runs or while the stack is empty, so a test never follows a pointer into a
    // scene that has been replaced.
    static EquipMakeLayer* contents()
    {
        EquipMakeScene* scene = makeScene();
        engine::Array* stack = scene != nullptr ? scene->getContentsLayerStack() : nullptr;
        return stack != nullptr && stack->count() > 0 ? dynamic_cast<EquipMakeLayer*>(stack->getObjectAtIndex(0))
                                                      : nullptr;
    }

    static EquipMakeMaterialLayer* materials() { return contents() != nullptr ? contents()->getMaterialLayer() : nullptr; }
    static EquipMakeResultLayer* result() { return contents() != nullptr ? contents()->getResultLayer() : nullptr; }

    // Being shown means being a direct child of the contents layer. The ending is built early and
    // has no parent until its turn, so its existence alone says nothing.
    static bool shown(const engine::Node* node) { return node != nullptr && node->getParent() == contents(); }

    // Searches below the layer by type, since the button comes from the layout and the test has no
    // getter for it.
    static engine::ControlButton* skipButtonOf(engine::Node* layer)
    {
        return dynamic_cast<engine::ControlButton*>(testsupport::findNode(
            layer, [](engine::Node* node) { return dynamic_cast<engine::ControlButton*>(node) != nullptr; }));
    }

    static bool hasPicture(const engine::Sprite* sprite)
    {
        return sprite != nullptr && sprite->getTexture() != nullptr && sprite->getTexture()->getPixelsWide() > 1;
    }

    static std::string text(const engine::Label* label) { return label != nullptr ? label->getString() : "(none)"; }

    // Steps frames until the contents layer reports state 1, from which a touch leaves. The limit
    // keeps a direction that never ends from hanging the test.
    bool untilDone(int maxFrames = 600)
    {
        return _driver.stepUntil([] { return contents() != nullptr && contents()->getLastState() == 1; }, maxFrames);
    }

    // The point has to lie off the skip buttons, or the touches meant to change nothing would skip
    // the materials.
    void tapScreen() { _touches.tap(engine::Vec2(320, 300)); }

    // The web scene shows, and has asked the server for the result page.
    bool leftForTheResultPage()
    {
        // Gives the scene change two frames to take effect before looking at the shown scene. The
        // request is then matched without the leading slash: RESULT_URL "/equipmake/after" arrives
        // at the server as "equipmake/after".
        _driver.stepFrames(2);
        if (shownScene() == nullptr || shownScene()->getSceneId() != scene_def::SCENE_WEB) {
            return false;
        }
        return _driver.stepUntil([&] { return requestsTo("equipmake/after") > 0; }, 600);
    }

    int sounds(const char* part) const { return testsupport::audioCallCount(_audio, "playEffect", part); }

    // Shares the driver that steps the frames; _driver belongs to a base class and is therefore
    // constructed before this member.
    testsupport::TouchInjector _touches{_driver};
};

TEST_F(EquipMakeLayerTest, AMadeEquipmentPlaysTheMaterialsThenTheEquipmentAndLeavesOnTheNextTouch)
{
    ASSERT_NE(enterWith(replyOf(1, 3)), nullptr);
    ASSERT_NE(contents(), nullptr);
    ASSERT_TRUE(shown(materials()));
    auto* success = dynamic_cast<EquipMakeSuccessLayer*>(result());
    ASSERT_NE(success, nullptr);
    // The ending is already built while the materials play, but it waits without a parent.
    EXPECT_EQ(success->getParent(), nullptr);
    // No common skip button: the layouts carry their own.
    EXPECT_EQ(contents()->getSkipButton(), nullptr);
    EXPECT_NE(skipButtonOf(materials()), nullptr);

    // Touches during the materials change nothing.
    for (int i = 0; i < 3; ++i) {
        tapScreen();
        _driver.stepFrames(10);
        ASSERT_NE(makeScene(), nullptr);
    }
    // Nothing was skipped, so the material layer has to hand over to the ending by itself.
    ASSERT_TRUE(_driver.stepUntil([&] { return shown(success); }, 200));
    // State 0 while the ending still plays: the touch further down must not leave the scene yet.
    EXPECT_EQ(contents()->getLastState(), 0);
    EXPECT_TRUE(hasPicture(success->getEquipSprite()));
    EXPECT_EQ(text(success->getEquipName()), "Ember Spear");
    EXPECT_EQ(text(success->getEquipRare()), "\u2605\u2605\u2605\u2605");
    EXPECT_EQ(text(success->getEquipText()), "Forged.");
    tapScreen();
    ASSERT_NE(makeScene(), nullptr);
    ASSERT_TRUE(untilDone());
    // An ending played to its end plays no skip sound.
    EXPECT_EQ(sounds(kMadeSound), 0);
    tapScreen();
    EXPECT_TRUE(leftForTheResultPage());
}

struct EndingCase {
    const char* name;
    int isSuccess; // -1: the key is left out
    // True for the value 1 alone; 0, 2 and a missing key all lead to the miss.
    bool made;
};

class EquipMakeEndingTest : public EquipMakeLayerTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(EquipMakeEndingTest, TheEndingFollowsIsSuccessAndItsSkipPlaysItsSoundOnce)
{
    const EndingCase& c = GetParam();
    ASSERT_NE(enterWith(replyOf(c.isSuccess, 2)), nullptr);
    ASSERT_NE(result(), nullptr);
    // Both casts are checked, so the ending must be of the expected class and not of the other
    // one.
    EXPECT_EQ(dynamic_cast<EquipMakeSuccessLayer*>(result()) != nullptr, c.made);
    EXPECT_EQ(dynamic_cast<EquipMakeMissLayer*>(result()) != nullptr, !c.made);
    EquipMakeResultLayer* ending = result();
    ASSERT_TRUE(_driver.stepUntil([&] { return shown(ending); }, 200));
    EXPECT_TRUE(hasPicture(ending->getEquipSprite()));
    engine::ControlButton* skip = skipButtonOf(ending);
    ASSERT_NE(skip, nullptr);
    _driver.stepFrames(5);
    _touches.tap(skip);
    // The second tap must not play the sound again, which the count of exactly 1 below verifies.
    _touches.tap(skip);
    // The small limit makes sure that the skip ended the ending.
    ASSERT_TRUE(untilDone(10));
    _driver.stepFrames(5);
    EXPECT_EQ(sounds(c.made ? kMadeSound : kMissSound), 1);
    EXPECT_EQ(sounds(c.made ? kMissSound : kMadeSound), 0);
    tapScreen();
    EXPECT_TRUE(leftForTheResultPage());
}

INSTANTIATE_TEST_SUITE_P(Endings, EquipMakeEndingTest,
                         ::testing::Values(EndingCase{"Made", 1, true}, EndingCase{"Missed", 0, false},
                                           EndingCase{"NoKey", -1, false}, EndingCase{"OtherValue", 2, false}),
                         [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

class EquipMakeMaterialCountTest : public EquipMakeLayerTest, public ::testing::WithParamInterface<int> {};

// MATE_CNT picks the layout. With a count of 3, the indexes 0 to 2 have a sprite with a real
// picture, and the indexes from 3 on give null.
TEST_P(EquipMakeMaterialCountTest, TheLayoutOfTheCountShowsThatManyPictures)
{
    const int count = GetParam();
    ASSERT_NE(enterWith(replyOf(1, count)), nullptr);
    EquipMakeMaterialLayer* layer = materials();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getMaterialSpriteArray(), nullptr);
    EXPECT_EQ(layer->getMaterialSpriteArray()->count(), static_cast<std::size_t>(count));
    for (int i = 0; i < EquipMakeMaterialLayer::kMaxMaterials; ++i) {
        EXPECT_EQ(layer->getMaterialSprite(i) != nullptr, i < count) << i;
        if (i < count) {
            // The pack's material picture, not the layout's one-pixel empty picture.
            EXPECT_TRUE(hasPicture(layer->getMaterialSprite(i))) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, EquipMakeMaterialCountTest, ::testing::Values(1, 3, 10));

class EquipMakeLayoutlessTest : public EquipMakeLayerTest, public ::testing::WithParamInterface<int> {};

// The counts 0, -2 and 11 get no material layer. The ending is then attached as soon as the reply
// has been read, and the direction must still reach its last state instead of waiting for
// materials.
TEST_P(EquipMakeLayoutlessTest, ACountWithoutALayoutStartsWithTheEndingAndStillEnds)
{
    ASSERT_NE(enterWith(replyOf(1, GetParam())), nullptr);
    ASSERT_NE(contents(), nullptr);
    EXPECT_EQ(materials(), nullptr);
    EXPECT_TRUE(shown(result()));
    ASSERT_TRUE(untilDone());
    tapScreen();
    EXPECT_TRUE(leftForTheResultPage());
}

INSTANTIATE_TEST_SUITE_P(Counts, EquipMakeLayoutlessTest, ::testing::Values(0, -2, 11));

TEST_F(EquipMakeLayerTest, SkippingTheMaterialsTwiceActsOnceAndEndsTheEnding)
{
    ASSERT_NE(enterWith(replyOf(1, 3)), nullptr);
    _driver.stepFrames(10);
    engine::ControlButton* skip = skipButtonOf(materials());
    ASSERT_NE(skip, nullptr);
    _touches.tap(skip);
    EXPECT_TRUE(materials()->getSkipped());
    // One tap does both: it attaches the ending and marks it skipped as well, so the player does
    // not have to skip a second time.
    ASSERT_TRUE(shown(result()));
    EXPECT_TRUE(result()->getSkipped());
    // The button belongs to the material layer, which has already handed over; this tap must not
    // start the ending again.
    _touches.tap(skip);
    ASSERT_TRUE(untilDone(5));
    // Past the material timeline's own end: still one ending, one sound.
    _driver.stepFrames(120);
    EXPECT_EQ(sounds(kMadeSound), 1);
    // If the material timeline's own end attached the ending once more, this count would be 2.
    int endings = 0;
    for (engine::Node* child : contents()->getChildren()) {
        endings += dynamic_cast<EquipMakeResultLayer*>(child) != nullptr;
    }
    EXPECT_EQ(endings, 1);
    tapScreen();
    EXPECT_TRUE(leftForTheResultPage());
}

TEST_F(EquipMakeLayerTest, AnEndingLayoutThatDoesNotLoadIsSkippedSoTheNextTouchLeaves)
{
    // The unreadable layout has to be in place before the scene is entered, because the ending is
    // built while the reply is read.
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(_dir.file("pack/ccbi/equipmake")));
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
        "not a layout", _dir.file("pack/ccbi/equipmake/EquipMakeSuccessLayer.ccbi")));
    ASSERT_NE(enterWith(replyOf(1, 2)), nullptr);
    ASSERT_NE(contents(), nullptr);
    EXPECT_EQ(result(), nullptr);
    // Without an ending, the materials still play and the last state follows them.
    ASSERT_TRUE(untilDone(200));
    tapScreen();
    EXPECT_TRUE(leftForTheResultPage());
}

TEST_F(EquipMakeLayerTest, TheBackKeyChangesNothing)
{
    ASSERT_NE(enterWith(replyOf(0, 2)), nullptr);
    KeyEventHandleLayer* keys = makeScene()->getHandleLayer();
    ASSERT_NE(keys, nullptr);
    // The contents layer is the one that receives the key, so the checks below test its own
    // response and not a key that went nowhere.
    EXPECT_EQ(keys->getTargetObserver(), static_cast<KeyEventHandleLayerObserver*>(contents()));
    _touches.pressKey(engine::KeyCode::Back);
    _driver.stepFrames(2);
    ASSERT_NE(makeScene(), nullptr);
    EXPECT_EQ(alertOnScreen(), nullptr);
    // The direction plays on to its end as if no key had been pressed.
    EXPECT_TRUE(untilDone());
}

} // namespace
