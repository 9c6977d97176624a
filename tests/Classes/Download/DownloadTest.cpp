/*
 * Runs the archive downloader with real transfers from a loopback server and checks order,
 * resuming, cancelling, retries and the limits on unpacking. A test usually sets faults or routes
 * on the server, builds the list with makeDownload, starts it with execDownload and steps frames
 * until the download finishes or gives up. Two records then tell what happened: the listener's
 * notes, taken inside the callbacks, and the server's request log. Transfers run on workers, so
 * requests close together may arrive in either order, and such lists are sorted before they are
 * compared. The tests at the end call static helpers without a server.
 */
#include "Download/Download.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/ValueObjects.h"
#include "engine/network/FileDownload.h"
#include "engine/network/HttpClient.h"
#include "server/LoopbackGameServer.h"
#include "support/EngineTestFixture.h"
#include "support/FrameDriver.h"
#include "support/PumpUntil.h"
#include "support/ResourcePack.h"
#include "support/TempAppDir.h"
#include "support/ZipBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using server::LoopbackGameServer;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The order here is the order of the list, and one letter names the archive, its folder and its
// text file. The helpers index into it, so a list built through them has five archives at most.
const std::vector<std::string> kArchives = {"a", "b", "c", "d", "e"};

// Receives the downloader's callbacks as an update task would, and notes what it saw at each one.
class Listener : public engine::Ref {
public:
    // The object comes back autoreleased, so a caller that needs it beyond the next clearing of
    // the pool must hold a reference, as the fixture does with _listener.
    static Listener* create()
    {
        auto* listener = new Listener();
        listener->autorelease();
        return listener;
    }

    // The folder must end in a slash, because names are appended to it directly. Registers both
    // callbacks, so it has to run before the download starts.
    void watch(Download* download, const std::string& appFolder)
    {
        _download = download;
        _appFolder = appFolder;
        download->setCompleteFileDownloadCallBack(this, ENGINE_CALLFUNCO_SELECTOR(Listener::onFile));
        download->setFinishCallBack(this, ENGINE_CALLFUNC_SELECTOR(Listener::onFinish));
    }

    void onFile(engine::Ref* url)
    {
        auto* text = dynamic_cast<engine::String*>(url);
        // An argument of the wrong type is still noted, which keeps the three lists equally long
        // and makes the comparison of addresses fail visibly.
        urls.push_back(text != nullptr ? text->getString() : "(not a string)");
        finishedAtCall.push_back(_download->getNumFinishDownloadFiles());
        std::string present;
        // Builds a word of the archives found on disk at this moment: "ab" means a and b are
        // unpacked and nothing later is. An archive unpacked ahead of its turn would show as an
        // extra letter.
        for (const std::string& name : kArchives) {
            if (fs::exists(_appFolder + name + "/" + name + ".txt")) {
                present += name;
            }
        }
        presentAtCall.push_back(present);
    }
    // Counts instead of setting a flag, so that an end reported twice can be seen.
    void onFinish() { ++finishes; }

    // The three lists grow together: the same index in each describes the same callback.
    std::vector<std::string> urls;
    std::vector<int> finishedAtCall;
    std::vector<std::string> presentAtCall;
    int finishes = 0;

private:
    // A plain pointer that holds no reference. It is used only inside callbacks made by the
    // download itself.
    Download* _download = nullptr;
    std::string _appFolder;
};

// A downloader's world: the loopback server serving a pack of five one-file archives a.zip to e.zip
// (each a folder "x" with "x/x.txt"), its authority trusted by the shared HTTP client, a fresh
// writable folder, and the frame loop at 1/60 s.
class DownloadTest : public testsupport::EngineTestFixture {
protected:
    // No search folders are given; the tests check files by their full paths.
    std::vector<std::string> searchPaths() const override { return {}; }

