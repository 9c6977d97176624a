/*
 * Drives a WebView against a loopback server with real requests and checks what its delegate, its
 * own state and the server's request log show. A load is asynchronous: loadUrl only accepts or
 * refuses the address, and the callbacks come later, while the test pumps the main thread. The
 * recording delegate turns each callback into a line of text, so comparing one list checks the
 * kind, order and number of callbacks together. The fixture registers the delegate and gives the
 * view its client before a test loads anything.
 */
#include "engine/network/WebView.h"

#include "engine/network/HttpClient.h"
#include "engine/network/WebViewDelegate.h"
#include "engine/platform/MainThread.h"
#include "server/LoopbackGameServer.h"
#include "support/PumpUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::HttpClient;
using engine::MainThread;
using engine::WebView;
using server::LoopbackGameServer;
using testsupport::pumpUntil;
using namespace std::chrono_literals;

// Writes every callback as one line, and answers shouldOpenUrl from a rule the test sets.
class RecordingDelegate : public engine::WebViewDelegate {
public:
    void onScriptMessage(WebView&, const std::string& text) override { events.push_back("script " + text); }
    bool shouldOpenUrl(WebView&, const std::string& url, const std::string& method, const std::string& body) override
    {
        // Recorded before the rule is asked, so a refused link still leaves an "open" line. An
        // empty body adds no trailing blank.
        events.push_back("open " + method + " " + url + (body.empty() ? "" : " " + body));
        return allow(url);
    }
    void onLoadStarted(WebView&, const std::string& url, const std::string& method, const std::string& body) override
    {
        events.push_back("start " + method + " " + url + (body.empty() ? "" : " " + body));
    }
    void onLoadFinished(WebView&, const std::string& url) override { events.push_back("finish " + url); }
    void onLoadFailed(WebView&, const std::string& url) override { events.push_back("fail " + url); }

    std::vector<std::string> events;
    std::function<bool(const std::string&)> allow = [](const std::string& url) {
        return url.rfind("native://", 0) != 0;
    };
};

// The three links differ on purpose: a root-relative one with "&amp;" in its query, a
// single-quoted one with a scheme of its own, and a page-relative one with an upper-case HREF.
const char* kHomePage = R"(<html><body>
<a href="/quest/map?area=1&amp;bgm=3">Quest</a>
<a href='native://battle/start?stage=4'>Fight</a>
<a HREF="gacha/index">Gacha</a>
</body></html>)";

class WebViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MainThread::clear();
        MainThread::markCurrentAsMain();
        // The call is static and not tied to a view, so it runs before each test to keep one
        // test's cookies out of the next one's requests.
        WebView::deleteAllCookies();
        ASSERT_TRUE(_server.isRunning());
        _client.setCaBundlePath(_server.caBundlePath());
        _client.setGameServerHost(_server.host());
        _server.setRawRoute("mypage/index", kHomePage);
        _server.setRawRoute("quest/map", "<html>map</html>");
        // The route lies under mypage/ because the home page's "gacha/index" link resolves against
        // mypage/index.
        _server.setRawRoute("mypage/gacha/index", "<html>gacha</html>");
        WebView::setDelegate(&_delegate);
        _view = WebView::create(0, 0, 640, 960);
        _view->setHttpClient(&_client);
    }

    // The delegate is registered by raw pointer for the whole class, so it is taken back before
    // the fixture's members are destroyed.
    void TearDown() override { WebView::setDelegate(nullptr); }

    // Pumps until the delegate has seen count events (within 10 s).
    bool waitForEvents(std::size_t count)
    {
        // Returns as soon as the count is reached and also accepts more, so tests compare the
        // whole list afterwards.
        return pumpUntil([this, count] { return _delegate.events.size() >= count; });
    }

    std::string home() const { return _server.url() + "mypage/index"; }

    LoopbackGameServer _server;
    HttpClient _client;
    RecordingDelegate _delegate;
    // Declared last and so destroyed first, while the client it points to and the delegate still
    // exist.
    std::unique_ptr<WebView> _view;
};

