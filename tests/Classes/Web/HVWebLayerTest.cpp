/*
 * Checks how the web layer chooses and loads its pages: the first page of the scene, links, launch
 * URLs, failed loads and their retries, and also music, the back key and the rating prompt.
 * Settings, pending fields, an ended battle and the access URL decide the first page, so tests
 * arrange them before the scene opens. The loopback server records requests and the headless
 * platform records calls such as launchUrl; the assertions read these records together with the
 * alert and the web view. Pages load while frames run, so a test steps or waits before it looks.
 */
#include "Classes/Web/WebLayerTestFixture.h"

#include "Core/Platform/CollaboSupport.h"
#include "Core/Platform/Loading.h"
#include "Core/Text/MultiResorutionManager.h"
#include "Maintenance/KeyEventHandleLayer.h"

#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/java/HeadlessPlatformSupportJava.h"
#include "engine/java/JavaBridge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Request = server::LoopbackGameServer::Request;
using namespace std::chrono_literals;

class HVWebLayerTest : public WebLayerTestFixture {
public:
    engine::HeadlessPlatformSupportJava& platform()
    {
        // The cast is not checked at run time. It holds as long as the tests run with the headless
        // platform support installed in the bridge.
        return static_cast<engine::HeadlessPlatformSupportJava&>(engine::JavaBridge::getInstance().platformSupport());
    }
    // Picks the launchUrl calls out of the platform's record, in the order they were made. The
    // entries keep their "launchUrl(...)" wrapping, so expected values have to include it.
    std::vector<std::string> opened()
    {
        std::vector<std::string> urls;
        for (const std::string& call : platform().callTexts()) {
            if (call.rfind("launchUrl(", 0) == 0) {
                urls.push_back(call);
            }
        }
        return urls;
    }
};

// ---- the first page -----------------------------------------------------------------------------

struct FirstPageCase {
    const char* name;
    // Runs before the scene is opened; null when the default state is what the case needs.
    std::function<void(HVWebLayerTest&)> arrange;
    scene_def::SceneId scene;
    std::string path;
    // The expected query without its question mark. It is compared as a whole, so an empty string
    // means that the page must have no query.
    std::string query;
    // Extra checks on the recorded request and on the state left behind, run after the checks
    // common to all cases; may be null.
    std::function<void(HVWebLayerTest&, const Request&)> check;
};

void PrintTo(const FirstPageCase& c, std::ostream* out)
{
    *out << c.name;
}

class FirstPageTest : public HVWebLayerTest, public ::testing::WithParamInterface<FirstPageCase> {};

TEST_P(FirstPageTest, OpensThePageWithThePendingFieldsAndTheLoginFieldsByPost)
{
    const FirstPageCase& c = GetParam();
    // The scene picks its first page and collects the fields while it opens, so the state of the
    // case has to be in place by now.
    if (c.arrange) {
        c.arrange(*this);
    }
    servePage(c.path, "");
    ASSERT_NE(openWebScene(c.scene), nullptr);

    std::vector<Request> seen = requestsOn(c.path);
    // An ASSERT, because front() on an empty vector is undefined. It also fails if the page was
    // requested twice.
    ASSERT_EQ(seen.size(), 1u);
    const Request& page = seen.front();
    EXPECT_EQ(page.method, "POST");
    EXPECT_EQ(page.query, c.query);
    EXPECT_EQ(page.field("ldata"), kBlob);
    EXPECT_EQ(page.field("ver"), "1.2.3");
    EXPECT_EQ(page.field("ver_mst"), "0042.0007");
    EXPECT_EQ(page.field("size"), "l");
    EXPECT_EQ(page.queryField("ldata"), std::nullopt) << "never in a query";
    EXPECT_EQ(_server.requestCount(), 1u) << "one page, nothing else";
    if (c.check) {
        c.check(*this, page);
    }
}

using F = WebLayerTestFixture;

