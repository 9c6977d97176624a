/*
 * Plays the continue offer from the battle's CONTINUE step to each of its ends: revival,
 * surrender, a retry alert, the store or maintenance. showContinue() opens the offer in the battle
 * scene's modal, and settleAfter() then waits for a named timeline, since the back key is ignored
 * while one runs. The request is reached either by tapping through the heal and warning screens or
 * by calling httpContinue() directly. A loopback server supplies the reply, and the tests judge
 * the outcome by the step, the coins and the number of requests. Stage data and the stored
 * continue count are set before the offer opens, because its labels are checked against them.
 */
#include "BattleMenuFixture.h"

#include "Battle/Menu/BattleContinueLayer.h"
#include "Battle/Step/BStepID.h"
#include "Core/Scene/SceneDef.h"
#include "Maintenance/MaintenanceScene.h"
#include "support/AudioRecording.h"

#include "engine/layout/AnimationManager.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using server::LoopbackGameServer;

constexpr const char* kDecideSound = "sounds/web/se/dec.mp3";
constexpr const char* kCancelSound = "sounds/app/se/cancel.mp3";

class BattleContinueLayerTest : public BattleMenuFixture {
protected:
    void SetUp() override
    {
        BattleMenuFixture::SetUp();
        // The count is stored outside the layer, and an accepted continue raises it. It is reset
        // after the base set-up so that a former value cannot shift the number of continues left.
        engine::UserDefault::getInstance()->setIntegerForKey("battleContinueCount", 0);
    }

    // The continue offer as the CONTINUE step shows it, found in the battle scene's modal.
    BattleContinueLayer* showContinue()
    {
        // Two frames pass before the modal is looked up. The result is null when there is no modal
        // or no offer in it, so callers assert on it first.
        battle()->changeStep(BStepID::CONTINUE);
        _driver.stepFrames(2);
        ModalLayer* modal = shownModal();
        return modal != nullptr ? findIn(modal) : nullptr;
    }
    // Searches depth first, testing a node before its children, and returns the first match or
    // null. The node passed in must not be null.
    static BattleContinueLayer* findIn(engine::Node* node)
    {
        if (auto* found = dynamic_cast<BattleContinueLayer*>(node)) {
            return found;
        }
        for (engine::Node* child : node->getChildren()) {
            if (BattleContinueLayer* found = findIn(child)) {
                return found;
            }
        }
        return nullptr;
    }
    // An unknown member and a member that is not a label both read "(none)", as dynamic_cast turns
    // either into null.
    static std::string labelText(BattleContinueLayer* layer, const char* member)
    {
        auto* label = dynamic_cast<engine::Label*>(layer->getMemberNode(member));
        return label != nullptr ? label->getString() : "(none)";
    }
    // The label is not read as a member of its own but found by tag, two levels below the count
    // layer. The nodes on the way are used unchecked, so this is called only where a count is
    // expected to show.
    static engine::Label* countLabel(BattleContinueLayer* layer)
    {
        engine::Node* base =
            layer->getMemberNode("ccbLayerContinueCount")->getChildByTag(BattleContinueLayer::kTagCountBase);
        return dynamic_cast<engine::Label*>(base->getChildByTag(BattleContinueLayer::kTagCountLabel));
    }
    // Runs frames until the layer's timelines stand still after `name` completed.
    bool settleAfter(BattleContinueLayer* layer, const std::string& name)
    {
        // The completed name alone is not enough, as it stays set while the next timeline runs;
        // key handling must be enabled again as well. False means that 300 frames went by without
        // both. A name that completed earlier, with nothing running now, is accepted at once.
        engine::AnimationManager* timelines = layer->getCcbAnimationManager();
        return _driver.stepUntil(
            [&] { return timelines->getLastCompletedSequenceName() == name && layer->getKeyHandleEnable(); }, 300);
    }
    std::string running(BattleContinueLayer* layer) const
    {
        return layer->getCcbAnimationManager()->getRunningSequenceName();
    }
    int effectsPlayed(const std::string& path) const
    {
        // Counts whole paths over everything recorded so far, so a test that wants one press
        // compares with an earlier count.
        const std::vector<std::string> played = testsupport::audioCalls(_audio, "playEffect");
        return static_cast<int>(std::count(played.begin(), played.end(), path));
    }
    bool waitForReply(const std::function<bool()>& condition)
    {
        // The reply comes through a server and not from the frame loop, so the wait is given a
        // time limit of 10 seconds besides the 3000 frames.
        return _driver.stepUntil(condition, 3000, std::chrono::milliseconds(10000));
    }
    // The player's way to the request: revive on the heal screen, then confirm the warning.
    void confirmTheContinue(BattleContinueLayer* layer)
    {
        // A failed ASSERT leaves only this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well. On return "warning_finish" has just started and
        // nothing has been sent yet.
        ASSERT_TRUE(settleAfter(layer, "heal_intro"));
        tapButton(layer->getButton("ccbButtonHealFinish"));
        ASSERT_TRUE(settleAfter(layer, "warning_intro"));
        tapButton(layer->getButton("ccbButtonWarningFinish"));
    }
    // The continue request, sent as the end of "warning_finish" sends it.
    void sendRequest(BattleContinueLayer* layer)
    {
        // Clearing first makes requestCount() cover only what follows: one for this call and two
        // after a retry.
        _server.clearRequests();
        layer->httpContinue();
    }
};

