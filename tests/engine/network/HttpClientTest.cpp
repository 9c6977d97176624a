/*
 * Drives HttpClient end to end against loopback servers: TLS trust, time-outs, size caps, refused
 * schemes, threads and shutdown. A request's callback copies the response into a shared list of
 * replies, and the test pumps the main thread until that list fills, because replies are delivered
 * only there. Most servers are the fixture's HTTPS one with queued faults; small socket classes
 * supply peers that stay silent or send scripted bytes. The list has no lock, so it relies on the
 * main-thread delivery that the tests themselves check.
 */
#include "engine/network/HttpClient.h"

#include "engine/base/Base64.h"
#include "engine/base/Ref.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/MainThread.h"
#include "server/LoopbackGameServer.h"
#include "support/PumpUntil.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::MainThread;
using server::LoopbackGameServer;
using testsupport::pumpUntil;
using namespace std::chrono_literals;

// A copy of what the callback saw, since the response is only lent to it by reference. The
// defaults matter: code 0 means that no reply came at all, while a failed transfer gives -1.
struct Reply {
    long code = 0;
    bool succeed = false;
    std::string body;
    std::string error;
    std::string tag;
    std::string userData;
    std::thread::id thread;
    bool onMainThread = false;
};

using Replies = std::shared_ptr<std::vector<Reply>>;

HttpRequest makeRequest(HttpRequest::Type type, const std::string& url, const Replies& replies,
                        const std::string& body = "")
{
    HttpRequest request;
    request.setRequestType(type);
    request.setUrl(url);
    request.setRequestData(body);
    request.setTag("test");
    // Captures the shared pointer by value, so the list lives as long as any callback that could
    // still add to it.
    request.setResponseCallback([replies](HttpClient&, const HttpResponse& response) {
        replies->push_back(Reply{response.getResponseCode(), response.isSucceed(), response.getResponseDataString(),
                                 response.getErrorBuffer(), response.getHttpRequest().getTag(),
                                 response.getHttpRequest().getUserData(), std::this_thread::get_id(),
                                 MainThread::isMainThread()});
    });
    return request;
}

// Text that does not decode becomes a marker instead of an empty string, so a failed comparison
// shows the cause.
std::string decodeBase64(const std::string& text)
{
    auto bytes = engine::Base64::decode(text);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<not base64>");
}

// A TCP port that accepts connections into its backlog and never answers, so a TLS handshake with
// it hangs until the client's connect time-out.
class SilentListener {
public:
    // The zeroed address asks for port 0, so the kernel picks a free port and `getsockname` reads
    // it back. If any step fails, `_port` stays 0, which the test checks for.
    SilentListener()
    {
        _socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (_socket >= 0 && ::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
            ::listen(_socket, 4) == 0 && ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            _port = ntohs(address.sin_port);
        }
    }
    ~SilentListener()
    {
        if (_socket >= 0) {
            ::close(_socket);
        }
    }
    int port() const { return _port; }

private:
    int _socket = -1;
    int _port = 0;
};

// A plain-http peer on loopback that answers its first connection with the given bytes, whatever
// was asked, and closes it: replies whose framing a well-behaved server never sends.
class ScriptedReplyServer {
public:
    // Binds to a free port as SilentListener does, and starts the thread only once the socket
    // listens. A client may connect before the thread reaches `accept`; it then waits in the
    // backlog.
    explicit ScriptedReplyServer(std::string reply) : _reply(std::move(reply))
    {
        _socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (_socket < 0 || ::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(_socket, 4) != 0 || ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return;
        }
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { answerOne(); });
    }
    ~ScriptedReplyServer()
    {
        if (_socket >= 0) {
            // Wakes an accept that no client came for.
            ::shutdown(_socket, SHUT_RDWR);
        }
        // The order is shutdown, join, close. Closing before the join would let the descriptor
        // number be reused while the thread still works with it.
        if (_thread.joinable()) {
            _thread.join();
        }
        if (_socket >= 0) {
            ::close(_socket);
        }
    }
    int port() const { return _port; }

