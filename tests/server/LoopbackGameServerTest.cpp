#include "server/LoopbackGameServer.h"

#include "engine/base/Base64.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/MainThread.h"
#include "support/PumpUntil.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::MainThread;
using server::LoopbackGameServer;
using testsupport::pumpUntil;
using namespace std::chrono_literals;

class LoopbackGameServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MainThread::clear();
        MainThread::markCurrentAsMain();
        ASSERT_TRUE(_server->isRunning());
        _client.setCaBundlePath(_server->caBundlePath());
        _server->setRoute("a", R"({"error_cd":0})");
        _server->setRoute("b", R"({"error_cd":0})");
    }

    struct Answer {
        long status = 0;
        std::string body;
        std::string contentType;
    };

    // Sends one request and waits for its answer.
    Answer send(HttpRequest::Type type, const std::string& path)
    {
        auto answer = std::make_shared<Answer>();
        HttpRequest request;
        request.setRequestType(type);
        request.setUrl(_server->url() + path);
        request.setResponseCallback([answer](HttpClient&, const HttpResponse& response) {
            answer->status = response.getResponseCode();
            answer->body = response.getResponseDataString();
            for (const std::string& line : response.getResponseHeaders()) {
                if (line.rfind("Content-Type: ", 0) == 0) {
                    answer->contentType = line.substr(14, line.find_last_not_of("\r\n") - 13);
                }
            }
        });
        _client.send(request);
        EXPECT_TRUE(pumpUntil([answer] { return answer->status != 0; }));
        return *answer;
    }

    // Sends POSTs to the paths one after the other and returns their statuses.
    std::vector<long> statuses(const std::vector<std::string>& paths)
    {
        std::vector<long> codes;
        for (const std::string& path : paths) {
            codes.push_back(send(HttpRequest::Type::Post, path).status);
        }
        return codes;
    }

    // A fixture set in the test's folder: the manifest's text and its files.
    std::string writeFixtures(const std::string& manifest,
                              const std::vector<std::pair<std::string, std::string>>& files)
    {
        for (const auto& [name, text] : files) {
            std::ofstream(_dir.file(name)) << text;
        }
        std::ofstream(_dir.file("routes.txt")) << manifest;
        return _dir.file("routes.txt");
    }

    testsupport::TempAppDir _dir;

    std::unique_ptr<LoopbackGameServer> _server = std::make_unique<LoopbackGameServer>();
    HttpClient _client;
};

TEST_F(LoopbackGameServerTest, FaultsHitTheNextRequestsOrAPathUntilCleared)
{
    _server->failNext(LoopbackGameServer::Fault::serverError(503), 2);
    _server->failNext(LoopbackGameServer::Fault::serverError(502));
    EXPECT_EQ(statuses({"a", "b", "a", "a"}), (std::vector<long>{503, 503, 502, 200}));

    _server->failPath("/b", LoopbackGameServer::Fault::closeWithoutAnswer());
    EXPECT_EQ(statuses({"b", "a", "b"}), (std::vector<long>{-1, 200, -1}));
    _server->clearFaults();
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
        _server->clearRequests();
        auto done = std::make_shared<bool>(false);
        HttpRequest request;
        request.setRequestType(HttpRequest::Type::Post);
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
    ASSERT_TRUE(pumpUntil([this] { return _server->requestCount() == 1; }));

    auto started = std::chrono::steady_clock::now();
    _server.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    ASSERT_TRUE(pumpUntil([code] { return *code != 0; }));
    EXPECT_EQ(*code, -1);
}

