#include "engine/network/NetworkModel.h"

#include "engine/network/FileDownload.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FrameClock.h"
#include "engine/platform/MainThread.h"
#include "server/LoopbackGameServer.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using engine::NetworkModel;
using server::LoopbackGameServer;
using namespace std::chrono_literals;

constexpr double kStep = 1.0 / 60.0;
constexpr double kEpoch = 1767225600.0;

// The frames as the fixed-step host runs them: the clock moves by the step, the model hands over
// what is due, then the frame runs the tasks posted to the main thread.
class NetworkModelTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(_server.isRunning());
        _client.setCaBundlePath(_server.caBundlePath());
        _client.setGameServerHost(_server.host());
        _clock.start(kEpoch);
        engine::MainThread::markCurrentAsMain();
    }

    void TearDown() override
    {
        _client.shutdown();
        NetworkModel::shared().disable();
        engine::MainThread::clear();
        engine::Clock::useSystemTime();
    }

    void useLink(double latency, double bytesPerSecond, std::chrono::milliseconds lateLimit = 10000ms)
    {
        NetworkModel::shared().enable(NetworkModel::Link{latency, bytesPerSecond}, lateLimit);
    }

    // One frame; false when the model gave up on a late transfer.
    bool frame()
    {
        ++_frames;
        _clock.advance(kStep);
        std::string late;
        bool handed = NetworkModel::shared().handOverDue(late);
        _late = late;
        engine::MainThread::drain();
        return handed;
    }

    // Sends a request whose reply records the frame it reached the game at, under the name given.
    void send(const std::string& path, const std::string& name,
              engine::HttpRequest::Type type = engine::HttpRequest::Type::Get)
    {
        engine::HttpRequest request;
        request.setRequestType(type);
        request.setUrl(_server.url() + path);
        request.setRequestData(type == engine::HttpRequest::Type::Post ? "a=1&b=2" : "");
        request.setResponseCallback([this, name](engine::HttpClient&, const engine::HttpResponse& response) {
            _arrivals.push_back({name, _frames, response.getResponseCode()});
        });
        ASSERT_TRUE(_client.send(std::move(request)));
    }

    bool runUntil(const std::function<bool()>& done, int maxFrames = 2000)
    {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            if (!frame()) {
                return false;
            }
        }
        return done();
    }

    // The first frame whose time is at least `seconds` after the start.
    static int frameAt(double seconds) { return static_cast<int>(std::ceil(seconds / kStep - 1e-9)); }

    struct Arrival {
        std::string name;
        int frame = 0;
        long status = 0;
    };

    LoopbackGameServer _server;
    engine::HttpClient _client;
    engine::FrameClock _clock;
    int _frames = 0;
    std::string _late;
    std::vector<Arrival> _arrivals;
};

// However quickly the loopback server answers, the game gets the reply at the frame the latency and
// the bandwidth give for its size.
TEST_F(NetworkModelTest, AnEarlyReplyWaitsForItsFrame)
{
    useLink(0.05, 1.0e6);
    _server.setRawRoute("big", std::string(100000, 'x'), "application/octet-stream");
    send("big", "big");
    ASSERT_TRUE(runUntil([this] { return !_arrivals.empty(); }));
    // 50 ms, then 100,000 bytes at 1 MB/s: 0.15 s, the ninth frame.
    EXPECT_EQ(_arrivals[0].frame, 9);
    EXPECT_EQ(_arrivals[0].status, 200);
}

// A real transfer slower than the model holds the frame until it comes, so the reply still
// reaches the game at its modelled frame.
TEST_F(NetworkModelTest, ALateReplyIsWaitedForAtItsFrame)
{
    useLink(0.05, 8.0e6);
    _server.setRawRoute("slow", "ok");
    _server.failPath("slow", LoopbackGameServer::Fault::stallFor(400ms));
    send("slow", "slow");
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(runUntil([this] { return !_arrivals.empty(); }));
    EXPECT_EQ(_arrivals[0].frame, frameAt(0.05 + 2.0 / 8.0e6));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 350ms);
}

// Past the late limit the frame gives up and names the request (method and URL, never the query).
TEST_F(NetworkModelTest, AReplyLaterThanTheLimitFailsTheFrameNamingTheRequest)
{
    useLink(0.0, 8.0e6, 200ms);
    _server.setRawRoute("stuck", "ok");
    _server.failPath("stuck", LoopbackGameServer::Fault::stallFor(3s));
    send("stuck?ldata=secret", "stuck", engine::HttpRequest::Type::Post);
    EXPECT_FALSE(runUntil([this] { return !_arrivals.empty(); }));
    EXPECT_EQ(_late, "POST " + _server.url() + "stuck");
    EXPECT_TRUE(_arrivals.empty());
}

// Requests sent in one frame are handed over in send order, even when a later one's reply is
// smaller and would be due first.
TEST_F(NetworkModelTest, RepliesAreHandedOverInSendOrder)
{
    useLink(0.05, 1.0e6);
    _server.setRawRoute("large", std::string(200000, 'x'), "application/octet-stream");
    _server.setRawRoute("small", "s");
    send("large", "large");
    send("small", "small", engine::HttpRequest::Type::Post);
    ASSERT_TRUE(runUntil([this] { return _arrivals.size() == 2; }));
    EXPECT_EQ(_arrivals[0].name, "large");
    EXPECT_EQ(_arrivals[1].name, "small");
    EXPECT_EQ(_arrivals[0].frame, frameAt(0.05 + 0.2));
    EXPECT_EQ(_arrivals[1].frame, _arrivals[0].frame);
}