// The cases show what decides the first page. The default is mypage/index with the query ncollabo.
// The take-over scene, the tutorial flag and the access URL each lead to a page of their own, and
// an ended battle leads to battleend/start, whatever result URL it was written with here. Pending
// fields change the body and not the page.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstPageTest,
    ::testing::Values(
        FirstPageCase{"Home", nullptr, scene_def::SCENE_WEB, "mypage/index", "ncollabo",
                      [](HVWebLayerTest&, const Request& page) {
                          // Position 0 makes this a test of the start of the body: nothing, not
                          // even a separator, may stand before the blob when there are no pending
                          // fields.
                          EXPECT_EQ(page.body.rfind(std::string("ldata=") + WebLayerTestFixture::kBlob, 0), 0u)
                              << "with nothing pending the body begins with the blob: " << page.body;
                          EXPECT_EQ(page.field("clbi"), std::nullopt);
                      }},
        FirstPageCase{"PendingFieldsComeFirst",
                      [](HVWebLayerTest&) {
                          F::savePending({{"damage", "MTI="}, {"note", "a&b"}});
                      },
                      scene_def::SCENE_WEB, "mypage/index", "ncollabo",
                      [](HVWebLayerTest&, const Request& page) {
                          EXPECT_EQ(page.field("damage"), "MTI=");
                          EXPECT_EQ(page.field("note"), "a&b") << "a value cannot split a field";
                          // Order in the raw body: what was pending stands before the login
                          // fields.
                          EXPECT_LT(page.body.find("damage="), page.body.find("ldata="));
                      }},
        FirstPageCase{"TakeOverScene", nullptr, scene_def::SCENE_WEB_TAKING_OVER, "handover2/input_code/1", "",
                      [](HVWebLayerTest&, const Request&) { EXPECT_FALSE(F::webLayer()->isTakingOver()); }},
        FirstPageCase{"Tutorial", [](HVWebLayerTest&) { F::settings()->setBoolForKey("tutoBattleFLg", true); },
                      scene_def::SCENE_WEB, "tuto/index/2", "bgm=9",
                      [](HVWebLayerTest& t, const Request&) {
                          // The flag is used up by opening the page, or the next scene would start
                          // the tutorial again. The default of true makes a missing key fail too:
                          // false has to be stored.
                          EXPECT_FALSE(F::settings()->getBoolForKey("tutoBattleFLg", true));
                          EXPECT_EQ(F::webLayer()->getChildByTag(HVWebLayer::kTagWhiteCover), nullptr)
                              << "the white cover goes once the page is there";
                          EXPECT_EQ(t.activityCalls("miniProgressShow()"), 1) << "the small indicator";
                      }},
        FirstPageCase{"AccessUrl", [](HVWebLayerTest&) { WebScene::_accessUrl = "/err/ver"; }, scene_def::SCENE_WEB,
                      "err/ver", "", [](HVWebLayerTest&, const Request&) { EXPECT_EQ(WebScene::_accessUrl, ""); }},
        FirstPageCase{"Collaboration",
                      [](HVWebLayerTest&) {
                          quorel::plugin::CollaboSupport::addParam({"appA", "k1", "v&1"});
                      },
                      scene_def::SCENE_WEB, "mypage/index", "ncollabo",
                      [](HVWebLayerTest&, const Request& page) {
                          // The three strings of the saved parameter come out in order as clbi,
                          // clbk and clbv. The ampersand in the value shows that it is encoded on
                          // the way.
                          EXPECT_EQ(page.field("clbi"), "appA");
                          EXPECT_EQ(page.field("clbk"), "k1");
                          EXPECT_EQ(page.field("clbv"), "v&1");
                          EXPECT_FALSE(quorel::plugin::CollaboSupport::isSaveData()) << "sent, so forgotten";
                      }},
        FirstPageCase{"PendingBattleResult",
                      [](HVWebLayerTest& t) {
                          t.writeEndedBattle("");
                          F::savePending({{"result", "2"}, {"key", "K9"}});
                          // Set beforehand so that the reset can be seen: with a result of "2" the
                          // flag has to be false once the page has been opened.
                          F::settings()->setBoolForKey("questThree", true);
                      },
                      scene_def::SCENE_WEB, "battleend/start", "",
                      [](HVWebLayerTest& t, const Request& page) {
                          EXPECT_EQ(page.field("result"), "2");
                          EXPECT_EQ(page.field("key"), "K9");
                          EXPECT_FALSE(F::settings()->getBoolForKey("questThree", true)) << "not a win";
                          EXPECT_TRUE(t.battleFileExists()) << "kept until the server's page says so";
                      }},
        // A plain http result URL would carry the result and the blob in clear text: the result
        // goes to the server's own result page over https instead, wherever the URL pointed.
        FirstPageCase{"PlainHttpResultOnTheServerHost",
                      [](HVWebLayerTest& t) {
                          // substr(5) cuts off the five letters of "https", and "http" is put
                          // before the rest. The host and port stay those of the server, so the
                          // scheme is the one thing that differs.
                          t.writeEndedBattle("http" + t._server.url().substr(5) + "battleend/delbtsv");
                          F::savePending({{"result", "1"}});
                      },
                      scene_def::SCENE_WEB, "battleend/start", "",
                      [](HVWebLayerTest& t, const Request& page) {
                          EXPECT_EQ(page.field("result"), "1");
                          EXPECT_TRUE(t.battleFileExists()) << "not the deleting page";
                      }},
        FirstPageCase{"PlainHttpResultElsewhere",
                      [](HVWebLayerTest& t) {
                          t.writeEndedBattle("http://elsewhere.example/result");
                          F::savePending({{"result", "2"}});
                      },
                      scene_def::SCENE_WEB, "battleend/start", "",
                      [](HVWebLayerTest&, const Request& page) { EXPECT_EQ(page.field("result"), "2"); }}),
    CaseName());