TEST_F(BattleContinueLayerTest, ShowsTheCoinsTheGatheredItemsAndTheLastContinueInYellow)
{
    // Box counts are keyed by rarity as text. Key "1" fills the plain count with 2 and key "2" the
    // silver count with 1; gold has no entry and must read 0.
    engine::Dictionary* boxes = engine::Dictionary::create();
    boxes->setObject(number(2), "1");
    boxes->setObject(number(1), "2");
    setStage({{"amount", number(500)},
              {"get_silver_coin_num", number(12)},
              {"get_mana_num", number(34)},
              {"get_tresure_box_num_by_rare", boxes},
              {"continue_limit", number(3)}});
    // With a limit of 3 and 2 used, 3 - 2 = 1 continue is left, the one case that turns the label
    // yellow.
    engine::UserDefault::getInstance()->setIntegerForKey("battleContinueCount", 2);
    BattleContinueLayer* layer = showContinue();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getTag(), BattleLayer::kTagContinue);
    EXPECT_EQ(labelText(layer, "_ccbHaveAmountHeal"), "Coins: 500");
    EXPECT_EQ(labelText(layer, "_ccbHaveAmountWarning"), "Coins: 500");
    EXPECT_EQ(labelText(layer, "_ccbSilverCoinByHeal"), "12");
    EXPECT_EQ(labelText(layer, "_ccbManaByHeal"), "34");
    EXPECT_EQ(labelText(layer, "_ccbBoxByHeal"), "2");
    EXPECT_EQ(labelText(layer, "_ccbBoxSilverByHeal"), "1");
    EXPECT_EQ(labelText(layer, "_ccbBoxGoldByHeal"), "0");
    EXPECT_EQ(countLabel(layer)->getString(), "Continues left: 1");
    EXPECT_EQ(countLabel(layer)->getColor(), engine::Color3B(255, 255, 0));
    EXPECT_TRUE(layer->getMemberNode("ccbLayerContinueCount")->isVisible());
    EXPECT_EQ(running(layer), "heal_intro");
    EXPECT_EQ(layer->getButton("ccbButtonHeal")->getTitleForState(engine::Control::State::HIGH_LIGHTED), "Continue");
    EXPECT_EQ(layer->getButton("ccbButtonSurrender")->getTitleBMFontForState(engine::Control::State::SELECTED),
              "fonts/gsan-serif2.fnt");
    EXPECT_FLOAT_EQ(layer->getButton("ccbButtonHealFinish")->getLabelAnchorPoint().y, 0.4f);
}

// One limit and usage pair with the expected display. The number shown is the limit minus the used
// count, and text matters only when shown is true.
struct CountCase {
    const char* name;
    int limit; // -1: the stage sets none
    int used;
    bool shown;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CountCase. Failures then print the case's name instead of its bytes.
void PrintTo(const CountCase& c, std::ostream* out)
{
    *out << c.name;
}

class ContinueCountTest : public BattleContinueLayerTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ContinueCountTest, TheCountShowsOnlyWhileALimitLeavesContinues)
{
    const CountCase& c = GetParam();
    // For -1 the stage is left alone, which tests a stage without the key and not one with a
    // negative limit.
    if (c.limit >= 0) {
        setStage({{"continue_limit", number(c.limit)}});
    }
    engine::UserDefault::getInstance()->setIntegerForKey("battleContinueCount", c.used);
    BattleContinueLayer* layer = showContinue();
    ASSERT_NE(layer, nullptr);
    engine::Node* count = layer->getMemberNode("ccbLayerContinueCount");
    EXPECT_EQ(count->isVisible(), c.shown);
    // A hidden count is both invisible and scaled to 0, so code that shows it again has to restore
    // both.
    EXPECT_FLOAT_EQ(count->getScale(), c.shown ? 1.0f : 0.0f);
    if (c.shown) {
        EXPECT_EQ(countLabel(layer)->getString(), c.text);
        EXPECT_EQ(countLabel(layer)->getColor(), engine::Color3B::WHITE) << "only the last continue is yellow";
    }
}