private:
    void answerOne()
    {
        int peer = ::accept(_socket, nullptr, nullptr);
        // Also the way out when the destructor shut the socket down before any client came.
        if (peer < 0) {
            return;
        }
        std::string request;
        char buffer[4096];
        // Reads up to the blank line that ends the request headers. Closing a socket with unread
        // input can reset the connection and cost the client the reply, so the request is taken in
        // first.
        while (request.find("\r\n\r\n") == std::string::npos) {
            ssize_t got = ::recv(peer, buffer, sizeof(buffer), 0);
            if (got <= 0) {
                break;
            }
            request.append(buffer, static_cast<std::size_t>(got));
        }
        // `send` may accept only part of the data, so the loop goes on from what was sent.
        for (std::size_t sent = 0; sent < _reply.size();) {
            // MSG_NOSIGNAL turns writing to a client that hung up into an error return; without
            // it, SIGPIPE would end the whole test process.
            ssize_t put = ::send(peer, _reply.data() + sent, _reply.size() - sent, MSG_NOSIGNAL);
            if (put <= 0) {
                break;
            }
            sent += static_cast<std::size_t>(put);
        }
        ::close(peer);
    }

    std::string _reply;
    int _socket = -1;
    int _port = 0;
    std::thread _thread;
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Drops tasks that an earlier test left queued, then makes this thread the main one, so
        // that replies are delivered where the tests pump.
        MainThread::clear();
        MainThread::markCurrentAsMain();
        ASSERT_TRUE(_server.isRunning());
        _client.setCaBundlePath(_server.caBundlePath());
        // Plain http towards this host is now refused, which the tests with scripted peers have to
        // lift.
        _client.setGameServerHost(_server.host());
        _server.setRoute("ver/cf", R"({"error_cd":0,"ver":"1.2.3"})");
    }

    // Sends one request and pumps the main thread until its reply came (within 10 s).
    Reply roundTrip(HttpRequest::Type type, const std::string& url, const std::string& body = "")
    {
        _client.send(makeRequest(type, url, _replies, body));
        EXPECT_TRUE(pumpUntil([this] { return !_replies->empty(); }));
        // When nothing came in time, the caller gets a default Reply with code 0, so its own
        // checks fail too.
        Reply reply = _replies->empty() ? Reply{} : _replies->back();
        // The wait above ends on a non-empty list, so a reply left behind would be taken for the
        // answer to the next request.
        _replies->clear();
        return reply;
    }

    // Declared before the client and so destroyed after it: transfers still open are given up
    // while their server exists.
    LoopbackGameServer _server;
    HttpClient _client;
    Replies _replies = std::make_shared<std::vector<Reply>>();
};

TEST_F(HttpClientTest, GetCarriesHeadersTagAndUserDataAndReturnsTheBody)
{
    HttpRequest request = makeRequest(HttpRequest::Type::Get, _server.url() + "ver/cf?a=1&b=two", _replies);
    request.setHeaders({"X-Probe: yes"});
    request.setUserData("kept");
    // Set on purpose: the check at the end requires that the server saw an empty body.
    request.setRequestData("never sent with a GET");
    ASSERT_TRUE(_client.send(request));
    ASSERT_TRUE(pumpUntil([this] { return !_replies->empty(); }));

    const Reply& reply = _replies->front();
    EXPECT_EQ(reply.code, 200);
    EXPECT_TRUE(reply.succeed);
    // Routes set with `setRoute` answer in Base64, so the text is compared after decoding;
    // `setRawRoute` bodies are compared directly.
    EXPECT_EQ(decodeBase64(reply.body), R"({"error_cd":0,"ver":"1.2.3"})");
    EXPECT_EQ(reply.tag, "test");
    EXPECT_EQ(reply.userData, "kept");

    auto seen = _server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].path, "ver/cf");
    EXPECT_EQ(seen[0].query, "a=1&b=two");
    EXPECT_EQ(seen[0].queryField("b"), "two");
    EXPECT_EQ(seen[0].header("x-probe"), "yes");
    EXPECT_EQ(seen[0].body, "");
}

