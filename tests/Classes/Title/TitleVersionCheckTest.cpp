/*
 * Takes the title from a live start button through its version check against the loopback server.
 * A test sets the answer for the check's path, gets a ready title, taps start, hands in the
 * advertising id in the platform's place and lets the answer be handled. It then looks at the
 * alert, the shown scene, the stored values or the requests the server saw. The answer has to be
 * set before the tap, and the clock helper works only after the ready title has fixed its whole
 * second. Three parameterised suites reuse the same steps for the id, the answers and the next
 * scene.
 */
#include "Classes/Title/TitleTestFixture.h"

#include "QOX/PageMenu/QOXScene.h"

#include "support/KeptBattle.h"

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Fault = server::LoopbackGameServer::Fault;

// How the server treats the version check. Only Json uses the reply text of a case; the other
// kinds ignore it.
enum class Answer { Json, NoResponse, Undecodable, Drip };

// Keeps two values for each test: the whole second that clock readings count from, and the
// client's transfer timeout as it was before the test.
class TitleVersionCheckTest : public TitleTestFixture {
protected:
    void SetUp() override
    {
        TitleTestFixture::SetUp();
        // The check is expected to send this text back unchanged in its "ldata" field, as it does
        // the notice id below in "push_notice_id".
        storeLoginData("bG9naW4=");
        engine::UserDefault::getInstance()->setStringForKey("pushNoticeId", "notice-7");
        // The HTTP client is shared by the tests, and the Drip answer shortens its timeout, so the
        // old value is kept for TearDown.
        _savedTransferTimeout = engine::HttpClient::getInstance()->getTimeoutForTransfer();
    }
    void TearDown() override
    {
        // Without this the two-second deadline of a Drip case would stay in force for the tests
        // that run after it.
        engine::HttpClient::getInstance()->setTimeoutForTransfer(_savedTransferTimeout);
        TitleTestFixture::TearDown();
    }

    // A registered title with its start button live; the clock's whole second is kept.
    TitleLayer* readyTitle()
    {
        // May be null when the title never gets ready; callers assert on the result before they
        // use it.
        TitleLayer* layer = enterReadyTitle();
        // The fixture's clock stands a quarter second past a whole second; floor drops that part,
        // so clockAt(0.25) means 0.25 s into this very second.
        _second = std::floor(engine::Clock::nowSeconds());
        // Calls recorded while the title was coming up are dropped, so counts such as
        // advertisingIdRequests() start from zero at the first tap.
        _platform->clearCalls();
        _audio->clearCalls();
        return layer;
    }

    // The clock `seconds` after the whole second the title became ready at.
    void clockAt(double seconds) { engine::Clock::setManualTime(_second + seconds); }

    // A start tap, the platform's advertising id, and the check's answer handled.
    void startAndAnswer(TitleLayer* layer, const std::string& id = "ad-123", bool flag = true)
    {
        // The tap only asks the platform for the id. The test plays the platform and hands the id
        // in, and the check goes out after that.
        tapStart(layer);
        quorel::plugin::PlatformSupport::receiveAdvertisingId(id, flag);
        answersArrive();
        // Extra frames for what the answer sets off, an alert or a change of scene.
        _driver.stepFrames(2);
    }

    // Sets the outcome of the check; call it before the start tap. `reply` is read for Json only,
    // so the other kinds may pass null.
    void answerWith(Answer answer, const char* reply)
    {
        if (answer == Answer::NoResponse) {
            _server.failPath(kVersionPath, Fault::closeWithoutAnswer());
        } else if (answer == Answer::Drip) {
            // A byte every 0.9 s passes the low-speed rule; only the transfer deadline ends it.
            _server.setRoute(kVersionPath, R"({"error_cd": 0})");
            // The body reads as a success, so leaving the title would show that it was wrongly
            // taken as complete. Its 15 characters alone need 15 x 0.9 = 13.5 s, far more than the
            // 2 s allowed below.
            _server.failPath(kVersionPath, Fault::drip(std::chrono::milliseconds(900)));
            engine::HttpClient::getInstance()->setTimeoutForTransfer(2);
        } else if (answer == Answer::Undecodable) {
            // A raw route sends the text as it stands. Its spaces and exclamation mark are outside
            // the base64 alphabet, so decoding has to fail.
            _server.setRawRoute(kVersionPath, "not base64 at all!", "text/plain");
        } else {
            _server.setRoute(kVersionPath, reply);
        }
    }