    void SetUp() override
    {
        EngineTestFixture::SetUp();
        ASSERT_TRUE(_server.isRunning());
        for (const std::string& name : kArchives) {
            fs::create_directories(_pack.file(name));
            std::ofstream(_pack.file(name + "/" + name + ".txt")) << "archive " << name << "\n";
        }
        std::string error;
        // Packs each folder written above into an archive of its own. The version given here is
        // the one that path() repeats.
        ASSERT_TRUE(_server.serveResourcePack(_pack.path(), "1.0.0", error)) << error;
        engine::HttpClient* client = engine::HttpClient::getInstance();
        // The client is shared by all tests in the process and one of them lowers this timeout, so
        // the value is saved here and put back in TearDown.
        _savedReadTimeout = client->getTimeoutForRead();
        client->setCaBundlePath(_server.caBundlePath());
    }

    void TearDown() override
    {
        // The pool may hold the last reference to the download, so both go before the base class
        // tears down and while the server and the folders still exist.
        _download.reset();
        engine::AutoreleasePool::getInstance().clear();
        engine::HttpClient::getInstance()->setTimeoutForRead(_savedReadTimeout);
        EngineTestFixture::TearDown();
    }

    // The same text serves for the address in the list and for the server's faults, so a fault
    // meets exactly the archive it names. There is no leading slash, because the server's url()
    // already ends in one.
    static std::string path(const std::string& name) { return "data/1.0.0/l/" + name + ".zip"; }
    std::string url(const std::string& name) const { return _server.url() + path(name); }
    std::string appFolder() const { return _dir.file("AppData/"); }

    // Lists the first count archives, sets how many are already done and attaches a new listener,
    // but does not start anything. The fixture owns the result, and a second call replaces both
    // download and listener, so an earlier pointer must not be used after it.
    Download* makeDownload(int resumeAt = 0, std::size_t count = kArchives.size())
    {
        _download = Download::create();
        for (std::size_t i = 0; i < count; ++i) {
            _download->addDownloadFile(url(kArchives[i]));
        }
        _download->setFinishDownloadCount(resumeAt);
        _listener = Listener::create();
        _listener->watch(_download.get(), appFolder());
        return _download.get();
    }

    // The archives the server was asked for, in order.
    std::vector<std::string> fetched() const
    {
        std::vector<std::string> names;
        for (const LoopbackGameServer::Request& request : _server.requests()) {
            // The stem drops folders and extension: data/1.0.0/l/a.zip becomes "a". Each attempt
            // is a request of its own, so a retried archive appears more than once.
            names.push_back(fs::path(request.path).stem().string());
        }
        return names;
    }
    std::size_t fetchCount(const std::string& name) const
    {
        std::vector<std::string> names = fetched();
        return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
    }
    // Steps frames until the condition holds, bounded both in frames and in real time. The
    // real-time bound matters because the server's stalls pass in real time, however fast the
    // frames run.
    bool runUntil(const std::function<bool()>& condition, std::chrono::milliseconds wall = 15s)
    {
        return _driver.stepUntil(condition, 100000, wall);
    }
    bool finished() const { return _listener->finishes > 0; }
    // Runs frames for a while of real time, for checks that something does not happen.
    void runFor(std::chrono::milliseconds wall)
    {
        // The condition never holds, so the run ends at its bound; the result means nothing here
        // and is dropped.
        _driver.stepUntil([] { return false; }, 100000, wall);
    }
    // Looks at the top of the app folder only, which is where the temporary archives such as
    // tmp5.zip lie. The folder has to exist, or the iterator throws.
    std::vector<std::string> leftArchives() const
    {
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(appFolder())) {
            if (entry.path().extension() == ".zip") {
                left.push_back(entry.path().filename().string());
            }
        }
        return left;
    }

    // Members are destroyed in reverse order, so the server and the folders declared first outlast
    // the download and the listener.
    LoopbackGameServer _server;
    testsupport::TempAppDir _pack;
    testsupport::FrameDriver _driver;
    engine::RefPtr<Download> _download;
    engine::RefPtr<Listener> _listener;
    int _savedReadTimeout = 60;
};