TEST_F(HttpClientTest, PostSendsTheFormBodyAsItIs)
{
    // Longer than cpp-httplib's own limit for form bodies, to show the server takes it whole.
    std::string longValue(20000, 'x');
    // Each field guards one thing: the `+` and the trailing `=` must arrive unchanged, and `%26`
    // must be decoded only after the fields are split, giving "a&b".
    std::string body = "ldata=ab+c=&deck_no=2&name=a%26b&long=" + longValue;
    Reply reply = roundTrip(HttpRequest::Type::Post, _server.url() + "ver/cf", body);
    EXPECT_EQ(reply.code, 200);
    EXPECT_TRUE(reply.succeed);

    auto seen = _server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, body);
    EXPECT_EQ(seen[0].header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(seen[0].field("ldata"), "ab+c=");
    EXPECT_EQ(seen[0].field("deck_no"), "2");
    EXPECT_EQ(seen[0].field("name"), "a&b");
    EXPECT_EQ(seen[0].field("long"), longValue);
}

TEST_F(HttpClientTest, StatusesAndMissingAnswers)
{
    struct Case {
        const char* name;
        std::function<void(LoopbackGameServer&)> arrange;
        std::string path;
        long code;
        bool succeed;
    };
    std::vector<Case> cases = {
        {"route", [](LoopbackGameServer&) {}, "ver/cf", 200, true},
        {"unknown path", [](LoopbackGameServer&) {}, "no/such", 404, false},
        {"503", [](LoopbackGameServer& s) { s.failNext(LoopbackGameServer::Fault::serverError(503)); }, "ver/cf", 503,
         false},
        {"500", [](LoopbackGameServer& s) { s.failNext(LoopbackGameServer::Fault::serverError(500)); }, "ver/cf", 500,
         false},
        {"closed unanswered",
         [](LoopbackGameServer& s) { s.failNext(LoopbackGameServer::Fault::closeWithoutAnswer()); }, "ver/cf", -1,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(_server);
        Reply reply = roundTrip(HttpRequest::Type::Post, _server.url() + c.path, "a=1");
        EXPECT_EQ(reply.code, c.code);
        EXPECT_EQ(reply.succeed, c.succeed);
        // Error text comes with every failure, also with one where the server did answer, such as
        // 404, and never with a success.
        EXPECT_EQ(reply.error.empty(), c.succeed);
    }
    // One request per case, the unanswered one included, so a failed request is not silently tried
    // again.
    EXPECT_EQ(_server.requestCount(), cases.size());
}

TEST_F(HttpClientTest, ReadTimeOutEndsARequestTheServerSitsOn)
{
    // One second against a stall of 20 s.
    _client.setTimeoutForRead(1);
    _server.failNext(LoopbackGameServer::Fault::stallFor(20s));
    auto started = std::chrono::steady_clock::now();
    _client.send(makeRequest(HttpRequest::Type::Post, _server.url() + "ver/cf", _replies, "a=1"));
    // Well before the stall ends, so it is the time-out that answered.
    ASSERT_TRUE(pumpUntil([this] { return !_replies->empty(); }, 12s));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 12s);
    EXPECT_EQ(_replies->front().code, -1);
    EXPECT_FALSE(_replies->front().succeed);
    EXPECT_NE(_replies->front().error, "");
}

TEST_F(HttpClientTest, AStallShorterThanTheReadTimeOutIsAnswered)
{
    _client.setTimeoutForRead(5);
    _server.failNext(LoopbackGameServer::Fault::stallFor(1500ms));
    Reply reply = roundTrip(HttpRequest::Type::Get, _server.url() + "ver/cf");
    EXPECT_EQ(reply.code, 200);
    EXPECT_TRUE(reply.succeed);
}

TEST_F(HttpClientTest, ConnectTimeOutEndsAHandshakeNobodyAnswers)
{
    // The kernel completes the TCP connection from the backlog, so what hangs is the TLS
    // handshake, and the connect time-out must cover that too.
    SilentListener silent;
    ASSERT_GT(silent.port(), 0);
    _client.setTimeoutForConnect(1);
    // Set well above the 8 s bound, so that only the connect time-out can end the request in time.
    _client.setTimeoutForRead(30);
    auto started = std::chrono::steady_clock::now();
    _client.send(
        makeRequest(HttpRequest::Type::Get, "https://127.0.0.1:" + std::to_string(silent.port()) + "/x", _replies));
    ASSERT_TRUE(pumpUntil([this] { return !_replies->empty(); }, 8s));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 8s);
    EXPECT_EQ(_replies->front().code, -1);
    EXPECT_FALSE(_replies->front().succeed);
}