// A result URL naming another host, even one that mentions "native:", is not where the result
// goes: the game server's result page gets it, with the blob, and the other host gets nothing.
TEST_F(HVWebLayerTest, AResultForAnotherHostGoesToTheServersResultPage)
{
    // A second server with its own port and its own request record. The record proves that nothing
    // was sent there, which the absence of an alert alone would not.
    server::LoopbackGameServer elsewhere;
    ASSERT_TRUE(elsewhere.isRunning());
    elsewhere.setRawRoute("result", "<html></html>");
    writeEndedBattle(elsewhere.url() + "result?native:");
    savePending({{"result", "1"}});
    servePage("battleend/start", "");
    openWebScene();

    EXPECT_EQ(elsewhere.requestCount(), 0u);
    std::vector<Request> seen = requestsOn("battleend/start");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.front().field("result"), "1");
    EXPECT_EQ(seen.front().field("ldata"), kBlob);
    EXPECT_EQ(alertShown(), nullptr);
}

// The web view opens only http and https pages. A result URL it refuses fails as a page that did
// not load, and the alert's retry posts the result, once, to the server's result page.
class RefusedResultUrlTest : public HVWebLayerTest, public ::testing::WithParamInterface<const char*> {};

// Two phases: the refusal must leave the pending fields untouched and send nothing, and the retry
// must then deliver them. Losing the fields in the first phase would make the retry post a page
// without the result.
TEST_P(RefusedResultUrlTest, ShowsTheFailureAlertWhoseRetryPostsTheResultToTheServersResultPage)
{
    writeEndedBattle(GetParam());
    savePending({{"result", "2"}, {"key", "K9"}});
    servePage("battleend/start", "");
    // No request goes out for a refused URL, so there is no page to wait for. The scene is
    // replaced directly and the alert is the sign that the refusal has been handled.
    SceneManager::sharedManager()->replace(scene_def::SCENE_WEB);
    ASSERT_TRUE(runUntil([&] { return alertShown() != nullptr; })) << "a blank scene for ever";
    EXPECT_FALSE(webView()->isVisible());
    EXPECT_EQ(_server.requestCount(), 0u);
    EXPECT_EQ(pendingCount(), 2u) << "the result is still pending";

    pressAlert();
    ASSERT_TRUE(runUntilLoaded());
    std::vector<Request> seen = requestsOn("battleend/start");
    ASSERT_EQ(seen.size(), 1u);
    const Request& page = seen.front();
    EXPECT_EQ(page.field("result"), "2");
    EXPECT_EQ(page.field("key"), "K9");
    EXPECT_EQ(page.field("ldata"), kBlob);
    EXPECT_EQ(page.field("ver"), "1.2.3");
    // The first and the last match at the same place means one occurrence; the field checks above
    // rule out none. "ver_mst=" does not count, since "ver=" needs the equals sign right after the
    // r.
    EXPECT_EQ(page.body.find("ver="), page.body.rfind("ver=")) << "the version fields go once: " << page.body;
    EXPECT_EQ(page.body.find("ldata="), page.body.rfind("ldata="));
    EXPECT_TRUE(webView()->isVisible());
    EXPECT_EQ(alertShown(), nullptr);
}

// No name generator is given, so GoogleTest numbers these cases 0 to 2 in the order written.
INSTANTIATE_TEST_SUITE_P(Urls, RefusedResultUrlTest,
                         ::testing::Values("native://init", "native:javascript:alert(1)", "native://battleend/delbtsv"));

