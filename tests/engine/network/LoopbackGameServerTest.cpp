/*
 * Sends real HttpClient requests to a loopback server owned by the fixture and checks how that
 * server injects faults, serves routes, decodes form fields and shuts down. Replies come back
 * through callbacks that run while the test pumps, so each test sends, pumps until a shared flag
 * or status changes, then looks at the outcome and at the server's own request log. Faults must be
 * armed before the request they are meant to hit is sent.
 */
#include "support/LoopbackGameServer.h"

#include "engine/network/HttpClient.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/MainThread.h"
#include "support/PumpUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::MainThread;
using testsupport::LoopbackGameServer;
using testsupport::pumpUntil;
using namespace std::chrono_literals;

class LoopbackGameServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MainThread::clear();
        MainThread::markCurrentAsMain();
        // A fatal failure here makes GoogleTest skip the test body, so no test waits on a server
        // that never came up.
        ASSERT_TRUE(_server->isRunning());
        _client.setCaBundlePath(_server->caBundlePath());
        _server->setRoute("a", R"({"error_cd":0})");
        _server->setRoute("b", R"({"error_cd":0})");
    }

    // Sends POSTs to the paths one after the other and returns their statuses.
    std::vector<long> statuses(const std::vector<std::string>& paths)
    {
        std::vector<long> codes;
        for (const std::string& path : paths) {
            // Zero stands for "no reply yet". The callback shares ownership, so a reply that comes
            // after the pump gave up still writes to live memory.
            auto code = std::make_shared<long>(0);
            HttpRequest request;
            request.setRequestType(HttpRequest::Type::Post);
            request.setUrl(_server->url() + path);
            request.setResponseCallback(
                [code](HttpClient&, const HttpResponse& response) { *code = response.getResponseCode(); });
            _client.send(request);
            // ASSERT_TRUE cannot be used in a function that returns a value, so a timeout is noted
            // and 0 goes into the list for that path.
            EXPECT_TRUE(pumpUntil([code] { return *code != 0; }));
            codes.push_back(*code);
        }
        return codes;
    }

    // Held by pointer so that a test can destroy the server midway. The client is declared after
    // it and is therefore destroyed first.
    std::unique_ptr<LoopbackGameServer> _server = std::make_unique<LoopbackGameServer>();
    HttpClient _client;
};

TEST_F(LoopbackGameServerTest, FaultsHitTheNextRequestsOrAPathUntilCleared)
{
    // Queued faults are used up in order and whatever the path: the first two requests get 503,
    // the third 502, and the fourth reaches its route.
    _server->failNext(LoopbackGameServer::Fault::serverError(503), 2);
    _server->failNext(LoopbackGameServer::Fault::serverError(502));
    EXPECT_EQ(statuses({"a", "b", "a", "a"}), (std::vector<long>{503, 503, 502, 200}));

    // A path fault is not used up: both requests to b fail while the one to a between them gets
    // 200. The callback sees -1 when the connection closes without an answer.
    _server->failPath("/b", LoopbackGameServer::Fault::closeWithoutAnswer());
    EXPECT_EQ(statuses({"b", "a", "b"}), (std::vector<long>{-1, 200, -1}));
    _server->clearFaults();
    // This is the eighth request of the test, after four and then three.
    EXPECT_EQ(statuses({"b"}), (std::vector<long>{200}));
    // Faulted requests are recorded too.
    EXPECT_EQ(_server->requestCount(), 8u);
    _server->clearRequests();
    EXPECT_EQ(_server->requestCount(), 0u);
}

TEST_F(LoopbackGameServerTest, RoutesCanBeReplacedAndRemoved)
{
    _server->setRawRoute("a", "raw", "text/plain");
    _server->removeRoute("b");
    EXPECT_EQ(statuses({"a", "b"}), (std::vector<long>{200, 404}));
}

// The server reads fields as the game server does: "+" and "=" inside a value are themselves, and
// only the escapes a client writes inside a field are decoded, so every other "%" text arrives as sent.
TEST_F(LoopbackGameServerTest, FormFieldsKeepPlusAndDecodeOnlyTheFieldEscapes)
{
    struct Case {
        const char* body;
        std::vector<std::pair<std::string, std::string>> fields;
    };
    // A field splits at its first "=", so the trailing "==" stays in the value. %26, %23, %25, %0A
    // and %7f are decoded, while %2B, %3D, %20, %41 and a cut-off "%2" stay as text.
    const std::vector<Case> cases = {
        {"ldata=ab+c/d==&x=1", {{"ldata", "ab+c/d=="}, {"x", "1"}}},
        {"v=a%26b%23c%25d", {{"v", "a&b#c%d"}}},
        {"v=line%0Aend%7f", {{"v", "line\nend\x7f"}}},
        {"v=%2B%3D%20%41", {{"v", "%2B%3D%20%41"}}},
        {"v=50%&w=%2", {{"v", "50%"}, {"w", "%2"}}},
        {"k=&=v&bare", {{"k", ""}, {"", "v"}, {"bare", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Each case expects exactly one recorded request, so the previous case's record has to go
        // first.
        _server->clearRequests();
        auto done = std::make_shared<bool>(false);
        HttpRequest request;
        request.setRequestType(HttpRequest::Type::Post);
        // The query follows the same rule as the body: "+" stays and %26 becomes "&".
        request.setUrl(_server->url() + "a?q=a+b%26c");
        request.setRequestData(c.body);
        request.setResponseCallback([done](HttpClient&, const HttpResponse&) { *done = true; });
        _client.send(request);
        ASSERT_TRUE(pumpUntil([done] { return *done; }));
        auto seen = _server->requests();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].fields, c.fields);
        EXPECT_EQ(seen[0].queryField("q"), "a+b&c");
    }
}

TEST_F(LoopbackGameServerTest, StoppingEndsAStallAtOnceWithoutAnAnswer)
{
    auto code = std::make_shared<long>(0);
    HttpRequest request;
    request.setRequestType(HttpRequest::Type::Get);
    request.setUrl(_server->url() + "a");
    request.setResponseCallback(
        [code](HttpClient&, const HttpResponse& response) { *code = response.getResponseCode(); });
    _server->failNext(LoopbackGameServer::Fault::stallFor(20s));
    _client.send(request);
    // Waits until the server has recorded the request, so that the reset below meets it there and
    // not still on its way.
    ASSERT_TRUE(pumpUntil([this] { return _server->requestCount() == 1; }));

    auto started = std::chrono::steady_clock::now();
    // The destructor has to cut the 20 s stall short; the 5 s bound leaves room for a slow machine
    // yet fails if the stall is waited out.
    _server.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    ASSERT_TRUE(pumpUntil([code] { return *code != 0; }));
    EXPECT_EQ(*code, -1);
}

} // namespace