TEST_F(HttpClientTest, OnlyTheTrustedAuthorityIsAccepted)
{
    LoopbackGameServer foreign(LoopbackGameServer::Authority::Foreign);
    ASSERT_TRUE(foreign.isRunning());
    foreign.setRoute("ver/cf", "{}");
    struct Case {
        const char* name;
        // A reference, so the cases name the running servers themselves.
        const LoopbackGameServer& server;
        std::string bundle;
        bool succeed;
    };
    std::vector<Case> cases = {
        {"trusted server", _server, _server.caBundlePath(), true},
        {"server of another authority", foreign, _server.caBundlePath(), false},
        {"that authority trusted instead", foreign, foreign.caBundlePath(), true},
        {"default store only", _server, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bundle changes on a live client and must hold for the very next request. The last
        // case expects a failure from a server that the first case reached, so a connection opened
        // under an earlier bundle must not be reused.
        _client.setCaBundlePath(c.bundle);
        Reply reply = roundTrip(HttpRequest::Type::Get, c.server.url() + "ver/cf");
        EXPECT_EQ(reply.succeed, c.succeed);
        EXPECT_EQ(reply.code, c.succeed ? 200 : -1);
    }
    // A rejected handshake never reaches the request handler.
    EXPECT_EQ(foreign.requestCount(), 1u);
}

TEST_F(HttpClientTest, RepliesArriveOnlyOnTheMainThreadWhenItDrains)
{
    constexpr int kRequests = 10;
    std::thread::id mainThread = std::this_thread::get_id();
    for (int i = 0; i < kRequests; ++i) {
        _client.send(
            makeRequest(HttpRequest::Type::Post, _server.url() + "ver/cf", _replies, "n=" + std::to_string(i)));
    }
    // Waits for the transfers, not for their callbacks: afterwards nothing is busy, ten replies
    // are pending and none has been delivered.
    _client.drain();
    EXPECT_EQ(_client.busyCount(), 0u);
    EXPECT_TRUE(_replies->empty());
    EXPECT_EQ(MainThread::pendingCount(), static_cast<std::size_t>(kRequests));

    MainThread::drain();
    ASSERT_EQ(_replies->size(), static_cast<std::size_t>(kRequests));
    for (const Reply& reply : *_replies) {
        EXPECT_EQ(reply.thread, mainThread);
        EXPECT_TRUE(reply.onMainThread);
        EXPECT_TRUE(reply.succeed);
    }
    EXPECT_EQ(_server.requestCount(), static_cast<std::size_t>(kRequests));
}

TEST_F(HttpClientTest, AClientDestroyedMidRequestDeliversNothing)
{
    auto client = std::make_unique<HttpClient>();
    client->setCaBundlePath(_server.caBundlePath());
    _server.failNext(LoopbackGameServer::Fault::stallFor(10s));
    client->send(makeRequest(HttpRequest::Type::Post, _server.url() + "ver/cf", _replies, "a=1"));
    // Makes sure that the server holds the request, so the client is destroyed in the middle of a
    // transfer and not before it.
    ASSERT_TRUE(pumpUntil([this] { return _server.requestCount() == 1; }));

    auto started = std::chrono::steady_clock::now();
    client.reset();
    // The transfer is aborted, not waited for.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    // Goes on pumping for a while, so that a stray reply would have the chance to show itself.
    testsupport::pumpFor(300ms);
    EXPECT_TRUE(_replies->empty());
}

TEST_F(HttpClientTest, AReplyQueuedForTheMainThreadIsDroppedWithItsClient)
{
    auto client = std::make_unique<HttpClient>();
    client->setCaBundlePath(_server.caBundlePath());
    client->send(makeRequest(HttpRequest::Type::Get, _server.url() + "ver/cf", _replies));
    // Brings the reply to the point between the two threads: the transfer is over and its task is
    // queued, but the task has not run.
    client->drain();
    ASSERT_EQ(MainThread::pendingCount(), 1u);
    client.reset();
    // Runs the task that outlived its client; it must notice this and leave the callback alone.
    MainThread::drain();
    EXPECT_TRUE(_replies->empty());
}

TEST_F(HttpClientTest, ShutdownRefusesLaterRequests)
{
    _client.shutdown();
    // After shutdown there is no reply at all, only the false return. A refused scheme differs: it
    // still gets a failed reply through the callback.
    EXPECT_FALSE(_client.send(makeRequest(HttpRequest::Type::Get, _server.url() + "ver/cf", _replies)));
    testsupport::pumpFor(50ms);
    EXPECT_TRUE(_replies->empty());
}

TEST_F(HttpClientTest, PlainHttpAndOtherSchemesAreRefusedTowardTheGameServer)
{
    httplib::Server plain;
    plain.Get("/page", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("plain", "text/plain");
    });
    // Binding before the thread starts makes the port known here.
    int plainPort = plain.bind_to_any_port("127.0.0.1");
    ASSERT_GT(plainPort, 0);
    std::thread listener([&plain] { plain.listen_after_bind(); });
    // Waits until the server really listens, so that the first request and the later `stop` do not
    // run ahead of it.
    ASSERT_TRUE(pumpUntil([&plain] { return plain.is_running(); }));
    std::string plainUrl = "http://127.0.0.1:" + std::to_string(plainPort) + "/page";

    struct Case {
        const char* name;
        std::string gameHost;
        bool allowHttp;
        HttpRequest::Type type;
        std::string url;
        long code;
    };
    std::vector<Case> cases = {
        {"http to the game server", "127.0.0.1", false, HttpRequest::Type::Get, plainUrl, -1},
        {"http with no game server set", "", false, HttpRequest::Type::Get, plainUrl, -1},
        {"http to another host", "game.example", false, HttpRequest::Type::Get, plainUrl, 200},
        {"http allowed for tests", "127.0.0.1", true, HttpRequest::Type::Get, plainUrl, 200},
        {"native link", "127.0.0.1", true, HttpRequest::Type::Get, "native://battle/start", -1},
        {"file", "127.0.0.1", true, HttpRequest::Type::Get, "file:///etc/hostname", -1},
        {"not a URL", "127.0.0.1", true, HttpRequest::Type::Get, "ver/cf", -1},
        {"unknown request type", "127.0.0.1", true, HttpRequest::Type::Unknown, plainUrl, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _client.setGameServerHost(c.gameHost);
        _client.setAllowHttp(c.allowHttp);
        Reply reply = roundTrip(c.type, c.url);
        EXPECT_EQ(reply.code, c.code);
        EXPECT_EQ(reply.succeed, c.code == 200);
        // Transport failures also give -1, so the prefix is what shows that the client itself
        // turned the request down.
        if (c.code == -1) {
            EXPECT_EQ(reply.error.rfind("refused: ", 0), 0u) << reply.error;
        }
    }
    // `listen_after_bind` returns only after `stop`, so the join has to come second.
    plain.stop();
    listener.join();
}

// The threads on which a callback's captures were copied or let go of their engine object, and
// whether that object was deleted.
class ThreadTrail {
public:
    void note()
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _threads.push_back(std::this_thread::get_id());
    }
    void noteDeleted()
    {
        // Called before the lock is taken: `note` locks the same mutex, which is not recursive, so
        // holding it here would deadlock.
        note();
        std::lock_guard<std::mutex> lock(_mutex);
        _deleted = true;
    }
    bool deleted() const
    {
        std::lock_guard<std::mutex> lock(_mutex);
        return _deleted;
    }
    // Returns a copy made under the lock, so the caller can go through it while other threads
    // still add notes.
    std::vector<std::thread::id> threads() const
    {
        std::lock_guard<std::mutex> lock(_mutex);
        return _threads;
    }

private:
    // Mutable so that the const readers can lock it.
    mutable std::mutex _mutex;
    std::vector<std::thread::id> _threads;
    bool _deleted = false;
};