    // Set by readyTitle(); until then clockAt() would count from zero.
    double _second = 0.0;
    int _savedTransferTimeout = 0;
};

// ---- the start button -------------------------------------------------------------------------

TEST_F(TitleVersionCheckTest, TwoTapsWithinTwoSecondsAskForTheAdvertisingIdOnce)
{
    TitleLayer* layer = readyTitle();
    ASSERT_NE(layer, nullptr);
    clockAt(0.25);
    tapStart(layer);
    EXPECT_EQ(advertisingIdRequests(), 1);
    // The busy indicator is up from the tap on, while the id is still awaited.
    EXPECT_TRUE(busy());
    // The rule counts whole seconds: 1.9 falls in second 1, one after the first tap's second 0, so
    // this tap is ignored.
    clockAt(1.9);
    tapStart(layer);
    EXPECT_EQ(advertisingIdRequests(), 1);

    // One id handed in gives one check, however many taps came before it.
    quorel::plugin::PlatformSupport::receiveAdvertisingId("ad-123", true);
    answersArrive();
    EXPECT_EQ(requestsTo(kVersionPath), 1);
}

TEST_F(TitleVersionCheckTest, AfterAFailedCheckTheFirstLateTapOnlyRearmsTheButton)
{
    // Code 7 has no handling of its own, so the check ends in an alert on the title that can be
    // closed.
    answerWith(Answer::Json, R"({"error_cd": 7})");
    TitleLayer* layer = readyTitle();
    ASSERT_NE(layer, nullptr);
    clockAt(0.25);
    startAndAnswer(layer);
    ASSERT_NE(alertOf(layer), nullptr);
    // While the alert shows the button takes nothing.
    layer->onPressButtonToGameStart(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    // Closing declines the retry. The alert has to be gone before the taps below can reach the
    // button.
    alertOf(layer)->menuAlertPressByTag(KWAlertLayer::kTagCloseButton);
    _driver.stepFrames(2);
    ASSERT_EQ(alertOf(layer), nullptr);

    // The last press counted was in second 0. Now it is second 2, and 2 - 0 is not more than 2, so
    // the tap is dropped and the stored press stays as it was.
    clockAt(2.25);
    tapStart(layer);
    EXPECT_EQ(advertisingIdRequests(), 1) << "two seconds are not more than two";
    // 3 - 0 is more than 2, so this tap resets the stored press to 0 but asks for nothing. Had the
    // tap in second 2 been stored, the difference would be 1 and nothing would re-arm.
    clockAt(3.25);
    tapStart(layer);
    EXPECT_EQ(advertisingIdRequests(), 1) << "the late tap only re-arms";
    EXPECT_EQ(layer->getLastStartPress(), 0);
    // With the stored press at 0 the next tap goes through at once, at the same clock reading.
    tapStart(layer);
    EXPECT_EQ(advertisingIdRequests(), 2);
}

// ---- what the check sends ---------------------------------------------------------------------

struct AdvertisingCase {
    const char* name;
    const char* id;
    bool flag;
    // The "ad_id" field sent; null for none.
    const char* sent;
};

// GoogleTest finds PrintTo by argument-dependent lookup; without it a failing case would be shown
// as the raw bytes of the struct.
void PrintTo(const AdvertisingCase& c, std::ostream* out)
{
    *out << c.name;
}

class TitleAdvertisingTest : public TitleVersionCheckTest, public ::testing::WithParamInterface<AdvertisingCase> {};

TEST_P(TitleAdvertisingTest, TheCheckCarriesTheAdvertisingIdOnlyWithItsFlag)
{
    const AdvertisingCase& c = GetParam();
    // Any code that keeps the title and offers a retry would do; the second half of the test needs
    // that alert.
    _server.setRoute(kVersionPath, R"({"error_cd": 5})");
    TitleLayer* layer = readyTitle();
    ASSERT_NE(layer, nullptr);
    startAndAnswer(layer, c.id, c.flag);

    // The layer keeps the id and the flag as they came, even when the id is not sent.
    EXPECT_EQ(layer->getAdvertisingId(), c.id);
    EXPECT_EQ(layer->getAdvertisingFlag(), c.flag);
    std::optional<server::LoopbackGameServer::Request> check = lastRequestTo(kVersionPath);
    // Stops here if no check was sent, since the lines below read through the optional.
    ASSERT_TRUE(check.has_value());
    EXPECT_EQ(check->method, "POST");
    EXPECT_EQ(check->field("ldata"), "bG9naW4=");
    EXPECT_EQ(check->field("push_notice_id"), "notice-7");
    // The field must be missing altogether; an empty "ad_id" would fail here.
    if (c.sent == nullptr) {
        EXPECT_FALSE(check->field("ad_id").has_value());
    } else {
        EXPECT_EQ(check->field("ad_id"), c.sent);
    }

    // The retry sends the same id again.
    alertOf(layer)->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    answersArrive();
    ASSERT_EQ(requestsTo(kVersionPath), 2);
    // Both sides are optionals, so a field left out of the first check must be left out of the
    // second as well.
    EXPECT_EQ(lastRequestTo(kVersionPath)->field("ad_id"), check->field("ad_id"));
}

INSTANTIATE_TEST_SUITE_P(Ids, TitleAdvertisingTest,
                         ::testing::Values(AdvertisingCase{"WithFlag", "ad-123", true, "ad-123"},
                                           AdvertisingCase{"WithoutFlag", "ad-123", false, nullptr},
                                           AdvertisingCase{"NoneFound", "", false, nullptr}),
                         [](const ::testing::TestParamInfo<AdvertisingCase>& info) {
                             // The name becomes part of the test's name, so it may hold only
                             // letters, digits and underscores and must differ from case to case.
                             return std::string(info.param.name);
                         });

// ---- the answer -------------------------------------------------------------------------------

struct VersionCase {
    const char* name;
    Answer answer;
    const char* reply;
    // Where the game goes; the title when it stays.
    scene_def::SceneId scene;
    // The alert over the title; empty for none.
    const char* alert;
    // Whether OK sends the check again. The same flag says whether the alert has a close button.
    bool retries;
    bool busyAfter;
    // True in the rows whose reply has a whole-number code, whatever that code is. With no reply
    // or an unreadable one the id stays stored.
    bool pushNoticeCleared;
};

void PrintTo(const VersionCase& c, std::ostream* out)
{
    *out << c.name;
}

class TitleVersionAnswerTest : public TitleVersionCheckTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(TitleVersionAnswerTest, EachAnswerLeadsWhereItShould)
{
    const VersionCase& c = GetParam();
    answerWith(c.answer, c.reply);
    TitleLayer* layer = readyTitle();
    ASSERT_NE(layer, nullptr);
    startAndAnswer(layer);

    EXPECT_EQ(requestsTo(kVersionPath), 1);
    // A failed check shows up here as the title scene, which the rows write as kStays.
    EXPECT_EQ(shownScene()->getSceneId(), c.scene);
    EXPECT_EQ(busy(), c.busyAfter);
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("pushNoticeId"),
              c.pushNoticeCleared ? "" : "notice-7");
    if (c.scene == scene_def::SCENE_MENU_PAGE) {
        auto* menu = dynamic_cast<QOXScene*>(shownScene());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getPageId(), TitleLayer::kResourceUpdatePageId);
    }
    if (c.scene == scene_def::SCENE_MAINTENANCE) {
        ASSERT_NE(MaintenanceScene::getDownloadJsonList(), nullptr);
        EXPECT_EQ(MaintenanceScene::getDownloadJsonList()->getStringByKey("message", ""), "closed");
    }
    // Past this point the alert is looked up on the layer, which belongs to the title scene, so
    // cases that left the title end here.
    if (c.scene != scene_def::SCENE_TITLE) {
        return;
    }
    KWAlertLayer* alert = alertOf(layer);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getMessage(), c.alert);
    engine::Node* close = alert->getChildByTag(KWAlertLayer::kTagMenu)->getChildByTag(KWAlertLayer::kTagCloseButton);
    EXPECT_EQ(close != nullptr, c.retries) << "a retry can be declined";

    alert->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    answersArrive();
    // The route or fault is still in place, so a retry meets the same answer; only the number of
    // requests matters.
    EXPECT_EQ(requestsTo(kVersionPath), c.retries ? 2 : 1);
}

