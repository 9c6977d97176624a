/*
 * Sends requests from layers on stage to a loopback game server and checks what each kind of reply
 * leaves behind: busy indicator, alert, scene, system browser call or music. A typical case
 * arranges the reply, starts the request, steps frames until the layer's handler has run, then
 * compares the recorded outcomes ("success", "error", "notify") and the state of the screen. The
 * reply has to be arranged before the request that should receive it goes out. Three tables of
 * replies run through shared test bodies: one for errors, one for pages destroyed while waiting,
 * one for music. The remaining cases cover the order of events, such as a second request, a
 * repeated press or a layer that leaves the stage and returns.
 */
#include "Classes/Connection/LayerTestFixture.h"

#include "Core/Json/KWJSON.h"

#include "engine/java/HeadlessPlatformSupportJava.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Fault = server::LoopbackGameServer::Fault;
using Subject = QOXHttpConnectionSubject;
using namespace std::chrono_literals;

// Adds nothing to the fixture. GoogleTest wants a single fixture class per suite, so the plain
// cases get this one and the table-driven suites below derive their own from the same base.
class ConnectableLayerTest : public LayerTestFixture {};

// ---- the busy indicator -----------------------------------------------------------------------

TEST_F(ConnectableLayerTest, TheIndicatorShowsForAnAwaitedReplyAndGoesWhenTheHandlerIsDone)
{
    RecordingLayer* page = addPage();
    page->startConnectionByBothDirection(pageRequest());
    // Checked before any frame is stepped, so the indicator has to come up within the start call
    // itself.
    EXPECT_EQ(indicatorShows(), 1);
    EXPECT_TRUE(busy());

    ASSERT_TRUE(runUntilHandled(page));
    EXPECT_EQ(page->handled(), std::vector<std::string>{"success"});
    EXPECT_EQ(indicatorDismissals(), 1);
    EXPECT_FALSE(busy());
    EXPECT_TRUE(page->getConnector()->getSubject()->isPhase(Subject::PHASE_NOT_OBSERVE)) << "let go of";
}

TEST_F(ConnectableLayerTest, AHandlerThatKeepsTheRequestKeepsTheIndicator)
{
    RecordingLayer* page = addPage();
    // The false answer says the handler is not done with the request. The subject then stays
    // completed and the indicator stays up, where the default answer in the case above lets both
    // go.
    page->answerSuccessWith(false);
    page->startConnectionByBothDirection(pageRequest());
    ASSERT_TRUE(runUntilHandled(page));
    // The extra frames give a repeated poll the chance to hand the same completed reply over a
    // second time, which the count of 1 below would show.
    settle();
    EXPECT_EQ(indicatorDismissals(), 0);
    EXPECT_TRUE(busy());
    EXPECT_TRUE(page->getConnector()->getSubject()->isPhase(Subject::PHASE_COMPLETED)) << "the subject stays";
    EXPECT_EQ(page->handled().size(), 1u) << "handed over once";
}

TEST_F(ConnectableLayerTest, AOneWayRequestShowsNothingAndIsNeverHandedOver)
{
    RecordingLayer* page = addPage();
    page->startConnectionByUniDirection(pageRequest());
    // Waits on the server's count because the handler is never called for a one-way request, so
    // there is no handover to wait for.
    ASSERT_TRUE(runUntil([&] { return _server.requestCount() == 1; }));
    settle();
    EXPECT_EQ(indicatorShows(), 0);
    EXPECT_TRUE(page->handled().empty());
    EXPECT_TRUE(page->getConnector()->isWatching()) << "watches until the next start";
}

TEST_F(ConnectableLayerTest, AConnectorWithoutHandlerEndsTheRequestItself)
{
    engine::RefPtr<HttpConnector> connector(HttpConnector::create());
    connector->startBothDirection(pageRequest());
    EXPECT_TRUE(busy());
    ASSERT_TRUE(runUntil([&] {
        // No layer is on stage to poll this connector, so the test calls update itself until the
        // connector stops watching.
        connector->update(0.1f);
        return !connector->isWatching();
    }));
    EXPECT_TRUE(connector->getSubject()->isPhase(Subject::PHASE_NOT_OBSERVE));
    EXPECT_FALSE(busy());
}