// A failed result page leaves the result pending and the battle kept, and the retry sends the
// same result again.
TEST_F(HVWebLayerTest, AResultPageThatFailsKeepsTheBattleUntilTheRetryHasDeliveredIt)
{
    writeEndedBattle("");
    savePending({{"result", "1"}, {"key", "K9"}});
    _server.failPath("battleend/start", server::LoopbackGameServer::Fault::serverError(503));
    openWebScene();

    // The scene is open and the failed load has been handled by now. The battle file and both
    // pending fields must outlive the failure, since the retry is built from them.
    ASSERT_NE(alertShown(), nullptr) << "the failed page offers a retry";
    EXPECT_TRUE(battleFileExists()) << "the server never took the result";
    EXPECT_EQ(pendingCount(), 2u);

    // The fault is lifted and the page served before the press, because the press is what sends
    // the second request. Both attempts are in the record, the failed one included.
    _server.clearFaults();
    servePage("battleend/start", "");
    pressAlert();
    ASSERT_TRUE(runUntilLoaded());
    std::vector<Request> tries = requestsOn("battleend/start");
    ASSERT_EQ(tries.size(), 2u);
    EXPECT_EQ(tries[1].field("result"), "1") << "the same result goes again";
    EXPECT_EQ(tries[1].field("key"), "K9");
}

TEST_F(HVWebLayerTest, AResultPageWithoutAPendingResultKeepsTheBattle)
{
    // The result URL is one that the web view refuses, and no pending field is saved. The retry
    // still posts battleend/start, but with no result to deliver the battle file must not be
    // removed.
    writeEndedBattle("native://battleend/delbtsv");
    servePage("battleend/start", "");
    SceneManager::sharedManager()->replace(scene_def::SCENE_WEB);
    ASSERT_TRUE(runUntil([&] { return alertShown() != nullptr; }));
    pressAlert();
    ASSERT_TRUE(runUntilLoaded());

    ASSERT_EQ(requestsOn("battleend/start").size(), 1u);
    EXPECT_TRUE(battleFileExists()) << "its files are all that is left of the battle";
    EXPECT_TRUE(logged("no battle result is pending"));
}

// ---- page callbacks -----------------------------------------------------------------------------

TEST_F(HVWebLayerTest, ALoadingPageShowsTheIndicatorAndBecomesTheLastPageUntilItHasLoaded)
{
    servePage(kHomePage, "/quest/index?bgm=7");
    servePage("quest/index", "");
    openWebScene();
    EXPECT_FALSE(busy());
    // Opening the home page may already have moved both counters, so their values are taken now
    // and only the growth after the tap is checked.
    const int shown = indicatorShows();
    const int clicks = decideSounds();

    ASSERT_TRUE(tap("/quest/index?bgm=7"));
    // One frame is enough for the load to start and too short for it to be treated as finished, so
    // the checks that follow see the state in between.
    _driver.stepFrames(1);
    EXPECT_TRUE(busy()) << "the load has started";
    EXPECT_EQ(indicatorShows(), shown + 1);
    // At least one more click sound. The exact number is left open, unlike that of the indicator.
    EXPECT_GE(decideSounds(), clicks + 1);
    EXPECT_EQ(webLayer()->getLastUri()->uri(), _server.url() + "quest/index?bgm=7");
    EXPECT_EQ(webLayer()->getLastUri()->method(), "GET");

    ASSERT_TRUE(runUntilLoaded());
    EXPECT_FALSE(busy());
    EXPECT_TRUE(webView()->isVisible());
    EXPECT_EQ(KWAudioEngine::sharedInstance()->getBgmFilePath(), kMusic7);
    EXPECT_EQ(alertShown(), nullptr);
}

TEST_F(HVWebLayerTest, AFailedPageOffersARetryThatLoadsItAgainWithFreshLoginFields)
{
    // The link is on the home page but its target is not served yet, so the first load fails. The
    // tap still counts as a load, and runUntilLoaded returns for a failed page too.
    servePage(kHomePage, "/quest/gone?tab=2");
    openWebScene();
    ASSERT_TRUE(tap("/quest/gone?tab=2"));
    ASSERT_TRUE(runUntilLoaded());

    KWAlertLayer* alert = alertShown();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getMessage(), "<ConnectionError_Retry>");
    EXPECT_FALSE(webView()->isVisible()) << "the alert is drawn natively";
    EXPECT_FALSE(busy());

    servePage("quest/gone", "");
    pressAlert();
    ASSERT_TRUE(runUntilLoaded());
    std::vector<Request> tries = requestsOn("quest/gone");
    ASSERT_EQ(tries.size(), 2u);
    EXPECT_EQ(tries[0].method, "GET");
    EXPECT_EQ(tries[1].method, "POST") << "a GET page logs in by POST";
    // The query of the failed GET stays in the URL and the login fields go into the body. So tab=2
    // is found in the query and ldata among the fields, and the address shown afterwards is the
    // one first tapped.
    EXPECT_EQ(tries[1].query, "tab=2");
    EXPECT_EQ(tries[1].field("ldata"), kBlob);
    EXPECT_EQ(tries[1].field("ver"), "1.2.3");
    EXPECT_TRUE(webView()->isVisible());
    EXPECT_EQ(webView()->currentUrl(), _server.url() + "quest/gone?tab=2");
}