// An engine object (reference-counted, main thread only) whose deletion notes its thread.
class TrailedObject : public engine::Ref {
public:
    explicit TrailedObject(std::shared_ptr<ThreadTrail> trail) : _trail(std::move(trail)) {}
    ~TrailedObject() override { _trail->noteDeleted(); }

private:
    std::shared_ptr<ThreadTrail> _trail;
};

// What a game callback captures: a reference to an engine object. Each copy (which retains it)
// and each release notes its thread; a moved-from capture holds nothing and notes nothing.
struct TrailedCapture {
    // In the initialisers, the name inside the parentheses is the parameter, so the move empties
    // the argument and not the member.
    TrailedCapture(std::shared_ptr<ThreadTrail> trail, TrailedObject* object) : trail(std::move(trail)), object(object)
    {
    }
    // Runs on whichever thread copies the callback, which is just what the trail is meant to show.
    TrailedCapture(const TrailedCapture& other) : trail(other.trail), object(other.object) { trail->note(); }
    TrailedCapture(TrailedCapture&& other) noexcept = default;
    // With assignment deleted, a capture can only be duplicated through the copy constructor, so
    // no copy goes unnoted.
    TrailedCapture& operator=(const TrailedCapture&) = delete;
    TrailedCapture& operator=(TrailedCapture&&) = delete;
    ~TrailedCapture()
    {
        // More than a filter: a moved-from capture has an empty `trail` as well, so noting without
        // this check would go through a null pointer.
        if (object) {
            trail->note();
        }
    }