// Results of zero or less hide the count: 2 - 2 = 0 and 1 - 4 = -3 both show nothing, not a
// negative number. The names become part of the test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Limits, ContinueCountTest,
                         ::testing::Values(CountCase{"NoLimit", -1, 0, false, ""},
                                           CountCase{"ThreeLeft", 3, 0, true, "Continues left: 3"},
                                           CountCase{"AllUsed", 2, 2, false, ""},
                                           CountCase{"MoreUsedThanAllowed", 1, 4, false, ""}),
                         [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

// The key's meaning hangs on the last completed timeline and not on the visible screen. The heal
// screen is reached twice here, and back works after "heal_intro" but not after "intro_to_heal".
TEST_F(BattleContinueLayerTest, TheBackKeyFollowsTheLastCompletedTimelineAndWaitsWhileOneRuns)
{
    BattleContinueLayer* layer = showContinue();
    ASSERT_NE(layer, nullptr);
    pressBack();
    EXPECT_EQ(running(layer), "heal_intro") << "the opening timeline still runs: the key is ignored";

    ASSERT_TRUE(settleAfter(layer, "heal_intro"));
    pressBack();
    EXPECT_EQ(running(layer), "heal_cancel");
    pressBack();
    EXPECT_EQ(running(layer), "heal_cancel") << "a second press while it runs does nothing";

    // "heal_cancel" leads on to "intro" by itself, so the wait is for the second name; a press in
    // between would be ignored.
    ASSERT_TRUE(settleAfter(layer, "intro"));
    pressBack();
    EXPECT_EQ(running(layer), "intro_to_heal");
    ASSERT_TRUE(settleAfter(layer, "intro_to_heal"));
    pressBack();
    EXPECT_EQ(running(layer), "") << "the heal screen opened from the menu takes no back key";

    // The button still works on the heal screen that takes no back key, so only the key is blocked
    // there.
    tapButton(layer->getButton("ccbButtonHealFinish"));
    ASSERT_TRUE(settleAfter(layer, "warning_intro"));
    // Taken just before the press, so cancel sounds from earlier in the test do not count.
    const int cancels = effectsPlayed(kCancelSound);
    pressBack();
    EXPECT_EQ(running(layer), "warning_cancel");
    _driver.stepFrames(1);
    EXPECT_EQ(effectsPlayed(kCancelSound), cancels + 1);
    ASSERT_TRUE(settleAfter(layer, "heal_intro")) << "the warning's cancel leads back to the heal screen";
    // Moving between the screens must not contact the server; only a confirmed warning does.
    EXPECT_EQ(_server.requestCount(), 0u);
}

TEST_F(BattleContinueLayerTest, SurrenderGivesUpAndClosesTheModal)
{
    BattleContinueLayer* layer = showContinue();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(settleAfter(layer, "heal_intro"));
    // Surrender sits on the menu screen, which is reached by cancelling the heal screen the offer
    // opens with.
    tapButton(layer->getButton("ccbButtonHealCancel"));
    ASSERT_TRUE(settleAfter(layer, "intro"));
    tapButton(layer->getButton("ccbButtonSurrender"));
    // The flag, the closed modal and the new step are checked without a frame in between, so all
    // three must be done within the tap.
    EXPECT_TRUE(battle()->getDataManager()->getGiveUpFlag());
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(battle()->getStep(), BStepID::GAME_OVER);
    _driver.stepFrames(1);
    EXPECT_EQ(effectsPlayed(kCancelSound), 1) << "the heal screen's cancel";
    EXPECT_EQ(effectsPlayed(kDecideSound), 1) << "the surrender";
}

TEST_F(BattleContinueLayerTest, AnAcceptedContinueBooksTheCoinsAndRevivesTheParty)
{
    // The key holds characters that form encoding must escape; an unescaped "+" would arrive as a
    // space. The battle id is stored as a number and expected as text in "bid".
    setStage({{"amount", number(500)}, {"key", text("k+1/x=")}, {"battle_id", number(4021)}});
    BattleContinueLayer* layer = showContinue();
    ASSERT_NE(layer, nullptr);
    ASSERT_NO_FATAL_FAILURE(confirmTheContinue(layer));
    EXPECT_EQ(running(layer), "warning_finish");
    EXPECT_EQ(_server.requestCount(), 0u) << "the request waits for the timeline's end";

    // The step changes only once the reply has been handled, so the coins and the count can be
    // read right after it.
    ASSERT_TRUE(waitForReply([&] { return battle()->getStep() == BStepID::RESURRECTION; }));
    ASSERT_EQ(_server.requestCount(), 1u);
    const LoopbackGameServer::Request request = _server.requests().front();
    EXPECT_EQ(request.path, "vvv/con");
    EXPECT_EQ(request.field("key"), "k+1/x=");
    EXPECT_EQ(request.field("bid"), "4021");
    // One continue costs 100 coins here: 500 - 100 = 400.
    EXPECT_EQ(battle()->getDataManager()->getStageData()->getAmount(), 400);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("battleContinueCount", 0), 1);
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_FALSE(busyIndicatorShown());
}