// ---- links --------------------------------------------------------------------------------------

enum class LinkOutcome { Loads, Browser, Refused };

// A link on the home page and where it has to lead. Loads means into the web view, Browser means
// handed to the platform, Refused means neither, with a log line.
struct LinkCase {
    const char* name;
    std::string href; // "{port}" stands for the server's port
    LinkOutcome outcome;
};

void PrintTo(const LinkCase& c, std::ostream* out)
{
    *out << c.name;
}

class LinkTest : public HVWebLayerTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkTest, OnlyServerPagesLoadOtherWebPagesGoToTheBrowserAndOtherSchemesNowhere)
{
    std::string href = GetParam().href;
    // The port is known only once the server runs, whereas the cases are built when the suite is
    // registered. The 6 is the length of "{port}".
    if (std::size_t at = href.find("{port}"); at != std::string::npos) {
        href.replace(at, 6, std::to_string(_server.port()));
    }
    servePage(kHomePage, href);
    servePage("quest/index", "");
    openWebScene();
    // Taken after the home page has loaded. A link that loads must add exactly one request, and
    // the other two outcomes must add none.
    const std::size_t before = _server.requestCount();

    const bool loaded = tap(href);
    // Refused and browser links have no page to wait for, so some time passes here before the test
    // claims that nothing was requested.
    settle();
    EXPECT_EQ(loaded, GetParam().outcome == LinkOutcome::Loads);
    EXPECT_EQ(_server.requestCount(), before + (loaded ? 1u : 0u));
    const std::vector<std::string> browser = opened();
    if (GetParam().outcome == LinkOutcome::Browser) {
        EXPECT_EQ(browser, std::vector<std::string>{"launchUrl(" + href + ")"});
        EXPECT_EQ(webView()->currentUrl(), _server.url() + "mypage/index?ncollabo") << "the page stays";
    } else {
        EXPECT_TRUE(browser.empty());
    }
    if (GetParam().outcome == LinkOutcome::Refused) {
        EXPECT_TRUE(logged("link refused"));
    }
}

// A page counts as the server's when scheme, host and port agree. Capitals in the scheme make no
// difference, while plain http or port 1 on the same host sends the link to the browser. Schemes
// other than http and https are refused and not passed to the platform.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinkTest,
    ::testing::Values(LinkCase{"ServerPage", "/quest/index", LinkOutcome::Loads},
                      LinkCase{"ServerPageInCapitals", "HTTPS://127.0.0.1:{port}/quest/index", LinkOutcome::Loads},
                      LinkCase{"OtherHost", "https://other.example/x", LinkOutcome::Browser},
                      LinkCase{"PlainHttpToTheServer", "http://127.0.0.1/quest/index", LinkOutcome::Browser},
                      LinkCase{"OtherPortOfTheServer", "https://127.0.0.1:1/quest/index", LinkOutcome::Browser},
                      LinkCase{"JavaScript", "javascript:alert(1)", LinkOutcome::Refused},
                      LinkCase{"File", "file:///etc/passwd", LinkOutcome::Refused},
                      LinkCase{"Data", "data:text/html,hi", LinkOutcome::Refused},
                      LinkCase{"Intent", "intent://scan/#Intent;end", LinkOutcome::Refused}),
    CaseName());