    std::shared_ptr<ThreadTrail> trail;
    // Released after the destructor's body, so the release is noted before the deletion it may
    // cause.
    engine::RefPtr<TrailedObject> object;
};

struct CallbackCase {
    const char* name;
    // Sends the request and runs the main thread until the client is done with it.
    std::function<void(HttpRequest request)> run;
};

TEST_F(HttpClientTest, ACallbackAndWhatItHoldsStayOnTheMainThread)
{
    std::thread::id mainThread = std::this_thread::get_id();
    // Two of the cases destroy their client, so they need one of their own; the fixture's serves
    // the others.
    auto ownClient = [this] {
        auto client = std::make_unique<HttpClient>();
        client->setCaBundlePath(_server.caBundlePath());
        return client;
    };
    const std::vector<CallbackCase> cases = {
        {"delivered reply",
         [this](HttpRequest request) {
             request.setUrl(_server.url() + "ver/cf");
             _client.send(std::move(request));
             EXPECT_TRUE(pumpUntil([this] { return !_replies->empty(); }));
         }},
        {"refused request",
         [this](HttpRequest request) {
             // The fixture named this host as the game server, so plain http is refused and the
             // reply comes without any transfer.
             request.setUrl("http://" + _server.host() + "/ver/cf");
             _client.send(std::move(request));
             EXPECT_TRUE(pumpUntil([this] { return !_replies->empty(); }));
         }},
        {"reply dropped with its client",
         [this, ownClient](HttpRequest request) {
             auto client = ownClient();
             request.setUrl(_server.url() + "ver/cf");
             client->send(std::move(request));
             client->drain();
             // Destroys the client while its reply is queued; the pump that follows must let go of
             // the callback on this thread.
             client.reset();
             MainThread::drain();
         }},
        {"transfer aborted with its client",
         [this, ownClient](HttpRequest request) {
             auto client = ownClient();
             // The server's count runs on across the cases, so the wait is for one more than
             // before, not for a fixed number.
             std::size_t seen = _server.requestCount();
             _server.failNext(LoopbackGameServer::Fault::stallFor(10s));
             request.setUrl(_server.url() + "ver/cf");
             client->send(std::move(request));
             EXPECT_TRUE(pumpUntil([this, seen] { return _server.requestCount() > seen; }));
             client.reset();
             testsupport::pumpFor(100ms);
         }},
    };
    for (const CallbackCase& c : cases) {
        SCOPED_TRACE(c.name);
        _replies->clear();
        auto trail = std::make_shared<ThreadTrail>();
        auto* object = new TrailedObject(trail);
        HttpRequest request;
        request.setRequestType(HttpRequest::Type::Get);
        // The capture is built in place, so the trail starts empty; the notes come from copies and
        // releases made afterwards.
        request.setResponseCallback([capture = TrailedCapture(trail, object), replies = _replies](
                                        HttpClient&, const HttpResponse&) { replies->push_back(Reply{}); });
        // From here the callback holds the only reference: the object goes when the callback does.
        object->release();
        // Moved in, so this scope keeps no callback alive. Whatever still held one after `run`
        // would make the deletion check fail.
        c.run(std::move(request));
        EXPECT_TRUE(trail->deleted());
        std::vector<std::thread::id> threads = trail->threads();
        // All noted thread ids must equal the main one: with five notes, the count has to be five.
        EXPECT_EQ(std::count(threads.begin(), threads.end(), mainThread), static_cast<long>(threads.size()))
            << "copies or releases off the main thread";
    }
}