constexpr scene_def::SceneId kStays = scene_def::SCENE_TITLE;

// The alert texts are the bracketed ones of the fixture. A missing or timed-out reply gives error
// 0002 with a retry, a reply that came but cannot be read gives 0001 without one, and an unknown
// server code is shown as it is, with a retry.
INSTANTIATE_TEST_SUITE_P(
    Replies, TitleVersionAnswerTest,
    ::testing::Values(
        VersionCase{"Ok", Answer::Json, R"({"error_cd": 0})", scene_def::SCENE_WEB, "", false, true, true},
        // The update page asks for its download list at once, with the busy indicator.
        VersionCase{"ResourceUpdate", Answer::Json, R"({"error_cd": 1})", scene_def::SCENE_MENU_PAGE, "", false, true,
                    true},
        VersionCase{"StoreUpdate", Answer::Json, R"({"error_cd": 999996})", kStays, "[latest][store]", false, false,
                    true},
        VersionCase{"Maintenance", Answer::Json, R"({"error_cd": 999998, "message": "closed"})",
                    scene_def::SCENE_MAINTENANCE, "", false, false, true},
        VersionCase{"OtherCode", Answer::Json, R"({"error_cd": 100001})", kStays, "[confirm]\n \nerror:100001", true,
                    false, true},
        VersionCase{"NoResponse", Answer::NoResponse, nullptr, kStays, "[confirm]\n \nerror:0002", true, false, false},
        VersionCase{"Undecodable", Answer::Undecodable, nullptr, kStays, "[contact]\n \nerror:0001", false, false,
                    false},
        VersionCase{"NoErrorCode", Answer::Json, R"({"message": "hello"})", kStays, "[contact]\n \nerror:0001", false,
                    false, false},
        VersionCase{"Dripping", Answer::Drip, nullptr, kStays, "[confirm]\n \nerror:0002", true, false, false},
        // A code that is not a number is an unreadable reply, never the success it might read as.
        VersionCase{"NullCode", Answer::Json, R"({"error_cd": null})", kStays, "[contact]\n \nerror:0001", false, false,
                    false},
        VersionCase{"TextCode", Answer::Json, R"({"error_cd": "0"})", kStays, "[contact]\n \nerror:0001", false, false,
                    false},
        VersionCase{"ObjectCode", Answer::Json, R"({"error_cd": {"a": 0}})", kStays, "[contact]\n \nerror:0001", false,
                    false, false},
        VersionCase{"ArrayCode", Answer::Json, R"({"error_cd": [0]})", kStays, "[contact]\n \nerror:0001", false, false,
                    false},
        VersionCase{"FractionCode", Answer::Json, R"({"error_cd": 0.5})", kStays, "[contact]\n \nerror:0001", false,
                    false, false},
        VersionCase{"TrueCode", Answer::Json, R"({"error_cd": true})", kStays, "[contact]\n \nerror:0001", false, false,
                    false}),
    [](const ::testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.name); });