// A page that sends its next request from the success handler keeps the indicator for it.
TEST_F(ConnectableLayerTest, AFollowUpRequestSentByTheHandlerKeepsTheIndicator)
{
    RecordingLayer* page = addPage();
    // The second start happens inside the handler of the first reply. Ending the first request
    // afterwards must not take down the indicator that now belongs to the second.
    page->onNextSuccess([](RecordingLayer* self) { self->startConnectionByBothDirection(pageRequest("&step=2")); });
    page->startConnectionByBothDirection(pageRequest("&step=1"));
    ASSERT_TRUE(runUntilHandled(page, 1));
    EXPECT_TRUE(busy()) << "the second request is still out";
    ASSERT_TRUE(runUntilHandled(page, 2));
    EXPECT_FALSE(busy());
    ASSERT_EQ(_server.requestCount(), 2u);
    EXPECT_EQ(_server.requests()[1].field("step"), "2");
}

TEST_F(ConnectableLayerTest, StartingANewRequestDropsTheOneBefore)
{
    RecordingLayer* page = addPage();
    _server.setRoute("page/slow", R"({"error_cd":999995})");
    // The stall keeps the first reply out while the second request starts. Its code 999995 would
    // be recorded as "error" and raise an alert, so a reply that slipped through would show in
    // both checks at the end.
    _server.failPath("page/slow", Fault::stallFor(300ms));
    QOXHttpConnection::RequestParam slow = pageRequest();
    slow.path = "page/slow";
    page->startConnectionByBothDirection(slow);
    // The first request must have reached the server before the next one starts. Otherwise the
    // case might drop a request that was never sent, and no late reply would be tested.
    ASSERT_TRUE(runUntil([&] { return _server.requestCount() == 1; }));
    page->startConnectionByBothDirection(pageRequest());
    ASSERT_TRUE(runUntilHandled(page));
    settle(30);
    EXPECT_EQ(page->handled(), std::vector<std::string>{"success"}) << "the dropped reply was ignored";
    EXPECT_EQ(alertOnScreen(), nullptr);
}

// ---- the error_cd table -----------------------------------------------------------------------

enum class Outcome { RetryAlert, TitleAlert, StoreAlert, VersionPage, FatalPage, Maintenance };

