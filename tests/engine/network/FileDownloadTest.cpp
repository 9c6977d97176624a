/*
 * Runs real FileDownload transfers against a loopback HTTPS server and checks the final status,
 * the HTTP status, the file on disk and the callbacks. Tests start a download through the fixture,
 * which writes to one fixed file in a temporary directory and collects reports made on the
 * transfer's thread. They then join or destroy the download before reading those reports. Faults
 * queued on the server provide the errors, stalls, floods and drips, and time bounds show which
 * rule ended a transfer.
 */
#include "engine/network/FileDownload.h"

#include "server/LoopbackGameServer.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using engine::FileDownload;
using server::LoopbackGameServer;
using Status = FileDownload::Status;
using namespace std::chrono_literals;

// Binary mode keeps every byte as written. A file that cannot be opened reads as an empty string.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Bytes run 7, 38, 69 and so on, and repeat after 251, which is prime. The period therefore never
// lines up with power-of-two buffers, and a block that is lost, doubled or swapped changes the
// content.
std::string pattern(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 31 + 7) % 251);
    }
    return bytes;
}

// What the transfer's thread reported.
struct Reports {
    // Taken by the callbacks on the transfer's thread. The tests read the lists without it, which
    // is sound only because they do so after the transfer was joined.
    std::mutex mutex;
    std::vector<std::pair<std::int64_t, std::int64_t>> progress;
    std::vector<Status> finishes;
};

class FileDownloadTest : public ::testing::Test {
protected:
    // The time-outs are in seconds and short enough for a test. The CA bundle is what makes the
    // loopback server's certificate acceptable.
    FileDownload::Settings settings() const
    {
        FileDownload::Settings settings;
        settings.connectTimeout = 5;
        settings.lowSpeedTime = 5;
        settings.caBundlePath = _server.caBundlePath();
        return settings;
    }

    bool start(FileDownload& download, const std::string& path, const FileDownload::Settings& chosen)
    {
        // The callbacks share ownership of this Reports object instead of reaching through the
        // fixture, so a test may put a new one in `_reports` without redirecting callbacks already
        // handed out.
        auto reports = _reports;
        return download.start(
            _server.url() + path, _dir.file("out.zip"), chosen,
            [reports](std::int64_t received, std::int64_t total) {
                std::lock_guard<std::mutex> lock(reports->mutex);
                reports->progress.emplace_back(received, total);
            },
            [reports](Status status) {
                std::lock_guard<std::mutex> lock(reports->mutex);
                reports->finishes.push_back(status);
            });
    }
    bool start(FileDownload& download, const std::string& path) { return start(download, path, settings()); }

    // Returns once the server has seen `count` requests, or gives up after 5 s. The count is read
    // again at the end, so a request that arrives just at the deadline still counts. Tests use it
    // to be sure that a transfer is really under way.
    bool waitForRequests(std::size_t count)
    {
        auto until = std::chrono::steady_clock::now() + 5s;
        while (_server.requestCount() < count && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(2ms);
        }
        return _server.requestCount() >= count;
    }

    LoopbackGameServer _server;
    testsupport::TempAppDir _dir;
    std::shared_ptr<Reports> _reports = std::make_shared<Reports>();
};

TEST_F(FileDownloadTest, WritesTheBodyToAPrivateFileAndReportsProgressOnTheWay)
{
    // The odd 17 bytes keep the size from being a multiple of any usual buffer, so a last partial
    // block has to be written too.
    const std::string body = pattern(3 * 1024 * 1024 + 17);
    _server.setRawRoute("data/1.0.0/l/big.zip", body, "application/zip");
    // An existing file with wider permissions is put in place first: the download must replace its
    // content and also end with mode 0600, not inherit 0644. The temporary stream closes at the
    // end of the statement, before chmod.
    std::ofstream(_dir.file("out.zip")) << "an old file";
    ASSERT_EQ(::chmod(_dir.file("out.zip").c_str(), 0644), 0);

    FileDownload download;
    ASSERT_TRUE(start(download, "data/1.0.0/l/big.zip"));
    download.join();

    EXPECT_EQ(download.status(), Status::Succeeded);
    EXPECT_EQ(download.httpStatus(), 200);
    EXPECT_TRUE(download.errorText().empty());
    EXPECT_EQ(readFile(_dir.file("out.zip")), body);
    struct stat info;
    ASSERT_EQ(::stat(_dir.file("out.zip").c_str(), &info), 0);
    // The mask drops the file type bits that `st_mode` also carries.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // Comparing the whole list also proves that the finish callback came exactly once.
    ASSERT_EQ(_reports->finishes, std::vector<Status>{Status::Succeeded});
    ASSERT_FALSE(_reports->progress.empty());
    std::int64_t last = 0;
    bool sawPart = false;
    for (const auto& [received, total] : _reports->progress) {
        // Reports may repeat a value but may not go backwards.
        EXPECT_GE(received, last);
        last = received;
        // Reports without a positive total are left out of the size check, since the length need
        // not be known yet.
        if (total > 0) {
            EXPECT_EQ(total, static_cast<std::int64_t>(body.size()));
            // Needs one report strictly between nothing and everything; a lone report at the end
            // would not do.
            sawPart = sawPart || (received > 0 && received < total);
        }
    }
    EXPECT_EQ(last, static_cast<std::int64_t>(body.size()));
    EXPECT_TRUE(sawPart) << "no report came while the body was on its way";
}