TEST_F(WebViewTest, APageLoadStartsAndFinishesAfterARealRequest)
{
    ASSERT_TRUE(_view->loadUrl(home()));
    EXPECT_TRUE(_view->isLoading());
    // Nothing is reported inside the call itself.
    EXPECT_TRUE(_delegate.events.empty());

    ASSERT_TRUE(waitForEvents(2));
    EXPECT_EQ(_delegate.events, (std::vector<std::string>{"start GET " + home(), "finish " + home()}));
    EXPECT_FALSE(_view->isLoading());
    EXPECT_EQ(_view->currentUrl(), home());
    EXPECT_EQ(_view->pageContent(), kHomePage);
    // Links come in page order with "&amp;" read, but stay as written otherwise: relative ones are
    // not resolved here.
    EXPECT_EQ(_view->links(),
              (std::vector<std::string>{"/quest/map?area=1&bgm=3", "native://battle/start?stage=4", "gacha/index"}));
    ASSERT_EQ(_server.requestCount(), 1u);
    EXPECT_EQ(_server.requests()[0].method, "GET");
}

TEST_F(WebViewTest, APostLoadSendsItsBodyAndReloadRepeatsIt)
{
    std::string body = "ldata=blob&ver=1.2.3";
    ASSERT_TRUE(_view->loadUrlWithPost(home(), body));
    ASSERT_TRUE(waitForEvents(2));
    ASSERT_TRUE(_view->reload());
    // The events of the first load were not cleared, so the reload's two bring the total to four.
    ASSERT_TRUE(waitForEvents(4));

    std::vector<std::string> once = {"start POST " + home() + " " + body, "finish " + home()};
    EXPECT_EQ(_delegate.events, (std::vector<std::string>{once[0], once[1], once[0], once[1]}));
    auto seen = _server.requests();
    ASSERT_EQ(seen.size(), 2u);
    for (const auto& request : seen) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.body, body);
        EXPECT_EQ(request.field("ver"), "1.2.3");
    }
}

