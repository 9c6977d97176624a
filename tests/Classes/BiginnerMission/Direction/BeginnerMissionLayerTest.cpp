/*
 * Drives the beginner mission board on a running scene, with a server route supplying the reply
 * and injected taps moving it on. A first tap takes the current panel off and brings up the
 * reward; a tap after the reward has played leaves for the result page or, when all missions are
 * clear, starts a closing animation that is followed by one more tap. The helpers look up the
 * running scene afresh on each call and give null or "(none)" for what is absent, so wait
 * conditions can call them while the board is changing.
 */
#include "Classes/EquipMenu/Make/Direction/DirectionSceneTestFixture.h"

#include "BiginnerMission/Direction/BeginnerMissionData.h"
#include "BiginnerMission/Direction/BeginnerMissionGetItemLayer.h"
#include "BiginnerMission/Direction/BeginnerMissionLayer.h"
#include "BiginnerMission/Direction/BeginnerMissionPanelLayer.h"
#include "BiginnerMission/Direction/BeginnerMissionScene.h"
#include "Core/Text/StringTranslator.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "Web/WebScene.h"

#include "engine/base/Array.h"
#include "engine/layout/AnimationManager.h"
#include "engine/text/Label.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kPath = "bmj/result/3";
// The reply gives this page with a leading slash, while requests are counted under the path
// without it.
constexpr const char* kResultPath = "beginnermission/index";

// The alerts' texts and the board's, each told apart.
constexpr const char* kBoardTexts = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>ConnectionError_Retry</key><string>[retry]</string>
    <key>ConnectionError_Retry_Contact</key><string>[contact]</string>
    <key>BeginnerMissionLayer_003</key><string>[clear 3]</string>
    <key>BeginnerMissionLayer_009</key><string>[clear 9]</string>
    <key>BeginnerMissionLayer_012</key><string>[reward 3]</string>
    <key>BeginnerMissionLayer_018</key><string>[reward 9]</string>
    <key>BeginnerMissionLayer_019</key><string>[all clear]</string>
</dict>
</plist>
)";

// Builds the server's answer. The current mission and the cleared states are independent: reply(3,
// false, 3) marks STATE1 to STATE3, while reply(10, false, 4) pairs an impossible mission number
// with four cleared squares. States above clearedUpTo are left out, not sent as false.
std::string reply(int clearNo, bool allClear, int clearedUpTo)
{
    std::string json = R"({"error_cd": 100000, "RESULT_URL": "/beginnermission/index", "CLEAR_NO": )" +
                       std::to_string(clearNo) + R"(, "ALL_CLEAR": )" + (allClear ? "true" : "false");
    for (int i = 1; i <= clearedUpTo; ++i) {
        json += ", \"STATE" + std::to_string(i) + "\": true";
    }
    return json + "}";
}

class BeginnerMissionLayerTest : public DirectionSceneTestFixture {
protected:
    void SetUp() override
    {
        DirectionSceneTestFixture::SetUp();
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
            kBoardTexts, _dir.file("pack/localize/strings_eng.plist")));
        // Dropped after the file is written, so that the next text asked for is loaded from the
        // bracketed strings.
        StringTranslator::Destroy();
    }

    void TearDown() override
    {
        // These addresses are static and would otherwise carry over into the next test.
        BeginnerMissionScene::_accessUrl.clear();
        WebScene::_accessUrl.clear();
        DirectionSceneTestFixture::TearDown();
        // Dropped once more so that the bracketed texts do not reach later tests.
        StringTranslator::Destroy();
    }

    BeginnerMissionScene* enterWith(const std::string& body)
    {
        // The address and the route use the same path and must both be set before the scene is
        // entered. A null result means the scene did not come up, which the tests assert on first.
        BeginnerMissionScene::_accessUrl = kPath;
        _server.setRoute(kPath, body);
        return enter<BeginnerMissionScene>(scene_def::SCENE_BEGINNER_MISSION);
    }

    static BeginnerMissionScene* bmScene()
    {
        // Gives null while another kind of scene is running, and the helpers below build on that.
        return dynamic_cast<BeginnerMissionScene*>(director()->getRunningScene());
    }

    static BeginnerMissionLayer* board()
    {
        BeginnerMissionScene* scene = bmScene();
        engine::Array* stack = scene != nullptr ? scene->getContentsLayerStack() : nullptr;
        // The board is the bottom layer of the contents stack; an empty stack or another type of
        // layer gives null.
        return stack != nullptr && stack->count() > 0
                   ? dynamic_cast<BeginnerMissionLayer*>(stack->getObjectAtIndex(0))
                   : nullptr;
    }

    static BeginnerMissionPanelLayer* panel(int missionNo)
    {
        engine::Node* item = board() != nullptr ? board()->getItemNode(missionNo) : nullptr;
        return item != nullptr ? item->getChildByTag<BeginnerMissionPanelLayer>(BeginnerMissionLayer::kPanelTag)
                               : nullptr;
    }

    static std::string running(BattleResultLayoutLayer* layer)
    {
        engine::AnimationManager* manager = layer != nullptr ? layer->getAnimationManager() : nullptr;
        // An empty name means that nothing is playing, which differs from "(none)", where there is
        // no layer or no animation manager to ask.
        return manager != nullptr ? manager->getRunningSequenceName() : "(none)";
    }

    static std::string navi()
    {
        engine::Label* label = board() != nullptr ? board()->getNaviText() : nullptr;
        return label != nullptr ? label->getString() : "(none)";
    }

    void tapScreen()
    {
        _touches.tap(engine::Vec2(320.0f, 480.0f));
        // One more frame runs so that the checks after a tap see its effect.
        _driver.stepFrames(1);
    }

    // Frames until the reward has played and waits for a tap.
    bool untilRewardShown()
    {
        return _driver.stepUntil([] { return board() != nullptr && board()->getIsGetItem(); }, 600);
    }

    // The web scene shows, and has asked the server for the result page.
    bool leftForResult()
    {
        // The scene change needs frames to take effect. If the web scene is not up by then the
        // answer is false at once, without waiting for a request.
        _driver.stepFrames(2);
        if (shownScene() == nullptr || shownScene()->getSceneId() != scene_def::SCENE_WEB) {
            return false;
        }
        return _driver.stepUntil([&] { return requestsTo(kResultPath) > 0; }, 600);
    }

    // Bound to the driver of the base class, which is constructed before this member.
    testsupport::TouchInjector _touches{_driver};
};