TEST_F(FileDownloadTest, FailuresEndTheTransferAsFailed)
{
    struct Case {
        const char* name;
        std::function<void(LoopbackGameServer&)> arrange;
        // 0 stands for a transfer that ended without any HTTP answer. 404 also makes the loop
        // below ask for a path that has no route.
        long httpStatus;
    };
    std::vector<Case> cases = {
        {"no such file", [](LoopbackGameServer&) {}, 404},
        {"server error",
         [](LoopbackGameServer& server) { server.failNext(LoopbackGameServer::Fault::serverError(503)); }, 503},
        {"closed unanswered",
         [](LoopbackGameServer& server) { server.failNext(LoopbackGameServer::Fault::closeWithoutAnswer()); }, 0},
        // Redirects are not followed, and their body is not the file asked for.
        {"found elsewhere",
         [](LoopbackGameServer& server) { server.failNext(LoopbackGameServer::Fault::serverError(302)); }, 302},
        {"moved", [](LoopbackGameServer& server) { server.failNext(LoopbackGameServer::Fault::serverError(301)); },
         301},
    };
    _server.setRawRoute("a.zip", "zip bytes", "application/zip");
    for (const Case& c : cases) {
        // Drops a fault that the previous case may have left unused, so it cannot hit this one.
        _server.clearFaults();
        c.arrange(_server);
        // A fresh object for each case, so the check for exactly one finish does not see earlier
        // ones.
        _reports = std::make_shared<Reports>();
        FileDownload download;
        ASSERT_TRUE(start(download, c.httpStatus == 404 ? "missing.zip" : "a.zip")) << c.name;
        download.join();
        EXPECT_EQ(download.status(), Status::Failed) << c.name;
        EXPECT_EQ(download.httpStatus(), c.httpStatus) << c.name;
        EXPECT_FALSE(download.errorText().empty()) << c.name;
        EXPECT_EQ(_reports->finishes, std::vector<Status>{Status::Failed}) << c.name;
    }
}

TEST_F(FileDownloadTest, AServerOfAnotherAuthorityIsNotTrusted)
{
    LoopbackGameServer foreign(LoopbackGameServer::Authority::Foreign);
    foreign.setRawRoute("a.zip", "zip bytes", "application/zip");
    FileDownload download;
    ASSERT_TRUE(download.start(foreign.url() + "a.zip", _dir.file("out.zip"), settings()));
    download.join();
    EXPECT_EQ(download.status(), Status::Failed);
    // The transfer failed in the TLS handshake, so no request was ever handed to the foreign
    // server.
    EXPECT_EQ(foreign.requestCount(), 0u);
}

TEST_F(FileDownloadTest, OnlyHttpsIsSpoken)
{
    // Aims at the real server's port, so the zero request count below means that the client never
    // asked, not that nobody was listening.
    std::string plain = "http://127.0.0.1:" + std::to_string(_server.port()) + "/a.zip";
    for (const std::string& url : {plain, std::string("ftp://127.0.0.1/a.zip"), std::string("a.zip"), std::string()}) {
        FileDownload download;
        // The URL is refused by `start` itself: it returns false and the status stays Idle, unlike
        // a transfer that began and Failed.
        EXPECT_FALSE(download.start(url, _dir.file("out.zip"), settings())) << url;
        EXPECT_EQ(download.status(), Status::Idle) << url;
    }
    EXPECT_EQ(_server.requestCount(), 0u);
}

TEST_F(FileDownloadTest, ASilentServerIsLeftAfterTheLowSpeedTime)
{
    _server.setRawRoute("a.zip", "zip bytes", "application/zip");
    _server.failNext(LoopbackGameServer::Fault::stallFor(20s));
    FileDownload::Settings chosen = settings();
    // One second here against a stall of 20 s, so an end within the 12 s bound can only come from
    // the low-speed rule.
    chosen.lowSpeedTime = 1;
    FileDownload download;
    auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(start(download, "a.zip", chosen));
    download.join();
    EXPECT_EQ(download.status(), Status::Failed);
    // libcurl's speed window adds a few seconds at most; far below the 20 s the server would wait.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 12s);
}