TEST_F(DownloadTest, ThreeTransfersAtMostAndTheFourthOnlyAfterTheFirstIsHandedOn)
{
    _server.failPath(path("a"), LoopbackGameServer::Fault::stallFor(1500ms));
    Download* download = makeDownload();
    ASSERT_TRUE(download->execDownload());

    ASSERT_TRUE(testsupport::pumpUntil([&] { return _server.requestCount() >= 3; }));
    // b and c arrive while a waits: they hold their places until a has been handed on.
    runFor(600ms);
    // The 600 ms are well inside the 1500 ms that a is held back, so a fourth request by now would
    // mean that b or c gave up its place early.
    EXPECT_EQ(_server.requestCount(), 3u);
    std::vector<std::string> first = fetched();
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<std::string>{"a", "b", "c"}));

    ASSERT_TRUE(runUntil([&] { return finished(); }));
    std::vector<std::string> all = fetched();
    ASSERT_EQ(all.size(), 5u);
    // d and e start together once a, b and c are handed on, on two workers: either may reach the
    // server first.
    std::vector<std::string> later(all.begin() + 3, all.end());
    std::sort(later.begin(), later.end());
    EXPECT_EQ(later, (std::vector<std::string>{"d", "e"}));
    // The server's own peak covers the whole run, including moments between the checks above.
    EXPECT_LE(_server.peakRequestsInFlight(), 3u);
    EXPECT_EQ(download->getNumFinishDownloadFiles(), 5);
    EXPECT_FALSE(download->isDownloading());
}

TEST_F(DownloadTest, UnpacksInListOrderAndReportsEachArchiveThenTheEndOnce)
{
    // a comes last over the wire, yet nothing after it is unpacked before it.
    _server.failPath(path("a"), LoopbackGameServer::Fault::stallFor(800ms));
    Download* download = makeDownload();
    ASSERT_TRUE(download->execDownload());
    ASSERT_TRUE(runUntil([&] { return finished(); }));
    // Runs on past the first end so that a second one would have time to be reported.
    runFor(100ms);

    std::vector<std::string> urls;
    for (const std::string& name : kArchives) {
        urls.push_back(url(name));
    }
    EXPECT_EQ(_listener->urls, urls);
    // The count read inside a callback already includes the archive being reported, so the first
    // call sees 1.
    EXPECT_EQ(_listener->finishedAtCall, (std::vector<int>{1, 2, 3, 4, 5}));
    // Each callback finds exactly one archive more than the last, so an archive is on disk before
    // it is reported and the next is not yet unpacked.
    EXPECT_EQ(_listener->presentAtCall, (std::vector<std::string>{"a", "ab", "abc", "abcd", "abcde"}));
    EXPECT_EQ(_listener->finishes, 1);
    EXPECT_TRUE(leftArchives().empty());
}

TEST_F(DownloadTest, ProgressOfTheCurrentArchiveStaysInTheTransferShareUntilUnpacked)
{
    Download* download = makeDownload();
    ASSERT_TRUE(download->execDownload());
    std::vector<int> seen;
    ASSERT_TRUE(runUntil([&] {
        // The condition doubles as a probe that samples the progress each time it is checked.
        // Values from 91 to 99 would mean that the transfer's share had been overrun.
        seen.push_back(download->getProgressOfCurrentFile());
        return finished();
    }));
    for (int progress : seen) {
        EXPECT_TRUE((progress >= 0 && progress <= 90) || progress == 100) << progress;
    }
    // After the last archive no current file is left, so the progress is back at 0 and not at 100.
    EXPECT_EQ(download->getProgressOfCurrentFile(), 0);

    struct Case {
        std::int64_t received;
        std::int64_t total;
        int percent;
    };
    // The transfer takes 90 of the 100 percent, rounded down: 2 of 3 gives 60, and 99 of 100 gives
    // 89.1, so 89. An unknown total of 0 gives 0 instead of dividing by it, and more bytes than
    // announced stay at 90.
    for (const Case& c : std::vector<Case>{{0, 0, 0},
                                           {50, 0, 0},
                                           {0, 100, 0},
                                           {1, 3, 30},
                                           {2, 3, 60},
                                           {99, 100, 89},
                                           {100, 100, 90},
                                           {150, 100, 90}}) {
        EXPECT_EQ(Download::transferPercent(c.received, c.total), c.percent) << c.received << "/" << c.total;
    }
}