// One failing reply and the reaction it should cause. The message is compared with the subject's
// message for each row, and with the alert's text only where the outcome is an alert; FatalPage
// rows therefore carry a message although no alert appears.
struct ErrorRow {
    const char* name;
    std::function<void(server::LoopbackGameServer&)> arrange;
    Outcome outcome;
    std::string message;
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name in
// failure output instead of the bytes of the struct.
void PrintTo(const ErrorRow& row, std::ostream* out)
{
    *out << row.name;
}

// The text is captured by value because the returned function runs later, when the row's test
// starts, long after the argument here is gone.
std::function<void(server::LoopbackGameServer&)> replyWith(std::string json)
{
    return [json](server::LoopbackGameServer& server) { server.setRoute(LayerTestFixture::kPagePath, json); };
}

// For example, 300001 gives {"error_cd":300001,"message":"m"}. The "m" is there to be told apart
// from the client's own texts: no alert is expected to show it, while the maintenance scene is
// expected to keep it.
std::function<void(server::LoopbackGameServer&)> replyWithCode(int code)
{
    return replyWith(R"({"error_cd":)" + std::to_string(code) + R"(,"message":"m"})");
}

// Must match the alert's text as a whole, so the name is repeated in front of each of the two
// sentences. Only the Code999996 row uses it.
const std::string kStoreMessage = std::string("DuskHollow") + ConnectionTestFixture::kLatestVersionText + "DuskHollow" +
                                  ConnectionTestFixture::kMoveToStoreText;

std::vector<ErrorRow> errorRows()
{
    using LGS = server::LoopbackGameServer;
    // A reply that arrived but carries an error code or cannot be read is expected to give the
    // contact text. The retry text belongs to the rows where no usable answer came at all: a
    // closed connection, a 503 or a missing route.
    const std::string contact = ConnectionTestFixture::kContactText;
    const std::string retry = ConnectionTestFixture::kRetryText;
    // Codes with a reaction of their own come first. 300004, -1 and an object without a code show
    // the fallback, which is the retry alert. NotBase64 sends a body that would mean success if it
    // were read as plain text, so the error it expects proves that the body was not accepted in
    // that form.
    std::vector<ErrorRow> rows = {
        {"Code1", replyWithCode(1), Outcome::VersionPage, ""},
        {"Code300001", replyWithCode(300001), Outcome::FatalPage, contact},
        {"Code300002", replyWithCode(300002), Outcome::FatalPage, contact},
        {"Code300003", replyWithCode(300003), Outcome::FatalPage, contact},
        {"Code999992", replyWithCode(999992), Outcome::TitleAlert, contact},
        {"Code999993", replyWithCode(999993), Outcome::TitleAlert, contact},
        {"Code999994", replyWithCode(999994), Outcome::TitleAlert, contact},
        {"Code999997", replyWithCode(999997), Outcome::TitleAlert, contact},
        {"Code999999", replyWithCode(999999), Outcome::TitleAlert, contact},
        {"Code999996", replyWithCode(999996), Outcome::StoreAlert, kStoreMessage},
        {"Code999998", replyWithCode(999998), Outcome::Maintenance, ""},
        {"Code999995", replyWithCode(999995), Outcome::RetryAlert, contact},
        {"Code300004", replyWithCode(300004), Outcome::RetryAlert, contact},
        {"CodeMinus1", replyWithCode(-1), Outcome::RetryAlert, contact},
        {"EmptyObject", replyWith("{}"), Outcome::RetryAlert, contact},
        {"NotBase64", [](LGS& s) { s.setRawRoute(LayerTestFixture::kPagePath, "{\"error_cd\":0}", "text/plain"); },
         Outcome::RetryAlert, contact},
        {"NoAnswer", [](LGS& s) { s.failNext(Fault::closeWithoutAnswer()); }, Outcome::RetryAlert, retry},
        {"ServerError", [](LGS& s) { s.failNext(Fault::serverError(503)); }, Outcome::RetryAlert, retry},
        {"NotFound", [](LGS& s) { s.removeRoute(LayerTestFixture::kPagePath); }, Outcome::RetryAlert, retry},
    };
    return rows;
}

// Mixes in WithParamInterface rather than deriving from TestWithParam, since the fixture already
// brings ::testing::Test and a second copy of that base would be ambiguous.
class ErrorTableTest : public LayerTestFixture, public ::testing::WithParamInterface<ErrorRow> {};

TEST_P(ErrorTableTest, EachFailureLandsOnItsReaction)
{
    const ErrorRow& row = GetParam();
    // Some rows arm a fault for the next request only, so nothing else may be sent between this
    // line and the page's own request.
    row.arrange(_server);
    RecordingLayer* page = addPage();
    page->startConnectionByBothDirection(pageRequest());
    ASSERT_TRUE(runUntilHandled(page));
    EXPECT_EQ(page->handled(), std::vector<std::string>{"error"});
    EXPECT_EQ(page->getConnector()->getSubject()->getMessage(), row.message);
    EXPECT_FALSE(busy()) << "the common reaction ends the request";
    _driver.stepFrames(2);

    KWAlertLayer* alert = alertOnScreen();
    // Outcomes that change the scene at once are checked here and return. The three alert outcomes
    // break out, and the code below presses the alert's button.
    switch (row.outcome) {
    case Outcome::VersionPage:
    case Outcome::FatalPage:
        EXPECT_EQ(alert, nullptr);
        EXPECT_EQ(shownSceneId(), scene_def::SCENE_WEB);
        // The web scene opens the page on its way in.
        EXPECT_TRUE(runUntil(
            [&] { return !requestsOn(row.outcome == Outcome::VersionPage ? "err/ver" : "err/fatal").empty(); }));
        EXPECT_EQ(WebScene::_accessUrl, "");
        return;
    case Outcome::Maintenance: {
        EXPECT_EQ(alert, nullptr);
        EXPECT_EQ(shownSceneId(), scene_def::SCENE_MAINTENANCE);
        // The reply itself is handed to the maintenance scene, so both its code and its message
        // must still be readable there.
        KWJSON* kept = MaintenanceScene::getDownloadJsonList();
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->getIntegerByKey("error_cd", 0), 999998);
        EXPECT_EQ(kept->getStringByKey("message", ""), "m");
        return;
    }
    case Outcome::RetryAlert:
    case Outcome::TitleAlert:
    case Outcome::StoreAlert:
        break;
    }

    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getMessage(), row.message);
    EXPECT_EQ(shownScene(), _scene) << "an alert first, the scene stays";
    // The caption and the request count are taken before the press, because the press may close
    // the alert and send again.
    const std::string caption = captionOf(alert);
    const std::size_t sent = _server.requestCount();
    alert->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    _driver.stepFrames(2);
    switch (row.outcome) {
    case Outcome::RetryAlert:
        EXPECT_EQ(caption, "Retry");
        EXPECT_EQ(decideSounds(), 1);
        EXPECT_TRUE(busy());
        // Compared with the count before the press, so a row need not know whether its failed
        // first try was counted by the server.
        EXPECT_TRUE(runUntil([&] { return _server.requestCount() == sent + 1; })) << "sent again";
        EXPECT_EQ(shownScene(), _scene);
        break;
    case Outcome::TitleAlert:
        EXPECT_EQ(caption, "To Title");
        EXPECT_EQ(shownSceneId(), scene_def::SCENE_TITLE);
        break;
    case Outcome::StoreAlert:
        EXPECT_EQ(caption, "O K");
        EXPECT_EQ(shownSceneId(), scene_def::SCENE_ATTENTION);
        break;
    default:
        break;
    }
}