// ---- the reply table ----------------------------------------------------------------------------

enum class Answer { NoResponse, ServerError, OtherCode, NotJson, EmptyObject };

// One kind of bad answer and the alert it must raise. The message is a key for StringTranslator,
// and twoButtons tells whether a close button stands beside OK.
struct RetryCase {
    const char* name;
    Answer answer;
    const char* message;
    bool twoButtons;
};

void PrintTo(const RetryCase& c, std::ostream* out)
{
    *out << c.name;
}

class ContinueRetryTest : public BattleContinueLayerTest, public ::testing::WithParamInterface<RetryCase> {};

// Each case runs in two halves. First the failure must raise the alert and book nothing, then OK
// must send the request again and complete the continue.
TEST_P(ContinueRetryTest, AFailedContinueOffersToSendItAgain)
{
    const RetryCase& c = GetParam();
    // The first two cases put a fault on the path, while the other three answer normally with a
    // body that does not accept the continue.
    switch (c.answer) {
    case Answer::NoResponse:
        _server.failPath("vvv/con", LoopbackGameServer::Fault::closeWithoutAnswer());
        break;
    case Answer::ServerError:
        _server.failPath("vvv/con", LoopbackGameServer::Fault::serverError(503));
        break;
    case Answer::OtherCode:
        _server.setRoute("vvv/con", R"({"error_cd": 200001})");
        break;
    case Answer::NotJson:
        _server.setRawRoute("vvv/con", "this is no reply", "text/plain");
        break;
    case Answer::EmptyObject:
        _server.setRoute("vvv/con", "{}");
        break;
    }
    setStage({{"amount", number(300)}});
    BattleContinueLayer* layer = showContinue();
    ASSERT_NE(layer, nullptr);
    // Moves the layer off the origin so that the alert's position is tested. As the alert lies
    // inside the layer, it needs (-30, -40) to cancel the offset of (30, 40).
    layer->setPosition(engine::Vec2(30.0f, 40.0f));
    sendRequest(layer);
    ASSERT_TRUE(waitForReply([&] { return alertIn(layer) != nullptr; }));
    KWAlertLayer* alert = alertIn(layer);
    EXPECT_EQ(alert->getMessage(), StringTranslator::sharedInstance()->getString(c.message));
    EXPECT_EQ(alert->getPosition(), engine::Vec2(-30.0f, -40.0f)) << "the alert sits at the screen's origin";
    engine::Node* menu = alert->getChildByTag(KWAlertLayer::kTagMenu);
    // The comparison checks both directions: a close button must exist in the two-button cases and
    // must be absent in the others.
    EXPECT_EQ(menu->getChildByTag(KWAlertLayer::kTagCloseButton) != nullptr, c.twoButtons);
    EXPECT_EQ(battle()->getDataManager()->getStageData()->getAmount(), 300) << "nothing is booked";
    EXPECT_NE(battle()->getStep(), BStepID::RESURRECTION);
    EXPECT_FALSE(busyIndicatorShown());

    // The server answers the second time.
    _server.clearFaults();
    // Lifting the fault is enough for the first two cases only; the others need their bad body
    // replaced. This reply carries no amount, so the 300 - 100 = 200 below is worked out by the
    // client.
    _server.setRoute("vvv/con", R"({"error_cd": 100000})");
    alert->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    ASSERT_TRUE(waitForReply([&] { return battle()->getStep() == BStepID::RESURRECTION; }));
    EXPECT_EQ(_server.requestCount(), 2u);
    EXPECT_EQ(battle()->getDataManager()->getStageData()->getAmount(), 200);
}