// resumeAt is the number of archives already done, not the place of the next one. fetched must be
// in alphabetical order, because it is compared with a sorted list.
struct ResumeCase {
    const char* name;
    int resumeAt;
    std::vector<std::string> fetched;
    std::vector<int> finishedAtCall;
};

class DownloadResumeTest : public DownloadTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(DownloadResumeTest, StartsFromTheResumePoint)
{
    const ResumeCase& c = GetParam();
    // The last archive waits a little, so its file can be seen on its way.
    _server.failPath(path("e"), LoopbackGameServer::Fault::stallFor(300ms));
    Download* download = makeDownload(c.resumeAt);
    ASSERT_TRUE(download->execDownload());
    ASSERT_TRUE(runUntil([&] { return fetchCount("e") > 0; }));
    // The number in the file's name is the archive's place in the whole list, counted from 1, so e
    // is tmp5.zip even when nothing else is fetched.
    EXPECT_TRUE(fs::exists(appFolder() + "tmp5.zip"));
    ASSERT_TRUE(runUntil([&] { return finished(); }));

    EXPECT_EQ(fetched().size(), c.fetched.size());
    std::vector<std::string> seen = fetched();
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, c.fetched);
    EXPECT_EQ(_listener->finishedAtCall, c.finishedAtCall);
    EXPECT_EQ(_listener->finishes, 1);
    EXPECT_EQ(download->getNumFinishDownloadFiles(), 5);
}

// With 4 done, the fifth archive is fetched and reported as 5. With all 5 done there would be
// nothing left to report the end from, so the last one is fetched once more and the count ends at
// 5, not 6.
INSTANTIATE_TEST_SUITE_P(Points, DownloadResumeTest,
                         ::testing::Values(ResumeCase{"FromTheStart", 0, {"a", "b", "c", "d", "e"}, {1, 2, 3, 4, 5}},
                                           ResumeCase{"AtTheFifth", 4, {"e"}, {5}},
                                           // Everything was done but the end was never reported.
                                           ResumeCase{"AfterTheLast", 5, {"e"}, {5}}),
                         [](const ::testing::TestParamInfo<ResumeCase>& info) { return std::string(info.param.name); });

TEST_F(DownloadTest, CancelWhileTransfersRunStopsThemAndAResumeFetchesOnlyWhatIsLeft)
{
    _server.failPath(path("c"), LoopbackGameServer::Fault::stallFor(20s));
    Download* download = makeDownload();
    ASSERT_TRUE(download->execDownload());
    // Waits until a and b are handed on and the request for c has reached the server, so that the
    // cancel meets a transfer under way.
    ASSERT_TRUE(runUntil([&] { return _listener->urls.size() == 2 && fetchCount("c") == 1; }));

    auto cancelled = std::chrono::steady_clock::now();
    download->cancelDownload();
    // The server would hold c back for 20 seconds, so returning within 3 shows that the cancel
    // breaks off the transfer instead of waiting for it.
    EXPECT_LT(std::chrono::steady_clock::now() - cancelled, 3s);
    EXPECT_FALSE(download->isDownloading());
    // Gives a late callback the chance to arrive; none may come after a cancel.
    runFor(200ms);
    EXPECT_EQ(_listener->urls.size(), 2u);
    EXPECT_EQ(_listener->finishes, 0);
    EXPECT_TRUE(leftArchives().empty());
    EXPECT_FALSE(fs::exists(appFolder() + "c"));
    // Only archives that were unpacked and handed on count. Whatever had arrived of d or e is not
    // included, so both are fetched again below.
    int resumePoint = download->getNumFinishDownloadFiles();
    EXPECT_EQ(resumePoint, 2);

    // A later start, from the stored point, fetches only what is left.
    _server.clearFaults();
    // Without this the log would still hold the first run's requests, and a and b would seem to be
    // fetched again.
    _server.clearRequests();
    Download* again = makeDownload(resumePoint);
    ASSERT_TRUE(again->execDownload());
    ASSERT_TRUE(runUntil([&] { return finished(); }));
    std::vector<std::string> seen = fetched();
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"c", "d", "e"}));
    // a and b are still there from the first run: the resumed download adds to the folder and does
    // not start it afresh.
    for (const std::string& name : kArchives) {
        EXPECT_TRUE(fs::exists(appFolder() + name + "/" + name + ".txt")) << name;
    }
}