TEST_F(HVWebLayerTest, NativeLinksRunOnlyFromTheServersPages)
{
    server::LoopbackGameServer elsewhere;
    ASSERT_TRUE(elsewhere.isRunning());
    elsewhere.setRawRoute("page", "<a href=\"native://battle/start/1\">go</a>");
    // An error reply keeps the battle scene from opening when the link does run in the second
    // half; the request alone is what the test looks for.
    _server.setRoute("battle/start", R"({"error_cd":1})");
    openWebScene();
    webLayer()->loadURL(elsewhere.url() + "page");
    ASSERT_TRUE(runUntilLoaded());
    // The foreign page must really be the current one. Otherwise the link below would be judged
    // against the server's own page, and the first half would prove nothing.
    ASSERT_EQ(webView()->currentUrl(), elsewhere.url() + "page");

    EXPECT_FALSE(tap("native://battle/start/1"));
    settle();
    EXPECT_TRUE(requestsOn("battle/start").empty()) << "the foreign page started nothing";
    EXPECT_TRUE(logged("native link ignored"));
    EXPECT_TRUE(webView()->isVisible());

    // The same link on the server's own page does start the battle.
    servePage(kHomePage, "native://battle/start/1");
    // Loads the home page anew, since the link was added to it after the scene had opened.
    webLayer()->loadURLWithPost(_server.url() + kHomePage, "");
    ASSERT_TRUE(runUntilLoaded());
    EXPECT_FALSE(tap("native://battle/start/1")) << "a native link never loads in the web view";
    ASSERT_TRUE(runUntil([&] { return !requestsOn("battle/start").empty(); }));
}

// ---- music --------------------------------------------------------------------------------------

struct MusicCase {
    const char* name;
    // The path and query without a leading slash; the test adds the slash for the link.
    std::string page;
    const char* music;
};

void PrintTo(const MusicCase& c, std::ostream* out)
{
    *out << c.name;
}

class MusicTest : public HVWebLayerTest, public ::testing::WithParamInterface<MusicCase> {};

// The music is chosen when the load starts but switched when the page is there. The test looks at
// both values after one frame and at the playing file again after the load.
TEST_P(MusicTest, EachPagePlaysItsMusicOnceItHasLoaded)
{
    // Two tables work together. The first leads from a number to a file, the second from a page
    // path to a number: "/shop/index" gives "7", and "7" gives kMusic7.
    auto* byNumber = engine::Dictionary::create();
    byNumber->setObject(engine::String::create(kMusic2), "2");
    byNumber->setObject(engine::String::create(kMusic7), "7");
    byNumber->setObject(engine::String::create("sounds/bgm/bgm_003.mp3"), "3");
    ASSERT_TRUE(engine::PropertyList::writeToFile(byNumber, _dir.file("pack/sounds/mapping.plist")));
    auto* byUrl = engine::Dictionary::create();
    byUrl->setObject(engine::String::create("7"), "/shop/index");
    ASSERT_TRUE(engine::PropertyList::writeToFile(byUrl, _dir.file("pack/sounds/mapping_url.plist")));
    // The tables are written first and the audio manager is reset after that, before the scene
    // opens, so that it works from these tables and not from earlier ones.
    AudioManager::resetForTests();

    // Without a question mark find returns npos, and substr then keeps the whole text.
    // "quest/index?bgm=7" gives the page to serve, "quest/index".
    const std::string path = GetParam().page.substr(0, GetParam().page.find('?'));
    servePage(kHomePage, "/" + GetParam().page);
    servePage(path, "");
    openWebScene();
    const std::string before = KWAudioEngine::sharedInstance()->getBgmFilePath();
    ASSERT_TRUE(tap("/" + GetParam().page));
    _driver.stepFrames(1);
    EXPECT_EQ(KWAudioEngine::sharedInstance()->getBgmChangeFilePath(), GetParam().music);
    EXPECT_EQ(KWAudioEngine::sharedInstance()->getBgmFilePath(), before) << "not before the page is there";
    ASSERT_TRUE(runUntilLoaded());
    EXPECT_EQ(KWAudioEngine::sharedInstance()->getBgmFilePath(), GetParam().music);
}

// Number 5 is not in the table and number 3 is, yet both end in kMusic2, as does a page that
// neither has a number nor stands in the URL table.
INSTANTIATE_TEST_SUITE_P(
    Cases, MusicTest,
    ::testing::Values(MusicCase{"NumberInTheQuery", "quest/index?bgm=7", LayerTestFixture::kMusic7},
                      MusicCase{"UnknownNumber", "quest/index?bgm=5", LayerTestFixture::kMusic2},
                      MusicCase{"NumberWithoutItsFile", "quest/index?bgm=3", LayerTestFixture::kMusic2},
                      MusicCase{"PageOfTheUrlTable", "shop/index", LayerTestFixture::kMusic7},
                      MusicCase{"PageOutsideTheTable", "gacha/index", LayerTestFixture::kMusic2}),
    CaseName());