TEST_F(WebViewTest, LoadsWithoutAPageFail)
{
    struct Case {
        const char* name;
        std::function<void(LoopbackGameServer&)> arrange;
        std::string path;
    };
    // Each fault covers a single request and is armed just before its load, so none is left over
    // for the next case. The unknown page needs no fault, as a path without a route answers 404.
    std::vector<Case> cases = {
        {"unknown page", [](LoopbackGameServer&) {}, "no/page"},
        {"server error", [](LoopbackGameServer& s) { s.failNext(LoopbackGameServer::Fault::serverError(500)); },
         "mypage/index"},
        {"closed unanswered",
         [](LoopbackGameServer& s) { s.failNext(LoopbackGameServer::Fault::closeWithoutAnswer()); }, "mypage/index"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _delegate.events.clear();
        c.arrange(_server);
        std::string url = _server.url() + c.path;
        ASSERT_TRUE(_view->loadUrl(url));
        ASSERT_TRUE(waitForEvents(2));
        EXPECT_EQ(_delegate.events, (std::vector<std::string>{"start GET " + url, "fail " + url}));
        EXPECT_FALSE(_view->isLoading());
    }
}

TEST_F(WebViewTest, APageOfAnotherAuthorityFails)
{
    // The client was given only the CA bundle of _server, so the load fails before a request is
    // recorded on this one, which does have a page at that path.
    LoopbackGameServer foreign(LoopbackGameServer::Authority::Foreign);
    foreign.setRawRoute("mypage/index", kHomePage);
    std::string url = foreign.url() + "mypage/index";
    ASSERT_TRUE(_view->loadUrl(url));
    ASSERT_TRUE(waitForEvents(2));
    EXPECT_EQ(_delegate.events, (std::vector<std::string>{"start GET " + url, "fail " + url}));
    EXPECT_EQ(foreign.requestCount(), 0u);
}

TEST_F(WebViewTest, ARefusedLinkIsNotOpened)
{
    ASSERT_TRUE(_view->loadUrl(home()));
    ASSERT_TRUE(waitForEvents(2));
    _delegate.events.clear();

    // The link is on the page, so the delegate is asked and its rule refuses the scheme.
    EXPECT_FALSE(_view->followLink("native://battle/start?stage=4"));
    // Gives a load started by mistake time to show up before its absence is checked.
    testsupport::pumpFor(100ms);
    EXPECT_EQ(_delegate.events, (std::vector<std::string>{"open GET native://battle/start?stage=4"}));
    EXPECT_FALSE(_view->isLoading());
    EXPECT_EQ(_view->currentUrl(), home());
    EXPECT_EQ(_server.requestCount(), 1u);
}

TEST_F(WebViewTest, AnAcceptedLinkOpensLikeATap)
{
    struct Case {
        std::string href;
        std::string url;
        std::string path;
    };
    // A leading slash replaces the whole path, while "gacha/index" replaces only what follows the
    // last slash of mypage/index.
    std::vector<Case> cases = {
        {"/quest/map?area=1&bgm=3", _server.url() + "quest/map?area=1&bgm=3", "quest/map"},
        {"gacha/index", _server.url() + "mypage/gacha/index", "mypage/gacha/index"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.href);
        // Following a link leaves the home page, so it is loaded again for each case; followLink
        // accepts only links of the current page.
        ASSERT_TRUE(_view->loadUrl(home()));
        ASSERT_TRUE(pumpUntil([this] { return !_view->isLoading(); }));
        _delegate.events.clear();

        ASSERT_TRUE(_view->followLink(c.href));
        ASSERT_TRUE(waitForEvents(3));
        EXPECT_EQ(_delegate.events,
                  (std::vector<std::string>{"open GET " + c.url, "start GET " + c.url, "finish " + c.url}));
        EXPECT_EQ(_server.requests().back().path, c.path);
    }
    // The log holds home, quest/map, home, gacha, so index 1 is the first followed link.
    EXPECT_EQ(_server.requests()[1].queryField("bgm"), "3");
}

TEST_F(WebViewTest, ALinkThePageDoesNotHaveIsIgnored)
{
    ASSERT_TRUE(_view->loadUrl(home()));
    ASSERT_TRUE(waitForEvents(2));
    _delegate.events.clear();
    // Returns false without asking the delegate, as no "open" line appears.
    EXPECT_FALSE(_view->followLink("/shop/index"));
    EXPECT_TRUE(_delegate.events.empty());
}

TEST_F(WebViewTest, OnlyTheLastOfOverlappingLoadsIsReported)
{
    // The stall takes the first request to arrive, which keeps it unanswered while the second load
    // takes over.
    _server.failNext(LoopbackGameServer::Fault::stallFor(300ms));
    ASSERT_TRUE(_view->loadUrl(home()));
    std::string second = _server.url() + "quest/map";
    // Replaces the first load before anything was pumped, so not even the first one's "start" is
    // reported.
    ASSERT_TRUE(_view->loadUrl(second));
    ASSERT_TRUE(waitForEvents(2));
    ASSERT_TRUE(pumpUntil([this] { return _server.requestCount() == 2; }));
    // Outlasts the 300 ms stall, so a late reply to the dropped load would have shown up in the
    // events.
    testsupport::pumpFor(600ms);
    EXPECT_EQ(_delegate.events, (std::vector<std::string>{"start GET " + second, "finish " + second}));
    EXPECT_EQ(_view->currentUrl(), second);
}

TEST_F(WebViewTest, ADestroyedWebViewReportsNothing)
{
    ASSERT_TRUE(_view->loadUrl(home()));
    // Comes before any pumping, so the load's pending "start" has to be dropped as well.
    _view->destroy();
    EXPECT_FALSE(_view->isLoading());
    EXPECT_FALSE(_view->loadUrl(home()));
    // The request still goes out after destroy. Waiting for an idle client makes sure the reply
    // had its chance to reach the dead view.
    ASSERT_TRUE(pumpUntil([this] { return _server.requestCount() == 1 && _client.busyCount() == 0; }));
    testsupport::pumpFor(100ms);
    EXPECT_TRUE(_delegate.events.empty());

    // Deleting the object with a load in flight is as safe.
    _view = WebView::create(0, 0, 10, 10);
    _view->setHttpClient(&_client);
    ASSERT_TRUE(_view->loadUrl(home()));
    _view.reset();
    testsupport::pumpFor(300ms);
    EXPECT_TRUE(_delegate.events.empty());
}

TEST_F(WebViewTest, ScriptsAreRecordedAndPageMessagesArriveOnTheMainThread)
{
    _view->runScript("backkey()");
    EXPECT_EQ(_view->scriptsRun(), (std::vector<std::string>{"backkey()"}));

    // The message is only queued here; the delegate gets it when the main thread drains its tasks.
    _view->sendScriptMessage("close");
    EXPECT_TRUE(_delegate.events.empty());
    MainThread::drain();
    EXPECT_EQ(_delegate.events, (std::vector<std::string>{"script close"}));
}

TEST_F(WebViewTest, OnlyWebUrlsAreLoaded)
{
    EXPECT_FALSE(_view->loadUrl("native://battle/start"));
    // A relative address is refused too, as loadUrl does not resolve it against anything.
    EXPECT_FALSE(_view->loadUrl("mypage/index"));
    // Nothing has been loaded yet, so there is nothing to repeat.
    EXPECT_FALSE(_view->reload());
    testsupport::pumpFor(50ms);
    EXPECT_TRUE(_delegate.events.empty());
    EXPECT_EQ(_server.requestCount(), 0u);
}

TEST_F(WebViewTest, CookiesAreSentBackUntilDeleted)
{
    _server.setRawRoute("login", "<html>in</html>", "text/html", {{"Set-Cookie", "sid=abc; Path=/; HttpOnly"}});
    // The first reply sets the cookie, so the first request carries none and the second sends it
    // back as "sid=abc", without the Path and HttpOnly attributes.
    for (const char* path : {"login", "quest/map"}) {
        ASSERT_TRUE(_view->loadUrl(_server.url() + path));
        ASSERT_TRUE(pumpUntil([this] { return !_view->isLoading(); }));
    }
    WebView::deleteAllCookies();
    ASSERT_TRUE(_view->loadUrl(_server.url() + "quest/map"));
    ASSERT_TRUE(pumpUntil([this] { return !_view->isLoading(); }));

    auto seen = _server.requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].header("cookie"), "");
    EXPECT_EQ(seen[1].header("cookie"), "sid=abc");
    EXPECT_EQ(seen[2].header("cookie"), "");
}