TEST_F(DownloadTest, DestroyingARunningDownloadJoinsItsWorkers)
{
    for (const std::string& name : kArchives) {
        _server.failPath(path(name), LoopbackGameServer::Fault::stallFor(20s));
    }
    makeDownload()->execDownload();
    // Waits until three transfers are open and held back by the server, so that the destructor
    // meets busy workers.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return _server.requestCount() >= 3; }));
    auto destroyed = std::chrono::steady_clock::now();
    // The last references: the test's and the frame's pool.
    _download.reset();
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_LT(std::chrono::steady_clock::now() - destroyed, 3s);
    EXPECT_TRUE(leftArchives().empty());
    // Frames go on after the download is gone, to show that nothing still queued reaches the
    // listener.
    runFor(100ms);
    EXPECT_EQ(_listener->finishes, 0);
}

TEST_F(DownloadTest, AMissingArchiveIsFetchedAgainAfterAPauseAndTheOnesBeforeItComplete)
{
    _server.failPath(path("c"), LoopbackGameServer::Fault::serverError(404));
    Download* download = makeDownload();
    ASSERT_TRUE(download->execDownload());
    // Two requests for c mean that the first failure was followed by another attempt.
    ASSERT_TRUE(runUntil([&] { return fetchCount("c") >= 2; }));
    // c keeps its place while it is fetched again, so d and e are not reported ahead of it.
    EXPECT_EQ(_listener->urls, (std::vector<std::string>{url("a"), url("b")}));

    _server.clearFaults();
    ASSERT_TRUE(runUntil([&] { return finished(); }));
    EXPECT_EQ(_listener->urls.size(), 5u);
    EXPECT_TRUE(logged("fetched again"));
}

TEST_F(DownloadTest, AnArchiveThatKeepsFailingEndsTheDownloadAfterPacedAttempts)
{
    _server.failPath(path("c"), LoopbackGameServer::Fault::serverError(404));
    Download* download = makeDownload();
    ASSERT_TRUE(download->execDownload());
    // Giving up does not call the finish callback, so a caller that waits only for that would wait
    // forever; hasGivenUp has to be asked.
    ASSERT_TRUE(runUntil([&] { return download->hasGivenUp(); }, 30s));

    EXPECT_EQ(fetchCount("c"), static_cast<std::size_t>(Download::kMaxAttempts));
    // The pauses double from the first: 1 + 2 + 4 + 8 seconds of frame time at least.
    EXPECT_GE(_driver.elapsedSeconds(), 15.0);
    EXPECT_FALSE(download->isDownloading());
    EXPECT_EQ(download->getNumFinishDownloadFiles(), 2);
    EXPECT_EQ(_listener->finishes, 0);
    EXPECT_TRUE(leftArchives().empty());
    std::size_t requests = _server.requestCount();
    // Shows that no further attempt is waiting to start once the download has given up.
    runFor(200ms);
    EXPECT_EQ(_server.requestCount(), requests);
}