TEST_F(TitleVersionCheckTest, TheStoreAlertOfTheCheckOpensTheStore)
{
    answerWith(Answer::Json, R"({"error_cd": 999996})");
    TitleLayer* layer = readyTitle();
    ASSERT_NE(layer, nullptr);
    startAndAnswer(layer);
    ASSERT_NE(alertOf(layer), nullptr);
    // The whole list of calls is compared below, so those of the check itself are cleared first.
    _platform->clearCalls();
    alertOf(layer)->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    EXPECT_EQ(_platform->callTexts(),
              std::vector<std::string>{"launchUrl(market://details?id=" + KWScene::getStorePackageId() + ")"});
}

TEST_F(TitleVersionCheckTest, TheUnreadableAnswersAlertSaysOK)
{
    answerWith(Answer::Undecodable, nullptr);
    TitleLayer* layer = readyTitle();
    ASSERT_NE(layer, nullptr);
    startAndAnswer(layer);
    KWAlertLayer* alert = alertOf(layer);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(okCaptionOf(alert), "O K");
}

// ---- the next scene ---------------------------------------------------------------------------

struct NextSceneCase {
    const char* name;
    // Stored before the title opens. The flag alone decides for the tutorial, whether a battle is
    // kept or not.
    bool tutorialFlag;
    // Null for no kept battle.
    std::optional<testsupport::KeptBattle> battle;
    scene_def::SceneId scene;
};