// The observer sees each hand-over on the main thread, with the status and the posted body, just
// before the game does.
TEST_F(NetworkModelTest, TheObserverSeesEachHandOverBeforeTheGame)
{
    useLink(0.0, 0.0);
    std::vector<std::string> seen;
    NetworkModel::shared().setObserver([&](const NetworkModel::HandOver& request) {
        EXPECT_TRUE(engine::MainThread::isMainThread());
        seen.push_back(request.method + " " + request.body + " " + std::to_string(request.status) + " before " +
                       std::to_string(_arrivals.size()));
    });
    _server.setRawRoute("form", "ok");
    send("form", "form", engine::HttpRequest::Type::Post);
    ASSERT_TRUE(runUntil([this] { return !_arrivals.empty(); }));
    NetworkModel::shared().setObserver({});
    EXPECT_EQ(seen, std::vector<std::string>{"POST a=1&b=2 200 before 0"});
}

// An archive's progress is what the link has carried by each frame, and its end comes at the frame
// its whole size has crossed the link, however fast the loopback transfer really is.
TEST_F(NetworkModelTest, AnArchivesProgressFallsOnTheFramesTheBandwidthGives)
{
    constexpr double kLatency = 0.05;
    constexpr double kBandwidth = 8.0e6;
    constexpr std::int64_t kSize = 20 * 1024 * 1024;
    useLink(kLatency, kBandwidth);
    _server.setRawRoute("archive.zip", std::string(static_cast<std::size_t>(kSize), 'z'), "application/zip");
    testsupport::TempAppDir folder;
    engine::FileDownload download;
    struct Report {
        int frame;
        std::int64_t received;
        std::int64_t total;
    };
    std::vector<Report> reports;
    int endedAt = -1;
    engine::FileDownload::Settings settings;
    settings.caBundlePath = _server.caBundlePath();
    ASSERT_TRUE(download.start(
        _server.url() + "archive.zip", folder.path() + "archive.zip", settings,
        [&](std::int64_t received, std::int64_t total) {
            reports.push_back({_frames, received, total});
        },
        [&](engine::FileDownload::Status status) {
            EXPECT_EQ(status, engine::FileDownload::Status::Succeeded);
            EXPECT_TRUE(engine::MainThread::isMainThread());
            endedAt = _frames;
        }));
    ASSERT_TRUE(runUntil([&] { return endedAt >= 0; }, 400));
    download.join();

    const int lastFrame = frameAt(kLatency + static_cast<double>(kSize) / kBandwidth);
    EXPECT_EQ(endedAt, lastFrame);
    ASSERT_FALSE(reports.empty());
    for (const Report& report : reports) {
        // The bytes of the link after the latency, at microsecond frame times.
        const long long sending = std::llround(report.frame * kStep * 1e6) - std::llround(kLatency * 1e6);
        const auto carried = static_cast<std::int64_t>(std::floor(static_cast<double>(sending) * kBandwidth / 1e6));
        EXPECT_EQ(report.received, std::min(carried, kSize)) << "frame " << report.frame;
    }
    // One report a frame from the latency's end to the last frame, none before.
    EXPECT_EQ(reports.front().frame, frameAt(kLatency));
    EXPECT_EQ(reports.back().frame, lastFrame);
    EXPECT_EQ(reports.back().received, kSize);
    EXPECT_EQ(reports.back().total, kSize);
    EXPECT_EQ(static_cast<int>(reports.size()), lastFrame - reports.front().frame + 1);
}

// A cancelled transfer's owner may go at once: the model never calls it again.
TEST_F(NetworkModelTest, ACancelledTransferIsNeverCalledBack)
{
    useLink(0.05, 1.0e5);
    _server.setRawRoute("archive.zip", std::string(1000000, 'z'), "application/zip");
    testsupport::TempAppDir folder;
    int calls = 0;
    {
        engine::FileDownload download;
        engine::FileDownload::Settings settings;
        settings.caBundlePath = _server.caBundlePath();
        ASSERT_TRUE(download.start(
            _server.url() + "archive.zip", folder.path() + "archive.zip", settings,
            [&](std::int64_t, std::int64_t) { ++calls; }, [&](engine::FileDownload::Status) { ++calls; }));
        for (int i = 0; i < 10; ++i) {
            ASSERT_TRUE(frame());
        }
        download.cancel();
    }
    const int before = calls;
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(frame());
    }
    EXPECT_EQ(calls, before);
    EXPECT_EQ(NetworkModel::shared().pendingCount(), 0u);
}

// In real time nothing waits: a reply that has not come leaves the frame alone, and replies still
// reach the game in send order.
TEST_F(NetworkModelTest, InRealTimeNothingIsHeldOrWaitedFor)
{
    NetworkModel::shared().enableInRealTime();
    engine::Clock::useSystemTime();
    _server.setRawRoute("slow", "ok");
    _server.setRawRoute("quick", "ok");
    _server.failPath("slow", LoopbackGameServer::Fault::stallFor(300ms));
    send("slow", "slow");
    send("quick", "quick");
    const auto start = std::chrono::steady_clock::now();
    std::string late;
    EXPECT_TRUE(NetworkModel::shared().handOverDue(late));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 200ms);
    const auto deadline = start + 5s;
    while (_arrivals.size() < 2 && std::chrono::steady_clock::now() < deadline) {
        ASSERT_TRUE(NetworkModel::shared().handOverDue(late));
        engine::MainThread::drain();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(_arrivals.size(), 2u);
    EXPECT_EQ(_arrivals[0].name, "slow");
    EXPECT_EQ(_arrivals[1].name, "quick");
}

} // namespace