// An archive announced as larger than an archive may be is refused before its body comes, and
// the download stops at once: fetching it again would only be refused again.
TEST_F(DownloadTest, AnArchiveOverTheSizeCapIsNotFetchedAgain)
{
    // One byte over the limit is the smallest size that has to be refused.
    _server.failPath(path("c"), LoopbackGameServer::Fault::flood(
                                    static_cast<std::size_t>(engine::FileDownload::kDefaultMaxBytes) + 1));
    Download* download = makeDownload();
    ASSERT_TRUE(download->execDownload());
    ASSERT_TRUE(runUntil([&] { return download->hasGivenUp(); }, 30s));

    EXPECT_EQ(fetchCount("c"), 1u);
    EXPECT_FALSE(download->isDownloading());
    EXPECT_EQ(_listener->finishes, 0);
    EXPECT_TRUE(leftArchives().empty());
    // The bound leaves room for bytes the server had already sent when the transfer was refused;
    // it only has to show that the body was not read to its end.
    EXPECT_LT(_server.streamedBytes(), std::size_t{64} * 1024 * 1024) << "the body was not taken";
}

TEST_F(DownloadTest, AStalledTransferEndsAtTheReadTimeOutAndIsFetchedAgain)
{
    // One second is far below the 20-second stall, so it is the client that ends the transfer.
    // TearDown restores the old value.
    engine::HttpClient::getInstance()->setTimeoutForRead(1);
    _server.failPath(path("b"), LoopbackGameServer::Fault::stallFor(20s));
    Download* download = makeDownload(0, 2);
    ASSERT_TRUE(download->execDownload());
    ASSERT_TRUE(runUntil([&] { return fetchCount("b") == 1; }));
    // Only the first attempt meets the silent server.
    _server.clearFaults();
    ASSERT_TRUE(runUntil([&] { return finished(); }, 20s));
    // Exactly two: the attempt that timed out and the one that succeeded.
    EXPECT_EQ(fetchCount("b"), 2u);
    EXPECT_EQ(_listener->urls, (std::vector<std::string>{url("a"), url("b")}));
}

TEST_F(DownloadTest, AnEmptyListStartsNothing)
{
    Download* download = makeDownload(0, 0);
    // An empty list is refused by the return value alone. No finish callback follows, so a caller
    // has to look at the result.
    EXPECT_FALSE(download->execDownload());
    EXPECT_FALSE(download->isDownloading());
    runFor(50ms);
    EXPECT_EQ(_server.requestCount(), 0u);
    EXPECT_EQ(_listener->finishes, 0);
}

TEST_F(DownloadTest, AnUnreadableArchiveChangesNothingAndIsFetchedAgain)
{
    // An archive the unpacker cannot read leaves the folder as it was.
    _server.setRawRoute(path("b"), "not a zip archive", "application/zip");
    Download* download = makeDownload(0, 2);
    ASSERT_TRUE(download->execDownload());
    // The transfer itself succeeds, so a second request shows that a failed unpacking leads to
    // another fetch just as a failed transfer does.
    ASSERT_TRUE(runUntil([&] { return fetchCount("b") >= 2; }));
    EXPECT_EQ(_listener->urls, (std::vector<std::string>{url("a")}));
    EXPECT_FALSE(fs::exists(appFolder() + "b"));
}

// Archives of a list served as given, at the paths of a, b, ... of the pack.
void serveArchives(LoopbackGameServer& server, const std::vector<testsupport::ZipBuilder>& archives)
{
    for (std::size_t i = 0; i < archives.size(); ++i) {
        server.setRawRoute("data/1.0.0/l/" + kArchives[i] + ".zip", archives[i].bytes(), "application/zip");
    }
}