// The row's name becomes the end of the test's name. It must be unique in the table and made of
// letters and digits, which is why -1 is called CodeMinus1.
INSTANTIATE_TEST_SUITE_P(Replies, ErrorTableTest, ::testing::ValuesIn(errorRows()),
                         [](const ::testing::TestParamInfo<ErrorRow>& info) { return std::string(info.param.name); });

TEST_F(ConnectableLayerTest, RetryResendsTheIdenticalRequestAsOftenAsPressed)
{
    _server.setRoute(kPagePath, R"({"error_cd":999995})");
    RecordingLayer* page = addPage();
    // The value holds +, / and =, which have a meaning of their own in form data. Reading "a+b/c="
    // back on the server shows that they survived the first sending, and the equal bodies show
    // that the resends did not encode them again.
    page->startConnectionByBothDirection(pageRequest("&deck_no=2&data=a+b/c="));
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        // The handler's count runs ahead of the presses: 1 before the first press, 2 before the
        // second, 3 after the loop.
        ASSERT_TRUE(runUntilHandled(page, static_cast<std::size_t>(press)));
        _driver.stepFrames(1);
        KWAlertLayer* alert = alertOnScreen();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->getMessage(), kContactText);
        // The route must change before the second press, since that press sends the third request,
        // the one meant to succeed.
        if (press == 2) {
            _server.setRoute(kPagePath, R"({"error_cd":0})");
        }
        alert->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
        EXPECT_EQ(decideSounds(), press);
    }
    ASSERT_TRUE(runUntilHandled(page, 3));
    EXPECT_EQ(page->handled(), (std::vector<std::string>{"error", "error", "success"}));
    std::vector<server::LoopbackGameServer::Request> sent = requestsOn(kPagePath);
    ASSERT_EQ(sent.size(), 3u);
    for (const auto& request : sent) {
        EXPECT_EQ(request.method, sent[0].method);
        EXPECT_EQ(request.body, sent[0].body);
    }
    EXPECT_EQ(sent[0].field("data"), "a+b/c=");
    EXPECT_FALSE(busy());
}

TEST_F(ConnectableLayerTest, AWrongServerCertificateEndsInTheRetryAlert)
{
    server::LoopbackGameServer impostor(server::LoopbackGameServer::Authority::Foreign);
    ASSERT_TRUE(impostor.isRunning());
    // Has to come before the request starts, so that the request goes to the second server and not
    // to the fixture's own.
    ASSERT_TRUE(ServerSettings::setGameServerUrl(impostor.url()));
    // A success reply is waiting there, so a client that accepted the certificate would record
    // "success" instead of "error".
    impostor.setRoute(kPagePath, R"({"error_cd":0})");
    RecordingLayer* page = addPage();
    page->startConnectionByBothDirection(pageRequest());
    ASSERT_TRUE(runUntilHandled(page));
    EXPECT_EQ(page->handled(), std::vector<std::string>{"error"});
    _driver.stepFrames(1);
    KWAlertLayer* alert = alertOnScreen();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getMessage(), kRetryText);
    EXPECT_EQ(captionOf(alert), "Retry");
    // The connection is given up during the handshake, before any request is written, so the count
    // stays at 0.
    EXPECT_EQ(impostor.requestCount(), 0u) << "nothing reached the impostor";
    EXPECT_FALSE(busy());
}

// ---- notify transfer --------------------------------------------------------------------------