// A route for one method wins over one for every method, an exact path over any prefix, the longer
// prefix over the shorter; a prefix route that does not answer the method leaves the request to
// the next prefix.
TEST_F(LoopbackGameServerTest, FixtureRoutesAnswerByMethodAndPath)
{
    std::string error;
    ASSERT_TRUE(_server->loadFixtures(writeFixtures("# comment\n"
                                                    "POST f     reply.json  base64-json\n"
                                                    "\n"
                                                    "GET  f     page.html   text/html; charset=utf-8\n"
                                                    "*    p/*   p.txt       text/plain\n"
                                                    "GET  p/x/* px.txt      text/plain\n"
                                                    "*    p/x/e e.txt       text/plain\n",
                                                    {{"reply.json", R"({"error_cd":0})"},
                                                     {"page.html", "<html>a</html>"},
                                                     {"p.txt", "p"},
                                                     {"px.txt", "px"},
                                                     {"e.txt", "e"}}),
                                      error))
        << error;
    using Type = HttpRequest::Type;
    struct Case {
        Type type;
        const char* path;
        long status;
        std::string body;
        std::string contentType;
    };
    const std::vector<Case> cases = {
        {Type::Post, "f?q=1", 200, engine::Base64::encode(R"({"error_cd":0})"), "text/plain; charset=utf-8"},
        {Type::Get, "f", 200, "<html>a</html>", "text/html; charset=utf-8"},
        {Type::Get, "p/q", 200, "p", "text/plain"},
        {Type::Get, "p/x/y", 200, "px", "text/plain"},
        {Type::Post, "p/x/y", 200, "p", "text/plain"},
        {Type::Post, "p/x/e", 200, "e", "text/plain"},
        {Type::Get, "p", 404, "not found", "text/plain"},
        {Type::Get, "g", 404, "not found", "text/plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type == Type::Get ? "GET " : "POST ") + c.path);
        Answer answer = send(c.type, c.path);
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.body, c.body);
        EXPECT_EQ(answer.contentType, c.contentType);
    }
    // A route set in code replaces the path's routes, whatever their methods.
    _server->setRawRoute("f", "code", "text/plain");
    EXPECT_EQ(send(Type::Get, "f").body, "code");
    EXPECT_EQ(send(Type::Post, "f").body, "code");
    _server->removeRoute("f");
    EXPECT_EQ(send(Type::Get, "f").status, 404);
    _server->removeRoute("p/*");
    EXPECT_EQ(send(Type::Get, "p/x/y").body, "px");
    EXPECT_EQ(send(Type::Get, "p/q").status, 404);
}

TEST_F(LoopbackGameServerTest, AFixtureSetWithAFaultChangesNoRoute)
{
    std::string error;
    EXPECT_FALSE(_server->loadFixtures(
        writeFixtures("*  c  c.txt  text/plain\nGET d missing.txt text/plain\n", {{"c.txt", "c"}}), error));
    EXPECT_EQ(error, _dir.file("routes.txt") + ":2: no file " + _dir.file("missing.txt"));
    EXPECT_EQ(statuses({"c"}), (std::vector<long>{404}));
}

// Each answer reaches the observer once it is sent, with its status; a connection closed unanswered
// reports 0.
TEST_F(LoopbackGameServerTest, TheObserverHearsEveryAnswerWithItsStatus)
{
    std::mutex mutex;
    std::vector<std::tuple<std::string, std::string, int>> heard;
    _server->setRequestObserver([&](const LoopbackGameServer::Request& request, int status) {
        std::lock_guard<std::mutex> lock(mutex);
        heard.emplace_back(request.method, request.path, status);
    });
    _server->failNext(LoopbackGameServer::Fault::serverError(503));
    _server->failNext(LoopbackGameServer::Fault::closeWithoutAnswer());
    EXPECT_EQ(statuses({"a", "a", "a?x=1", "none"}), (std::vector<long>{503, -1, 200, 404}));
    EXPECT_EQ(send(HttpRequest::Type::Get, "b").status, 200);
    _server->setRequestObserver({});
    EXPECT_EQ(statuses({"a"}), (std::vector<long>{200}));

    std::lock_guard<std::mutex> lock(mutex);
    using Heard = std::tuple<std::string, std::string, int>;
    EXPECT_EQ(heard,
              (std::vector<Heard>{
                  {"POST", "a", 503}, {"POST", "a", 0}, {"POST", "a", 200}, {"POST", "none", 404}, {"GET", "b", 200}}));
}

} // namespace