TEST_F(DownloadTest, AThousandMegabyteEntriesOfZerosAreRefusedWritingNothing)
{
    // About 1.1 MB over the wire that would make 1,000 MiB on disk.
    testsupport::ZipBuilder bomb;
    // One MiB of zeros is deflated once and the result is shared by all entries, which spares
    // compressing it a thousand times.
    const testsupport::ZipBuilder::Payload zeros = testsupport::ZipBuilder::deflated(std::string(1 << 20, '\0'), 9);
    for (int i = 0; i < 1000; ++i) {
        bomb.add("bomb/" + std::to_string(i) + ".bin", zeros);
    }
    // Keeps the test honest about its ratio: 1,048,576,000 bytes out of fewer than 1,200,000 is
    // more than 870 to 1, far past the 100 to 1 named in the log.
    ASSERT_LT(bomb.bytes().size(), 1200000u);
    serveArchives(_server, {bomb});
    Download* download = makeDownload(0, 1);
    ASSERT_TRUE(download->execDownload());
    ASSERT_TRUE(runUntil([&] { return download->hasGivenUp(); }, 30s));

    EXPECT_TRUE(logged("compressed more than 100 to 1"));
    // Not even the first entries may be written, so the refusal has to come before unpacking
    // starts.
    EXPECT_FALSE(fs::exists(appFolder() + "bomb"));
    EXPECT_EQ(_listener->urls.size(), 0u);
}

TEST_F(DownloadTest, TheUnpackCapsCountOverTheWholeList)
{
    engine::ZipUnpacker::Limits limits;
    limits.maxTotalBytes = 100000;
    std::vector<testsupport::ZipBuilder> archives(3);
    for (std::size_t i = 0; i < archives.size(); ++i) {
        // The entries are stored uncompressed, so the compression ratio cannot be what refuses
        // them. The sizes add up to 40,000, then 80,000, then 120,000, and only the last is over
        // 100,000.
        archives[i].add(kArchives[i] + "/" + kArchives[i] + ".bin",
                        testsupport::ZipBuilder::stored(std::string(40000, static_cast<char>('a' + i))));
    }
    serveArchives(_server, archives);
    Download* download = makeDownload(0, 3);
    // The limits are set before the start, so they hold from the first archive on.
    download->setUnpackLimits(limits);
    ASSERT_TRUE(download->execDownload());
    ASSERT_TRUE(runUntil([&] { return download->hasGivenUp(); }, 30s));

    // Each archive alone is well within the cap; the third takes the list past it.
    EXPECT_EQ(_listener->urls, (std::vector<std::string>{url("a"), url("b")}));
    // What was unpacked before the limit was reached stays in place; only the archive that breaks
    // it leaves nothing behind.
    EXPECT_TRUE(fs::exists(appFolder() + "b/b.bin"));
    EXPECT_FALSE(fs::exists(appFolder() + "c"));
    EXPECT_TRUE(logged("bytes in this update"));
}