TEST_F(FileDownloadTest, CancelWakesARunningTransferAtOnce)
{
    _server.setRawRoute("a.zip", "zip bytes", "application/zip");
    _server.failNext(LoopbackGameServer::Fault::stallFor(20s));
    FileDownload download;
    ASSERT_TRUE(start(download, "a.zip"));
    // Without this wait, `cancel` could come before the request was sent, and the test would not
    // cover waking a transfer that is blocked on the server.
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_TRUE(download.isRunning());
    // A second start while one runs is refused.
    EXPECT_FALSE(download.start(_server.url() + "a.zip", _dir.file("other.zip"), settings()));

    // The 2 s bound is below both the 5 s low-speed time from `settings()` and the 20 s stall, so
    // neither of those can be what ended the transfer.
    auto cancelled = std::chrono::steady_clock::now();
    download.cancel();
    download.join();
    EXPECT_LT(std::chrono::steady_clock::now() - cancelled, 2s);
    EXPECT_EQ(download.status(), Status::Cancelled);
    EXPECT_EQ(_reports->finishes, std::vector<Status>{Status::Cancelled});
}

TEST_F(FileDownloadTest, DestroyingARunningTransferStopsAndJoinsIt)
{
    _server.setRawRoute("a.zip", "zip bytes", "application/zip");
    _server.failNext(LoopbackGameServer::Fault::stallFor(20s));
    // Held by pointer so that the destructor runs at a chosen moment and can be timed.
    auto download = std::make_unique<FileDownload>();
    ASSERT_TRUE(start(*download, "a.zip"));
    ASSERT_TRUE(waitForRequests(1));
    auto destroyed = std::chrono::steady_clock::now();
    download.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - destroyed, 2s);
    // The destructor still reports Cancelled, and does so before it returns, which is why the list
    // can be read straight away.
    EXPECT_EQ(_reports->finishes, std::vector<Status>{Status::Cancelled});
}

// An archive may not pass its size: a reply announcing more is refused before its body, one that
// brings more unannounced is stopped there, and either is marked so that nobody fetches it again.
TEST_F(FileDownloadTest, ABodyOverItsSizeIsRefused)
{
    EXPECT_EQ(FileDownload::Settings{}.maxBytes, FileDownload::kDefaultMaxBytes);
    for (bool withLength : {true, false}) {
        SCOPED_TRACE(withLength ? "announced" : "chunked");
        FileDownload::Settings capped = settings();
        capped.maxBytes = 1024 * 1024;
        // The flood is 64 times the cap, so a client that ignored the cap would end with a far
        // larger file than the check below allows.
        _server.failNext(LoopbackGameServer::Fault::flood(64 * 1024 * 1024, withLength));
        FileDownload download;
        ASSERT_TRUE(start(download, "data/1.0.0/l/bomb.zip", capped));
        download.join();
        EXPECT_EQ(download.status(), Status::Failed);
        EXPECT_TRUE(download.wasRefusedAsTooLarge());
        // Holds for both ways of refusing: nothing past the cap may reach the disk, even when the
        // excess shows only while the body arrives.
        EXPECT_LE(readFile(_dir.file("out.zip")).size(), 1024u * 1024u);
    }

    const std::string body = pattern(4096);
    _server.setRawRoute("data/1.0.0/l/fits.zip", body, "application/zip");
    FileDownload::Settings exact = settings();
    // The cap is inclusive: 4096 bytes under a cap of 4096 succeed and are not marked as too
    // large.
    exact.maxBytes = static_cast<std::int64_t>(body.size());
    FileDownload download;
    ASSERT_TRUE(start(download, "data/1.0.0/l/fits.zip", exact));
    download.join();
    EXPECT_EQ(download.status(), Status::Succeeded);
    EXPECT_FALSE(download.wasRefusedAsTooLarge());
    EXPECT_EQ(readFile(_dir.file("out.zip")), body);
}

// An archive has no deadline as a whole but one on its progress: a server that drips it is left
// once the low-speed time has passed.
TEST_F(FileDownloadTest, ADrippingServerIsLeftByTheProgressRule)
{
    _server.setRawRoute("data/1.0.0/l/slow.zip", pattern(4096), "application/zip");
    _server.failNext(LoopbackGameServer::Fault::drip(900ms));
    FileDownload::Settings quick = settings();
    quick.lowSpeedTime = 2;
    FileDownload download;
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(start(download, "data/1.0.0/l/slow.zip", quick));
    download.join();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 20s);
    EXPECT_EQ(download.status(), Status::Failed);
    // Keeps the two failures apart: a slow server must not leave the mark that stops an archive
    // from being fetched again.
    EXPECT_FALSE(download.wasRefusedAsTooLarge());
}

} // namespace