TEST_F(ConnectableLayerTest, ARedirectIsFollowedAndKeepsTheIndicator)
{
    _server.setRoute(kPagePath, R"({"error_cd":100002,"redirect":"quest/list?area=3"})");
    // The page stays out long enough to see the indicator still up while it loads.
    _server.failPath("quest/list", Fault::stallFor(300ms));
    RecordingLayer* page = addPage();
    page->startConnectionByBothDirection(pageRequest());
    ASSERT_TRUE(runUntilHandled(page));
    EXPECT_EQ(page->handled(), std::vector<std::string>{"notify"});
    _driver.stepFrames(2);
    EXPECT_EQ(shownSceneId(), scene_def::SCENE_WEB);
    ASSERT_TRUE(runUntil([&] { return !requestsOn("quest/list").empty(); })) << "the web scene opens it";
    // The redirect is split at the question mark: "quest/list" is the path asked for and "area=3"
    // arrives as its query.
    EXPECT_EQ(requestsOn("quest/list").front().query, "area=3");
    EXPECT_EQ(indicatorDismissals(), 0) << "left to the next page";
    EXPECT_TRUE(busy());
}

TEST_F(ConnectableLayerTest, ARedirectToAGameServerUrlOpensItsPath)
{
    // The path is appended directly to the server's address, so that address has to end in a
    // slash. The redirect must then behave like the relative one above.
    _server.setRoute(kPagePath, R"({"error_cd":100002,"redirect":")" + _server.url() + R"(quest/list?area=3"})");
    RecordingLayer* page = addPage();
    page->startConnectionByBothDirection(pageRequest());
    ASSERT_TRUE(runUntilHandled(page));
    _driver.stepFrames(2);
    EXPECT_EQ(shownSceneId(), scene_def::SCENE_WEB);
    ASSERT_TRUE(runUntil([&] { return !requestsOn("quest/list").empty(); })) << "the web scene opens its path";
    EXPECT_EQ(requestsOn("quest/list").front().query, "area=3");
    EXPECT_TRUE(busy());
}