// ---- the back key -------------------------------------------------------------------------------

TEST_F(HVWebLayerTest, TheBackKeyReachesThePageOnlyWhileNothingLoadsAndNothingWaits)
{
    servePage(kHomePage, "/slow/page");
    servePage("slow/page", "");
    openWebScene();
    KeyEventHandleLayer* keys = webScene()->getHandleLayer();
    ASSERT_NE(keys, nullptr);

    keys->clickedKeyBack();
    EXPECT_EQ(webView()->scriptsRun(), std::vector<std::string>{"backkey()"});

    // The indicator alone, with no page loading, must already hold the key back.
    Loading::show();
    keys->clickedKeyBack();
    Loading::dismiss();
    // The stall keeps the page loading while the keys are pressed; without it the load could be
    // over too soon.
    _server.failPath("slow/page", server::LoopbackGameServer::Fault::stallFor(300ms));
    ASSERT_TRUE(tap("/slow/page"));
    // Takes away the indicator that the load has put up. What holds the key back in the next step
    // is then the load itself and not the indicator.
    Loading::dismiss();
    keys->clickedKeyBack();
    EXPECT_EQ(webView()->scriptsRun().size(), 1u) << "neither while busy nor while loading";
    keys->clickedKeyMenu();
    EXPECT_EQ(webView()->scriptsRun().size(), 1u) << "the menu key is not the page's";
    // The stalled load is waited out so that it does not run on past the end of the test.
    ASSERT_TRUE(runUntilLoaded());
}

// ---- launch URLs --------------------------------------------------------------------------------

struct RedirectCase {
    const char* name;
    // Percent-encoded, because it is the value of a query parameter. An encoded question mark or
    // equals sign belongs to the redirect and not to the launch URL.
    std::string redirect; // as it stands in the launch URL
    std::string page;     // the server path loaded; empty: nothing
};

void PrintTo(const RedirectCase& c, std::ostream* out)
{
    *out << c.name;
}

class RedirectTest : public HVWebLayerTest, public ::testing::WithParamInterface<RedirectCase> {};

TEST_P(RedirectTest, OnlyARelativeServerPathIsOpened)
{
    servePage("quest/index", "");
    openWebScene();
    // Counted after the first page, so the redirect has to account for exactly one more request,
    // or for none when it is turned down.
    const std::size_t before = _server.requestCount();
    SceneManager::sharedManager()->handleOpenURL("duskhollow://open/page?redirect=" + GetParam().redirect);
    ASSERT_TRUE(runUntilLoaded());
    settle();
    if (GetParam().page.empty()) {
        EXPECT_EQ(_server.requestCount(), before);
        EXPECT_TRUE(logged("not a relative server path"));
        return;
    }
    ASSERT_EQ(_server.requestCount(), before + 1);
    EXPECT_EQ(_server.requests().back().path, GetParam().page);
    EXPECT_EQ(_server.requests().back().query, "a=1");
}

// "quest%2Findex%3Fa%3D1" decodes to quest/index?a=1, which is requested as path quest/index with
// query a=1. The refused ones have to be judged after decoding: the double slash, the backslash
// from %5C and the tab from %09 do not show in the encoded text.
INSTANTIATE_TEST_SUITE_P(Cases, RedirectTest,
                         ::testing::Values(RedirectCase{"ServerPath", "quest%2Findex%3Fa%3D1", "quest/index"},
                                           RedirectCase{"AbsoluteUrl", "https%3A%2F%2Fevil.example%2Fx", ""},
                                           RedirectCase{"OtherScheme", "javascript%3Aalert(1)", ""},
                                           RedirectCase{"SchemeRelative", "%2F%2Fevil.example%2Fx", ""},
                                           RedirectCase{"DoubleSlashInside", "quest%2F%2Fevil", ""},
                                           RedirectCase{"ParentFolder", "..%2Fadmin", ""},
                                           RedirectCase{"Backslash", "%5Cevil.example", ""},
                                           RedirectCase{"ControlCharacter", "quest%09index", ""}),
                         CaseName());

// ---- the rectangle ------------------------------------------------------------------------------