TEST_F(DownloadTest, AnEntryNameOfSixHundredBytesArrivesWhole)
{
    // The parts add up to 2 + 250 + 1 + 250 + 1 + 96 = 600 bytes. Each single name stays under the
    // 255 bytes that common file systems allow.
    const std::string name = "a/" + std::string(250, 'n') + "/" + std::string(250, 'm') + "/" + std::string(96, 'o');
    ASSERT_EQ(name.size(), 600u);
    testsupport::ZipBuilder archive;
    archive.add(name, "the whole name\n");
    serveArchives(_server, {archive});
    Download* download = makeDownload(0, 1);
    ASSERT_TRUE(download->execDownload());
    ASSERT_TRUE(runUntil([&] { return finished(); }));

    std::ifstream in(appFolder() + name, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the whole name\n");
    // Nothing under the name's first 512 bytes, another name.
    EXPECT_FALSE(fs::exists(appFolder() + name.substr(0, 512)));
}

TEST_F(DownloadTest, AnArchiveAnsweredWithARedirectIsAFailedTransfer)
{
    _server.failPath(path("b"), LoopbackGameServer::Fault::serverError(302));
    Download* download = makeDownload(0, 2);
    ASSERT_TRUE(download->execDownload());
    // The second request for the same address shows that the answer counted as a failure and was
    // tried again.
    ASSERT_TRUE(runUntil([&] { return fetchCount("b") >= 2; }));
    _server.clearFaults();
    ASSERT_TRUE(runUntil([&] { return finished(); }));

    EXPECT_TRUE(logged("HTTP status 302"));
    // The redirect's body never reached the unpacker.
    EXPECT_FALSE(logged("cannot open"));
    EXPECT_EQ(_listener->urls, (std::vector<std::string>{url("a"), url("b")}));
}

TEST_F(DownloadTest, TheSamplePackArrivesWholeInTheAppFolder)
{
    std::string error;
    // Serves another pack in place of the five letters from SetUp. The download is put together by
    // hand here because makeDownload only knows those letters.
    ASSERT_TRUE(_server.serveResourcePack(testsupport::serverResourcesPath(), "1.0.0", error)) << error;
    _download = Download::create();
    // One archive per top folder of the pack.
    for (const auto& entry : fs::directory_iterator(testsupport::serverResourcesPath())) {
        if (entry.is_directory()) {
            _download->addDownloadFile(url(entry.path().filename().string()));
        }
    }
    _listener = Listener::create();
    _listener->watch(_download.get(), appFolder());
    ASSERT_TRUE(_download->execDownload());
    ASSERT_TRUE(runUntil([&] { return finished(); }));

    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(testsupport::serverResourcesPath())) {
        // Scripts in the pack are not meant to reach the app folder, so they are left out of the
        // comparison; one is checked to be absent at the end.
        if (!entry.is_regular_file() || entry.path().extension() == ".py") {
            continue;
        }
        std::string name = entry.path().lexically_relative(testsupport::serverResourcesPath()).generic_string();
        std::ifstream pack(entry.path(), std::ios::binary);
        std::ifstream unpacked(appFolder() + name, std::ios::binary);
        // Both sides are read as raw bytes. A file that never arrived reads as empty and so
        // differs from any pack file with content.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(unpacked), {}),
                  std::string(std::istreambuf_iterator<char>(pack), {}))
            << name;
        ++files;
    }
    // Guards against a pass with nothing compared, as would happen if the pack folder held no
    // files.
    EXPECT_GT(files, 4u);
    EXPECT_FALSE(fs::exists(appFolder() + "fonts/make_gsan_serif2.py"));
}

TEST(DownloadVersionTest, TakesTheFirstSegmentOfThreeNumbers)
{
    struct Case {
        std::string url;
        std::string version;
    };
    std::vector<Case> cases = {
        {"https://cdn.example.com/data/1.2.3/l/a.zip", "1.2.3"},
        {"https://127.0.0.1:4430/data/1.0.12/xl/a.zip", "1.0.12"},
        {"https://host/0.0.1/s/a.zip", "0.0.1"},
        {"https://host/00.0.1/s/a.zip", "00.0.1"},
        {"https://host/1.2.3/4.5.6/a.zip", "1.2.3"},
        {"https://cdn.example.com/data/l/a.zip", ""},
        {"https://host/000.1.2/s/a.zip", ""},
        {"https://host/1.2/s/a.zip", ""},
        {"https://host/1.2.3.4/s/a.zip", ""},
        {"https://host/1.2./s/a.zip", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Download::getVersionFromUrl(c.url), c.version) << c.url;
    }
    // True only when each part consists of digits; a single part such as "x" makes the whole
    // answer false.
    EXPECT_TRUE(Download::isDigitByVectorString({"7", "0", "00"}));
    EXPECT_FALSE(Download::isDigitByVectorString({"7", "x"}));
}

TEST(DownloadDirectoryTest, CreatesAPrivateFolderAndTakesAnExistingOne)
{
    testsupport::TempAppDir dir;
    EXPECT_TRUE(createDirectory(dir.file("made")));
    // The mask leaves out all but the permission bits, which must be exactly read, write and
    // search for the owner and nothing for group or others.
    EXPECT_EQ(fs::status(dir.file("made")).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_TRUE(createDirectory(dir.file("made")));
    std::ofstream(dir.file("file")) << "x";
    // An existing path is accepted only when it is a folder; a file of that name is a failure.
    EXPECT_FALSE(createDirectory(dir.file("file")));
    // Only the last folder of the path is made, so a missing parent is a failure and callers have
    // to create the levels one by one.
    EXPECT_FALSE(createDirectory(dir.file("missing/inner")));
    EXPECT_FALSE(createDirectory(""));
}

} // namespace