TEST_F(HttpClientTest, AFailedMultiPerformStillGivesItsOneFailedReply)
{
    _client.setMultiPerformFaultForTests(true);
    _client.send(makeRequest(HttpRequest::Type::Get, _server.url() + "ver/cf", _replies));
    ASSERT_TRUE(pumpUntil([this] { return !_replies->empty(); }, 5s));
    // A second reply to the same request would arrive during this extra time and break the count
    // of one.
    testsupport::pumpFor(100ms);
    ASSERT_EQ(_replies->size(), 1u);
    EXPECT_FALSE(_replies->front().succeed);
    EXPECT_EQ(_replies->front().code, -1);
    EXPECT_NE(_replies->front().error, "");
    EXPECT_EQ(_client.busyCount(), 0u);

    // The worker is still there for the next request.
    _client.setMultiPerformFaultForTests(false);
    // The failed reply has to go first, or `roundTrip` would find the list filled and return that
    // one.
    _replies->clear();
    EXPECT_TRUE(roundTrip(HttpRequest::Type::Get, _server.url() + "ver/cf").succeed);
}

TEST_F(HttpClientTest, ALargeBodyArrivesWhole)
{
    std::string body(3 * 1024 * 1024 + 17, '\0');
    for (std::size_t i = 0; i < body.size(); ++i) {
        // The bytes begin 0, 221 and cover the whole range. The zero at the very start would cut
        // the body short if it were ever handled as a C string.
        body[i] = static_cast<char>((i * 7919u) >> 3);
    }
    _server.setRawRoute("files/big.bin", body, "application/octet-stream");
    Reply reply = roundTrip(HttpRequest::Type::Get, _server.url() + "files/big.bin");
    EXPECT_TRUE(reply.succeed);
    EXPECT_EQ(reply.body.size(), body.size());
    // Compared inside EXPECT_TRUE, so a mismatch does not print two bodies of 3 MiB each.
    EXPECT_TRUE(reply.body == body);
}