// A failed transfer or an unknown error code gives the plain retry with one button. A reply
// without a readable error code leaves it open whether the continue was accepted, and gets the
// confirming text with a way back.
INSTANTIATE_TEST_SUITE_P(
    Replies, ContinueRetryTest,
    ::testing::Values(RetryCase{"NoResponse", Answer::NoResponse, "ConnectionError_Retry", false},
                      RetryCase{"ServerError", Answer::ServerError, "ConnectionError_Retry", false},
                      RetryCase{"AnotherErrorCode", Answer::OtherCode, "ConnectionError_Retry", false},
                      RetryCase{"NotJson", Answer::NotJson, "ConnectionError_Retry_Confirm", true},
                      RetryCase{"AnObjectWithoutErrorCode", Answer::EmptyObject, "ConnectionError_Retry_Confirm",
                                true}),
    [](const ::testing::TestParamInfo<RetryCase>& info) { return std::string(info.param.name); });

TEST_F(BattleContinueLayerTest, BackFromAnUnreadableReplyReturnsToTheHealScreen)
{
    _server.setRawRoute("vvv/con", "<html>busy</html>");
    BattleContinueLayer* layer = showContinue();
    ASSERT_NE(layer, nullptr);
    ASSERT_NO_FATAL_FAILURE(confirmTheContinue(layer));
    ASSERT_TRUE(waitForReply([&] { return alertIn(layer) != nullptr; }));
    // Closing replays "heal_intro", which makes the back key and the buttons usable as on the
    // first opening. No second request may go out.
    alertIn(layer)->menuAlertPressByTag(KWAlertLayer::kTagCloseButton);
    EXPECT_EQ(running(layer), "heal_intro");
    EXPECT_EQ(_server.requestCount(), 1u);
    EXPECT_NE(shownModal(), nullptr) << "the offer stays";
}

TEST_F(BattleContinueLayerTest, ANewerAppVersionSendsThePlayerToTheStore)
{
    _server.setRoute("vvv/con", R"({"error_cd": 999996})");
    // Set before the request because the id has to appear in the store address checked below.
    KWScene::setStorePackageId("com.example.duskhollow");
    BattleContinueLayer* layer = showContinue();
    ASSERT_NE(layer, nullptr);
    sendRequest(layer);
    ASSERT_TRUE(waitForReply([&] { return alertIn(layer) != nullptr; }));
    const std::string latest = StringTranslator::sharedInstance()->getString("Alert_LatestVersion");
    const std::string store = StringTranslator::sharedInstance()->getString("Alert_MoveToStore");
    EXPECT_EQ(alertIn(layer)->getMessage(), "DuskHollow" + latest + "DuskHollow" + store);
    alertIn(layer)->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    // The platform double records its calls as text, so the store address is searched for within
    // them and nothing is opened.
    const std::vector<std::string> calls = _platform->callTexts();
    EXPECT_NE(std::find_if(calls.begin(), calls.end(),
                           [](const std::string& call) {
                               return call.find("market://details?id=com.example.duskhollow") != std::string::npos;
                           }),
              calls.end());
    // The scene change is checked only after two more frames, unlike the store call, which is
    // expected within the press.
    _driver.stepFrames(2);
    ASSERT_NE(shownScene(), nullptr);
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_ATTENTION);
}

TEST_F(BattleContinueLayerTest, MaintenanceHandsTheReplyToTheMaintenanceScene)
{
    _server.setRoute("vvv/con", R"({"error_cd": 999998, "maintenance_msg": "back soon"})");
    BattleContinueLayer* layer = showContinue();
    ASSERT_NE(layer, nullptr);
    sendRequest(layer);
    ASSERT_TRUE(
        waitForReply([&] { return shownScene() && shownScene()->getSceneId() == scene_def::SCENE_MAINTENANCE; }));
    // The list is held statically by MaintenanceScene and would outlast this test, so it is
    // emptied for those that follow.
    MaintenanceScene::setDownloadJsonList(nullptr);
}

} // namespace