// A redirect that leaves for the system browser, or is refused, opens no next screen: the request
// ends here and takes the busy indicator with it.
TEST_F(ConnectableLayerTest, ARedirectOutOfTheGameEndsTheRequestHere)
{
    struct Row {
        const char* redirect;
        std::vector<std::string> browserCalls;
    };
    // The first address is handed to the system browser and the second is refused without any
    // browser call. In both cases the game's scene stays and the indicator goes.
    for (const Row& row :
         {Row{"https://example.org/news", {"launchUrl(https://example.org/news)"}}, Row{"javascript:alert(1)", {}}}) {
        SCOPED_TRACE(row.redirect);
        auto& platform =
            dynamic_cast<engine::HeadlessPlatformSupportJava&>(engine::JavaBridge::getInstance().platformSupport());
        // Both rows share one platform object, so without this the second row would still see the
        // first row's launch.
        platform.clearCalls();
        _server.setRoute(kPagePath, std::string(R"({"error_cd":100002,"redirect":")") + row.redirect + R"("})");
        RecordingLayer* page = addPage();
        page->startConnectionByBothDirection(pageRequest());
        ASSERT_TRUE(runUntilHandled(page));
        _driver.stepFrames(2);
        EXPECT_EQ(shownScene(), _scene);
        EXPECT_EQ(WebScene::_accessUrl, "");
        std::vector<std::string> browserCalls;
        for (const std::string& call : platform.callTexts()) {
            // True when the text starts with "launchUrl(", so other platform calls made along the
            // way do not disturb the comparison.
            if (call.rfind("launchUrl(", 0) == 0) {
                browserCalls.push_back(call);
            }
        }
        EXPECT_EQ(browserCalls, row.browserCalls);
        EXPECT_FALSE(busy());
    }
}

TEST_F(ConnectableLayerTest, ANotifyTransferWithoutRedirectJustEnds)
{
    // An empty redirect names no next screen that could take over the indicator, so the request
    // has to end it here, without an alert or a scene change.
    _server.setRoute(kPagePath, R"({"error_cd":100002,"redirect":""})");
    RecordingLayer* page = addPage();
    page->startConnectionByBothDirection(pageRequest());
    ASSERT_TRUE(runUntilHandled(page));
    _driver.stepFrames(2);
    EXPECT_EQ(shownScene(), _scene);
    EXPECT_EQ(alertOnScreen(), nullptr);
    EXPECT_FALSE(busy());
    EXPECT_EQ(WebScene::_accessUrl, "");
}

// A "native://battle" redirect outside the web scene starts the battle through the battle-start layer.
TEST_F(ConnectableLayerTest, ABattleLinkRedirectSendsTheBattleStart)
{
    _server.setRoute(kPagePath, R"({"error_cd":100002,"redirect":"native://battle/start/12"})");
    // The reply is an error because the case looks no further than the battle request being sent;
    // no battle data is needed.
    _server.setRoute("battle/start", R"({"error_cd":999995})");
    RecordingLayer* page = addPage();
    page->startConnectionByBothDirection(pageRequest());
    ASSERT_TRUE(runUntilHandled(page));
    ASSERT_TRUE(runUntil([&] { return !requestsOn("battle/start").empty(); }));
    EXPECT_EQ(decideSounds(), 1) << "a native link sounds";
}

// ---- on and off stage ---------------------------------------------------------------------------

TEST_F(ConnectableLayerTest, AReplyThatArrivesOffStageIsHandledOnlyOnceTheLayerIsBack)
{
    RecordingLayer* page = addPage();
    // Leaving the parent would otherwise destroy the page, and the case needs the same page back
    // on stage later.
    engine::RefPtr<RecordingLayer> keep(page);
    engine::Node* container = page->getParent();
    page->startConnectionByBothDirection(pageRequest());
    page->removeFromParent();
    engine::HttpClient::getInstance()->drain();
    // Makes sure the reply has reached the subject while the page is away. Without this wait, an
    // empty list of handled replies might just mean that the reply was still under way.
    ASSERT_TRUE(runUntil([&] { return page->getConnector()->getSubject()->isPhase(Subject::PHASE_COMPLETED); }));
    // Ten polls of 0.1 s would fit into this second, so a layer still polling off stage would be
    // caught.
    _driver.stepSeconds(1.0);
    EXPECT_TRUE(page->handled().empty()) << "not polled off stage";
    EXPECT_TRUE(busy());

    container->addChild(page);
    // Polled every 0.1 s: not at once, but within a poll of coming back.
    _driver.stepFrames(3);
    EXPECT_TRUE(page->handled().empty());
    // 0.12 s is longer than one poll interval, so a poll falls into it wherever the interval
    // stands.
    _driver.stepSeconds(0.12);
    EXPECT_EQ(page->handled(), std::vector<std::string>{"success"});
    EXPECT_FALSE(busy());
}

// The reply that arrives too late; the rows differ in which trace it would leave if it were still
// acted on.
struct GoneRow {
    const char* name;
    const char* reply;
};

void PrintTo(const GoneRow& row, std::ostream* out)
{
    *out << row.name;
}

class GoneLayerTest : public LayerTestFixture, public ::testing::WithParamInterface<GoneRow> {};

// However the reply would have changed the scene, a page destroyed before it came changes nothing.
TEST_P(GoneLayerTest, AReplyAfterThePageWasDestroyedReachesNobody)
{
    _server.setRoute(kPagePath, GetParam().reply);
    // Holds the reply back long enough for the page to be destroyed first.
    _server.failNext(Fault::stallFor(300ms));
    bool destroyed = false;
    RecordingLayer* page = RecordingLayer::create();
    page->reportDestructionTo(&destroyed);
    _scene->addChild(page);
    _driver.stepFrames(1);
    page->startConnectionByBothDirection(pageRequest());
    ASSERT_TRUE(runUntil([&] { return _server.requestCount() == 1; }));

    // Someone else still holding the page's connector or subject must not bring the reply back.
    engine::RefPtr<HttpConnector> connector(page->getConnector());
    // Holding these two must not keep the page alive. The destruction check below would fail if
    // either of them owned it.
    engine::RefPtr<Subject> subject(connector->getSubject());
    page->removeFromParent();
    ASSERT_TRUE(destroyed);
    // The connector outlives its handler here, so the link has to be cleared when the page goes;
    // otherwise the update below would call into a destroyed object.
    EXPECT_EQ(connector->getHandler(), nullptr);
    settle(30);
    // The page that polled is gone, so the test polls by hand. A reply still waiting would be
    // handed over at this point.
    connector->update(0.1f);
    EXPECT_TRUE(subject->isPhase(Subject::PHASE_NOT_OBSERVE)) << "the reply was ignored";
    // Together these checks cover the rows: the alert for Title, the web address for VersionPage
    // and Redirect, the kept reply for Maintenance, and the default music for Success.
    EXPECT_EQ(shownScene(), _scene);
    EXPECT_EQ(alertOnScreen(), nullptr);
    EXPECT_EQ(WebScene::_accessUrl, "");
    EXPECT_EQ(MaintenanceScene::getDownloadJsonList(), nullptr);
    EXPECT_EQ(audioCalls("playBackgroundMusic", kMusic2), 0);
}

INSTANTIATE_TEST_SUITE_P(Replies, GoneLayerTest,
                         ::testing::Values(GoneRow{"Success", R"({"error_cd":0})"},
                                           GoneRow{"VersionPage", R"({"error_cd":1})"},
                                           GoneRow{"Maintenance", R"({"error_cd":999998})"},
                                           GoneRow{"Title", R"({"error_cd":999992})"},
                                           GoneRow{"Redirect", R"({"error_cd":100002,"redirect":"quest/list"})"}),
                         [](const ::testing::TestParamInfo<GoneRow>& info) { return std::string(info.param.name); });

// An alert outlives the page that opened it; its button then only closes it.
TEST_F(ConnectableLayerTest, TheAlertOfADestroyedPageOnlyCloses)
{
    // This code gives the alert whose button leads to the title scene while the page lives, so an
    // unchanged scene after the press shows that the action was dropped.
    _server.setRoute(kPagePath, R"({"error_cd":999992})");
    bool destroyed = false;
    RecordingLayer* page = RecordingLayer::create();
    page->reportDestructionTo(&destroyed);
    _scene->addChild(page);
    page->startConnectionByBothDirection(pageRequest());
    ASSERT_TRUE(runUntilHandled(page));
    KWAlertLayer* alert = alertOnScreen();
    ASSERT_NE(alert, nullptr);
    // Keeps the alert alive after it closes, so that its parent can still be read in the last
    // check.
    engine::RefPtr<KWAlertLayer> keepAlert(alert);

    page->removeFromParent();
    ASSERT_TRUE(destroyed);
    alert->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    _driver.stepFrames(2);
    EXPECT_EQ(shownScene(), _scene);
    EXPECT_EQ(alert->getParent(), nullptr) << "the alert closed";
}

// ---- music --------------------------------------------------------------------------------------

struct MusicRow {
    // Also used as the end of the test's name, so it has to be unique and free of spaces and
    // punctuation.
    const char* name;
    const char* reply;
    const char* music; // the file that plays; empty for none
};

// Keeps failure output to the row's name, as for the error rows.
void PrintTo(const MusicRow& row, std::ostream* out)
{
    *out << row.name;
}

class MusicTest : public LayerTestFixture, public ::testing::WithParamInterface<MusicRow> {};

TEST_P(MusicTest, ASuccessPlaysTheMusicItNames)
{
    const MusicRow& row = GetParam();
    _server.setRoute(kPagePath, row.reply);
    RecordingLayer* page = addPage();
    page->startConnectionByBothDirection(pageRequest());
    ASSERT_TRUE(runUntilHandled(page));
    // Counts the background music calls for any file. A total of 1 together with one call for the
    // expected file means that no other track was started before or after it.
    int played = 0;
    for (const engine::AudioCall& call : _audio->calls()) {
        played += call.name == "playBackgroundMusic";
    }
    // An empty file name stands for a reply that must start no music.
    if (*row.music == '\0') {
        EXPECT_EQ(played, 0);
    } else {
        EXPECT_EQ(played, 1);
        EXPECT_EQ(audioCalls("playBackgroundMusic", row.music), 1);
    }
    EXPECT_EQ(decideSounds(), 0) << "the music link runs without the decide sound";
}

// A reply without "bgm" is treated as number 2, so it still plays a track. Number 55 has no file
// and must stay silent rather than fall back to that default.
INSTANTIATE_TEST_SUITE_P(Replies, MusicTest,
                         ::testing::Values(MusicRow{"NoBgmMeansNumber2", R"({"error_cd":0})",
                                                    LayerTestFixture::kMusic2},
                                           MusicRow{"Bgm7", R"({"error_cd":0,"bgm":7})", LayerTestFixture::kMusic7},
                                           MusicRow{"UnmappedNumber", R"({"error_cd":0,"bgm":55})", ""}),
                         [](const ::testing::TestParamInfo<MusicRow>& info) { return std::string(info.param.name); });

} // namespace