TEST_F(WebViewTest, GeometryAndFlagsAreKept)
{
    EXPECT_TRUE(_view->isVisible());
    EXPECT_TRUE(_view->getBounces());
    _view->setRect(10, 20, 300, 400);
    // A negative width makes the whole call void: x and y keep 10 and 20 and do not become 1.
    _view->setRect(1, 1, -5, 10);
    _view->setVisible(false);
    _view->setBounces(false);
    _view->suspend();
    WebView::Rect rect = _view->getRect();
    EXPECT_EQ((std::vector<int>{rect.x, rect.y, rect.width, rect.height}), (std::vector<int>{10, 20, 300, 400}));
    EXPECT_FALSE(_view->isVisible());
    EXPECT_FALSE(_view->getBounces());
    EXPECT_TRUE(_view->isSuspended());
}

// A link's text is what a reader sees: mark-up dropped, references read, blanks folded. An href
// outside an <a> element (a style sheet) has none; the href itself keeps only "&amp;" read.
TEST_F(WebViewTest, PageLinksCarryTheTextOfTheirAnchor)
{
    _server.setRawRoute("links", R"(<html><head><link rel="stylesheet" href="/s.css"></head><body>
<a class="big"
   href="/quest/index?a=1&amp;b=&lt;2">  Chapter&nbsp;<b>1</b>:
   Tom &amp; Jerry&#39;s &quot;way&quot; </a>
<A HREF='native://story/x%2Fy'>Story</A>
<a href="/empty"></a>
<area href="/map">
</body></html>)");
    ASSERT_TRUE(_view->loadUrl(_server.url() + "links"));
    ASSERT_TRUE(pumpUntil([this] { return !_view->isLoading(); }));
    std::vector<std::pair<std::string, std::string>> seen;
    for (const WebView::Link& link : _view->pageLinks()) {
        seen.emplace_back(link.href, link.text);
    }
    // "&lt;" stays as written in the href, and so does "&nbsp;" in the text, while "&amp;",
    // "&#39;" and "&quot;" are read there. Line breaks and runs of blanks become one blank, and
    // percent escapes are left alone.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::string>>{
                        {"/s.css", ""},
                        {"/quest/index?a=1&b=&lt;2", "Chapter&nbsp;1: Tom & Jerry's \"way\""},
                        {"native://story/x%2Fy", "Story"},
                        {"/empty", ""},
                        {"/map", ""},
                    }));
}

// The host's scripts follow links of the page on screen: the web view made last that still lives.
TEST_F(WebViewTest, CurrentIsTheLastWebViewNotDestroyed)
{
    EXPECT_EQ(WebView::current(), _view.get());
    {
        auto second = WebView::create(0, 0, 10, 10);
        EXPECT_EQ(WebView::current(), second.get());
        // Destroying is enough to give up the place, though the object itself lives on until the
        // end of the block.
        second->destroy();
        EXPECT_EQ(WebView::current(), _view.get());
        auto third = WebView::create(0, 0, 10, 10);
        EXPECT_EQ(WebView::current(), third.get());
    }
    // Leaving the block deleted the third view, so the fixture's view is current again.
    EXPECT_EQ(WebView::current(), _view.get());
    _view.reset();
    EXPECT_EQ(WebView::current(), nullptr);
}

} // namespace