TEST_F(HVWebLayerTest, TheWebViewTakesAColumnOfTwoByThreeOnWideScreensAndTheWholeScreenOtherwise)
{
    struct Case {
        engine::Size frame;
        int policy;
        engine::WebView::Rect rect;
    };
    // On 768 by 1024 the column is two thirds of the height, 1024 * 2 / 3 = 682 rounded down, and
    // (768 - 682) / 2 = 43 is left on either side. On 1080 by 1920 two thirds of the height would
    // be 1280, wider than the screen, so the whole frame is used.
    for (const Case& c : {Case{{768, 1024}, 2, {43, 0, 682, 1024}}, Case{{1080, 1920}, 4, {0, 0, 1080, 1920}}}) {
        SCOPED_TRACE(c.frame.width);
        // The frame size is set before the resolution parameters are worked out, and the rectangle
        // is asked for after both. It comes from a static function, so no scene has to be open.
        engine::Director::getInstance()->setFrameSize(c.frame);
        MultiResorutionManager::sharedManager()->setupMultiResorutionParameters(c.policy);
        const engine::WebView::Rect rect = HVWebLayer::calcRectOfWebView();
        EXPECT_EQ(rect.x, c.rect.x);
        EXPECT_EQ(rect.y, c.rect.y);
        EXPECT_EQ(rect.width, c.rect.width);
        EXPECT_EQ(rect.height, c.rect.height);
    }
}

// ---- the scene ----------------------------------------------------------------------------------

TEST_F(HVWebLayerTest, TheSceneSuspendsALoadAndReloadsItsPage)
{
    servePage(kHomePage, "/slow/page");
    servePage("slow/page", "");
    openWebScene();
    ASSERT_EQ(webScene()->getContentsLayerStack()->count(), 1u);
    EXPECT_EQ(webScene()->getRunningLayer(), webLayer());
    EXPECT_TRUE(webLayer()->isRunning());

    // The reload has to repeat the first request with its posted fields; a plain fetch of the same
    // address would come without the blob.
    SceneManager::sharedManager()->reloadScene();
    ASSERT_TRUE(runUntilLoaded());
    EXPECT_EQ(requestsOn(kHomePage).size(), 2u);
    EXPECT_EQ(requestsOn(kHomePage)[1].field("ldata"), kBlob) << "the same request again";

    // With no load under way the suspend leaves the web view alone. The second suspend comes
    // during a stalled load and has to reach it.
    SceneManager::sharedManager()->suspend();
    EXPECT_FALSE(webView()->isSuspended()) << "nothing was loading";
    _server.failPath("slow/page", server::LoopbackGameServer::Fault::stallFor(200ms));
    ASSERT_TRUE(tap("/slow/page"));
    SceneManager::sharedManager()->suspend();
    EXPECT_TRUE(webView()->isSuspended());
    ASSERT_TRUE(runUntilLoaded());
}

// ---- the review prompt --------------------------------------------------------------------------

TEST_F(HVWebLayerTest, TheQuestMapAsksOnceForAReviewAfterAThirdQuest)
{
    // Both flags are set for the prompt to come up on the quest map. Whether it has been shown is
    // kept in a separate setting, which the test reads below.
    settings()->setBoolForKey("questThree", true);
    settings()->setBoolForKey("showReviewRequest", true);
    servePage(kHomePage, "/quest/map");
    servePage("quest/map", "");
    openWebScene();
    ASSERT_TRUE(tap("/quest/map"));
    ASSERT_TRUE(runUntilLoaded());

    KWAlertLayer* ask = alertShown();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->getMessage(), "Are you enjoying the game?");
    EXPECT_FALSE(webView()->isVisible());
    // Stored as soon as the first question is up, before any answer, so leaving it unanswered does
    // not bring it back.
    EXPECT_TRUE(settings()->getBoolForKey("showedReviewRequest", false));
    // The first press leads from the question to the request for a rating, and the second opens
    // the store page of the game. The web view stays hidden behind the alert and has to be visible
    // again at the end.
    pressAlert();
    ASSERT_NE(alertShown(), nullptr);
    EXPECT_EQ(alertShown()->getMessage(), "Would you like to give us a 5 star review?");
    pressAlert();
    EXPECT_EQ(opened(),
              std::vector<std::string>{"launchUrl(market://details?id=" + KWScene::getStorePackageId() + ")"});
    EXPECT_TRUE(webView()->isVisible());

    // Loads the same page a second time. The frames stepped after the load give a prompt time to
    // appear before the test says that there is none.
    webLayer()->loadURLWithPost(_server.url() + "quest/map", "");
    ASSERT_TRUE(runUntilLoaded());
    _driver.stepFrames(2);
    EXPECT_EQ(alertShown(), nullptr) << "asked once";
}

} // namespace