void PrintTo(const NextSceneCase& c, std::ostream* out)
{
    *out << c.name;
}

class TitleNextSceneTest : public TitleVersionCheckTest, public ::testing::WithParamInterface<NextSceneCase> {};

TEST_P(TitleNextSceneTest, AGoodCheckGoesWhereTheGameWasLeft)
{
    const NextSceneCase& c = GetParam();
    if (c.battle) {
        // A silent write failure would let the EndedBattle case pass for the wrong reason, as no
        // battle at all also leads to the web scene.
        ASSERT_TRUE(testsupport::writeKeptBattle(*c.battle));
    }
    // Written for false too, so that each case states its value. The key's odd spelling has to
    // match what the title reads.
    engine::UserDefault::getInstance()->setBoolForKey("tutoBattleFLg", c.tutorialFlag);
    TitleLayer* layer = readyTitle();
    ASSERT_NE(layer, nullptr);
    startAndAnswer(layer);
    EXPECT_EQ(shownScene()->getSceneId(), c.scene);
    EXPECT_EQ(director()->getRunningScene(), shownScene()) << "no transition";
}

constexpr testsupport::KeptBattle kBattle{};
// The flags go by position: the third alone marks the tutorial battle, and the first alone marks
// the ended one.
constexpr testsupport::KeptBattle kTutorialBattle{false, false, true, false};
constexpr testsupport::KeptBattle kEndedBattle{true, false, false, false};

// The rows give the order of precedence: the tutorial flag first, then a battle that has not
// ended, in its own kind of scene, and the web scene when neither applies.
INSTANTIATE_TEST_SUITE_P(
    Saves, TitleNextSceneTest,
    ::testing::Values(NextSceneCase{"TutorialFlagWinsOverABattle", true, kBattle, scene_def::SCENE_BATTLE_TUTORIAL},
                      NextSceneCase{"TutorialFlagWithAnEndedBattle", true, kEndedBattle,
                                    scene_def::SCENE_BATTLE_TUTORIAL},
                      NextSceneCase{"BattleToResume", false, kBattle, scene_def::SCENE_BATTLE},
                      NextSceneCase{"TutorialBattleToResume", false, kTutorialBattle, scene_def::SCENE_BATTLE_TUTORIAL},
                      NextSceneCase{"EndedBattle", false, kEndedBattle, scene_def::SCENE_WEB},
                      NextSceneCase{"Nothing", false, std::nullopt, scene_def::SCENE_WEB}),
    [](const ::testing::TestParamInfo<NextSceneCase>& info) { return std::string(info.param.name); });

} // namespace