TEST_F(BeginnerMissionLayerTest, SquaresClearedBeforeAreGoneAndTheCurrentOneLightsUp)
{
    ASSERT_NE(enterWith(reply(3, false, 3)), nullptr);
    ASSERT_NE(board(), nullptr);
    for (int i = 1; i <= 9; ++i) {
        ASSERT_NE(board()->getItemNode(i), nullptr) << i;
        // Squares 1 and 2 are gone. Square 3 is marked cleared in the reply too but stays, because
        // it is the current one, whose panel is still to be taken off.
        EXPECT_EQ(board()->getItemNode(i)->isVisible(), i >= 3) << i;
        ASSERT_NE(panel(i), nullptr) << i;
        ASSERT_NE(panel(i)->getPanelSprite(), nullptr) << i;
    }
    EXPECT_EQ(board()->getItemNodeArray()->count(), 9u);
    EXPECT_EQ(board()->getPanelLayerArray()->count(), 9u);
    EXPECT_EQ(running(panel(3)), "light");
    EXPECT_EQ(running(panel(4)), "");
    EXPECT_EQ(navi(), "[clear 3]");
    EXPECT_EQ(BeginnerMissionPanelLayer::pictureOf(3), "phtml/img/swf/beginnermission/panel3.png");
    EXPECT_EQ(BeginnerMissionGetItemLayer::pictureOf(3), "phtml/img/swf/beginnermission/item3.png");
    EXPECT_FALSE(board()->getIsStarted());
}

TEST_F(BeginnerMissionLayerTest, TapsTakeThePanelOffShowTheRewardAndLeadBack)
{
    ASSERT_NE(enterWith(reply(3, false, 3)), nullptr);
    tapScreen();
    EXPECT_TRUE(board()->getIsStarted());
    EXPECT_EQ(running(panel(3)), "get");
    // The reward layer does not exist until the panel has been taken off, so it is waited for
    // before its pointer is used.
    ASSERT_TRUE(_driver.stepUntil([] { return board()->getGetItemLayer() != nullptr; }, 120));
    BeginnerMissionGetItemLayer* reward = board()->getGetItemLayer();
    EXPECT_EQ(reward->getTag(), BeginnerMissionLayer::kGetItemTag);
    EXPECT_EQ(reward->getParent(), board()->getItemGetNode());
    EXPECT_EQ(navi(), "[reward 3]");
    EXPECT_EQ(running(reward), "start");
    // A tap while the reward still plays changes nothing.
    tapScreen();
    EXPECT_FALSE(reward->getRunAnimationFinish());
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_BEGINNER_MISSION);
    ASSERT_TRUE(untilRewardShown());
    EXPECT_TRUE(reward->getRunAnimationFinish());
    tapScreen();
    EXPECT_TRUE(leftForResult());
    EXPECT_EQ(alertOnScreen(), nullptr);
}