// The body is whatever came, however the reply frames it; a length header that promises more than
// the cap (even more than any memory) leaves a failed reply with no body.
TEST_F(HttpClientTest, TheBodyIsWhatCameWhateverTheLengthHeaderSays)
{
    struct Case {
        const char* name;
        std::string reply;
        bool succeed;
        std::string body;
    };
    // The chunked case carries pieces of 5 and 6 bytes that must join to the 11 of "hello world".
    // The promised terabyte is 2^40 bytes; reserving memory from that header would fail, so it may
    // not be believed.
    const std::vector<Case> cases = {
        {"exact length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", true, "hello"},
        {"chunked without a length",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n6\r\n world\r\n0\r\n\r\n", true,
         "hello world"},
        {"no length, ends with the connection", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nto the end", true,
         "to the end"},
        {"length of the reply after a 100 Continue",
         "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", true, "ok"},
        {"a terabyte promised, three bytes sent", "HTTP/1.1 200 OK\r\nContent-Length: 1099511627776\r\n\r\nabc", false,
         ""},
        {"zero length", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", true, ""},
    };
    // The scripted peer speaks plain http on the game server's own host, which would otherwise be
    // refused.
    _client.setAllowHttp(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new peer for each case, because one answers a single connection. Its destructor joins
        // the thread at the end of the pass.
        ScriptedReplyServer peer(c.reply);
        ASSERT_GT(peer.port(), 0);
        Reply reply = roundTrip(HttpRequest::Type::Get, "http://127.0.0.1:" + std::to_string(peer.port()) + "/file");
        // The status is kept even for the failed case, so callers must look at `succeed` and not
        // at the code alone.
        EXPECT_EQ(reply.code, 200);
        EXPECT_EQ(reply.succeed, c.succeed);
        EXPECT_EQ(reply.body, c.body);
    }
}

// A reply held in memory has a cap: one over it fails with its status kept and no body, whether
// its length was announced (refused before its body) or not (stopped at the cap), and the server
// is soon left sending into a closed connection.
TEST_F(HttpClientTest, AReplyOverTheCapStopsThereAndFails)
{
    constexpr std::size_t kMiB = 1024 * 1024;
    EXPECT_EQ(_client.getMaxReplyBytes(), 32 * kMiB);
    for (bool withLength : {true, false}) {
        SCOPED_TRACE(withLength ? "announced" : "chunked");
        // The server's counter is cumulative, so each pass measures its own difference.
        const std::size_t before = _server.streamedBytes();
        // Twice the default cap, so the transfer cannot end by itself before the cap is reached.
        _server.failNext(LoopbackGameServer::Fault::flood(64 * kMiB, withLength));
        _client.send(makeRequest(HttpRequest::Type::Get, _server.url() + "files/flood", _replies));
        ASSERT_TRUE(pumpUntil([this] { return !_replies->empty(); }, 120s));
        const Reply reply = _replies->front();
        _replies->clear();
        EXPECT_EQ(reply.code, 200);
        EXPECT_FALSE(reply.succeed);
        EXPECT_TRUE(reply.body.empty()) << reply.body.size() << " bytes kept";
        EXPECT_NE(reply.error.find("cap"), std::string::npos) << reply.error;
        const std::size_t sent = _server.streamedBytes() - before;
        // An announced body is refused on its header, so little more than filled buffers may have
        // left the server. The unannounced one is read up to 32 MiB, and the bound of 48 leaves 16
        // for data on its way.
        EXPECT_LT(sent, (withLength ? 16 : 48) * kMiB) << "the transfer went on past the cap";
    }

    // The cap is inclusive: with 5, "hello" arrives whole, while "hello!" fails with an empty body
    // and not with its first five bytes.
    _client.setMaxReplyBytes(5);
    _server.setRawRoute("files/five", "hello", "text/plain");
    _server.setRawRoute("files/six", "hello!", "text/plain");
    Reply fits = roundTrip(HttpRequest::Type::Get, _server.url() + "files/five");
    EXPECT_TRUE(fits.succeed);
    EXPECT_EQ(fits.body, "hello");
    Reply over = roundTrip(HttpRequest::Type::Get, _server.url() + "files/six");
    EXPECT_FALSE(over.succeed);
    EXPECT_EQ(over.body, "");
}

// A server that drips its reply just fast enough for the low-speed rule is given up on at the
// transfer deadline, long before its reply would have ended.
TEST_F(HttpClientTest, TheTransferDeadlineEndsAReplyThatDrips)
{
    EXPECT_EQ(_client.getTimeoutForTransfer(), HttpClient::kDefaultTransferTimeout);
    // Two seconds for the whole transfer, however steadily bytes come in; the 15 s bound leaves
    // room for a slow machine.
    _client.setTimeoutForTransfer(2);
    _server.failNext(LoopbackGameServer::Fault::drip(900ms));
    const auto started = std::chrono::steady_clock::now();
    _client.send(makeRequest(HttpRequest::Type::Post, _server.url() + "ver/cf", _replies, "a=1"));
    ASSERT_TRUE(pumpUntil([this] { return !_replies->empty(); }, 30s));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 15s);
    EXPECT_FALSE(_replies->front().succeed);
    EXPECT_NE(_replies->front().error, "");
    // The route is sent as Base64, so its 28 bytes of JSON become 40. Fewer streamed bytes than
    // that prove that the reply was cut off and did not simply end.
    EXPECT_LT(_server.streamedBytes(), engine::Base64::encode(R"({"error_cd":0,"ver":"1.2.3"})").size());
}

} // namespace