TEST_F(BeginnerMissionLayerTest, TheLastMissionPlaysTheEndAndTakesAThirdTap)
{
    ASSERT_NE(enterWith(reply(9, true, 9)), nullptr);
    for (int i = 1; i <= 9; ++i) {
        // All nine states are cleared, yet the ninth square stays as the current one.
        EXPECT_EQ(board()->getItemNode(i)->isVisible(), i == 9) << i;
    }
    tapScreen();
    ASSERT_TRUE(untilRewardShown());
    EXPECT_EQ(navi(), "[reward 9]");
    tapScreen();
    // The second tap ends the wait on the reward and starts the closing animation. The last flag
    // rises when that animation is over, so between the two neither flag is set.
    EXPECT_FALSE(board()->getIsGetItem());
    EXPECT_EQ(running(board()), "end");
    EXPECT_FALSE(board()->getIsLast());
    // Taps during the closing animation do nothing.
    tapScreen();
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_BEGINNER_MISSION);
    ASSERT_TRUE(_driver.stepUntil([] { return board()->getIsLast(); }, 120));
    EXPECT_EQ(navi(), "[all clear]");
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_BEGINNER_MISSION);
    tapScreen();
    EXPECT_TRUE(leftForResult());
}

class BeginnerMissionBadNumberTest : public BeginnerMissionLayerTest, public ::testing::WithParamInterface<int> {};

TEST_P(BeginnerMissionBadNumberTest, LightsNothingAndTheFirstTapLeadsBack)
{
    ASSERT_NE(enterWith(reply(GetParam(), false, 4)), nullptr);
    ASSERT_NE(board(), nullptr);
    for (int i = 1; i <= 9; ++i) {
        // No square is the current one here, so the four cleared squares are all hidden and 5 to 9
        // stay without a running animation.
        EXPECT_EQ(board()->getItemNode(i)->isVisible(), i > 4) << i;
        EXPECT_EQ(running(panel(i)), "") << i;
    }
    EXPECT_EQ(navi(), "");
    // With no reward to show, a single tap is enough to leave.
    tapScreen();
    EXPECT_TRUE(leftForResult());
}

// The values just outside the range on both sides, a negative one, and the largest int, to which
// nothing can be added without overflow.
INSTANTIATE_TEST_SUITE_P(Numbers, BeginnerMissionBadNumberTest, ::testing::Values(0, 10, -3, 2147483647));

TEST_F(BeginnerMissionLayerTest, TheBackKeyNeverLeaves)
{
    ASSERT_NE(enterWith(reply(3, false, 3)), nullptr);
    KeyEventHandleLayer* keys = bmScene()->getHandleLayer();
    ASSERT_NE(keys, nullptr);
    // The board is cast to the observer type so that both sides compare as the same kind of
    // pointer.
    EXPECT_EQ(keys->getTargetObserver(), static_cast<KeyEventHandleLayerObserver*>(board()));
    _touches.pressKey(engine::KeyCode::Back);
    _driver.stepFrames(2);
    ASSERT_NE(bmScene(), nullptr);
    EXPECT_EQ(alertOnScreen(), nullptr);
    EXPECT_FALSE(board()->getIsStarted());
}

TEST_F(BeginnerMissionLayerTest, ARefusedResultUrlEndsInTheContactAlert)
{
    // Mission number 0 makes the first tap try to leave at once, so the address is judged without
    // playing a reward. It names a full address on another host instead of a path; the scene must
    // stay and show the alert.
    ASSERT_NE(enterWith(R"({"error_cd": 100000, "RESULT_URL": "https://evil.example/x", "CLEAR_NO": 0})"), nullptr);
    tapScreen();
    _driver.stepFrames(2);
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_BEGINNER_MISSION);
    EXPECT_EQ(alertText(), "[contact]");
}

TEST_F(BeginnerMissionLayerTest, TheBoardLetsGoOfItsArraysWhenItLeaves)
{
    ASSERT_NE(enterWith(reply(3, false, 3)), nullptr);
    BeginnerMissionLayer* layer = board();
    ASSERT_NE(layer, nullptr);
    // The extra reference keeps the board alive after its scene is replaced, so its arrays can
    // still be asked for; the release at the end balances it.
    layer->retain();
    SceneManager::sharedManager()->replace(scene_def::SCENE_TITLE);
    // The replacement happens over the following frames, and the board leaves in the course of
    // them.
    _driver.stepFrames(3);
    EXPECT_EQ(layer->getItemNodeArray(), nullptr);
    EXPECT_EQ(layer->getPanelLayerArray(), nullptr);
    layer->release();
}

} // namespace
