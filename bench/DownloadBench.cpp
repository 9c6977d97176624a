#include "engine/archive/ZipUnpacker.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/MainThread.h"
#include "server/LoopbackGameServer.h"
#include "support/TempAppDir.h"
#include "support/ZipBuilder.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t kBodyBytes = 20u * 1024u * 1024u;

// Bytes that do not compress or repeat in short runs, so nothing on the way can shortcut them.
std::string makeBody()
{
    std::string body(kBodyBytes, '\0');
    unsigned int state = 12345u;
    for (char& c : body) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 16);
    }
    return body;
}

size_t appendToReserved(char* data, size_t size, size_t count, void* target)
{
    auto* body = static_cast<std::vector<char>*>(target);
    body->insert(body->end(), data, data + size * count);
    return size * count;
}

// The anchor: one libcurl easy transfer on the calling thread, with the same TLS verification and
// a fresh connection as the client makes, into a buffer reserved for the whole body beforehand.
std::size_t downloadWithBareCurl(const std::string& url, const std::string& caBundle)
{
    std::vector<char> body;
    body.reserve(kBodyBytes);
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CAINFO, caBundle.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendToReserved);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    CURLcode result = curl_easy_perform(easy);
    curl_easy_cleanup(easy);
    return result == CURLE_OK ? body.size() : 0;
}

// Ours: the engine client, from send() to the reply's body in the callback on the main thread.
std::size_t downloadWithClient(engine::HttpClient& client, const std::string& url)
{
    std::size_t received = 0;
    engine::HttpRequest request;
    request.setRequestType(engine::HttpRequest::Type::Get);
    request.setUrl(url);
    request.setTag("bench");
    request.setResponseCallback([&received](engine::HttpClient&, const engine::HttpResponse& response) {
        received = response.isSucceed() ? response.getResponseData().size() : 0;
    });
    client.send(std::move(request));
    client.drain();
    engine::MainThread::drain();
    return received;
}

double secondsOf(const std::function<std::size_t()>& transfer, std::size_t& bytes)
{
    auto start = std::chrono::steady_clock::now();
    bytes = transfer();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A 20 MiB HTTPS body from the loopback game server, through the engine client and through bare
// libcurl, alternately in each iteration so both meet the same machine. "ratio" is our throughput
// over the anchor's.
void BM_DownloadHttps20MiB(benchmark::State& state)
{
    engine::MainThread::markCurrentAsMain();
    server::LoopbackGameServer server;
    if (!server.isRunning()) {
        state.SkipWithError("the loopback server did not start");
        return;
    }
    server.setRawRoute("big", makeBody(), "application/octet-stream");
    const std::string url = server.url() + "big";
    engine::HttpClient client;
    client.setCaBundlePath(server.caBundlePath());
    client.setGameServerHost(server.host());

    double ours = 0.0;
    double anchor = 0.0;
    for (auto _ : state) {
        std::size_t ourBytes = 0;
        std::size_t anchorBytes = 0;
        double seconds = secondsOf([&] { return downloadWithClient(client, url); }, ourBytes);
        anchor += secondsOf([&] { return downloadWithBareCurl(url, server.caBundlePath()); }, anchorBytes);
        if (ourBytes != kBodyBytes || anchorBytes != kBodyBytes) {
            state.SkipWithError("a transfer did not bring the whole body");
            return;
        }
        state.SetIterationTime(seconds);
        ours += seconds;
    }
    const double iterations = static_cast<double>(state.iterations());
    const double megabytes = static_cast<double>(kBodyBytes) / (1024.0 * 1024.0);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kBodyBytes));
    state.counters["oursMiBps"] = megabytes * iterations / ours;
    state.counters["anchorMiBps"] = megabytes * iterations / anchor;
    state.counters["ratio"] = anchor / ours;
}

// The machine the benchmarks share may be busy: the median of five runs is the figure to read.
BENCHMARK(BM_DownloadHttps20MiB)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Bytes of a 64-symbol alphabet, as pictures and texts mixed: deflate has work to do and reaches
// about three quarters of the size.
std::string resourceBytes(std::size_t size, unsigned int& state)
{
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(32 + ((state >> 16) & 63));
    }
    return bytes;
}

// The folder the archives and the unpacked trees live in, for the whole run.
const testsupport::TempAppDir& benchFolder()
{
    static testsupport::TempAppDir dir;
    return dir;
}

// 20,000 files of 1.8 to 5 KB in 2,000 folders (a 55 MB archive), or five files of 14 MiB; made
// once per run, "" when it cannot be written.
const std::string& archiveOf(bool smallFiles)
{
    static const std::string paths[2] = {
        [] {
            testsupport::ZipBuilder builder;
            unsigned int state = 2024u;
            for (int i = 0; i < 5; ++i) {
                builder.add("big/file" + std::to_string(i) + ".bin", resourceBytes(14u << 20, state));
            }
            std::string path = benchFolder().file("big.zip");
            return builder.writeTo(path) ? path : std::string();
        }(),
        [] {
            testsupport::ZipBuilder builder;
            unsigned int state = 2024u;
            for (int i = 0; i < 20000; ++i) {
                std::string name = "folder" + std::to_string(i / 10) + "/file" + std::to_string(i) + ".bin";
                builder.add(name, resourceBytes(1800 + static_cast<std::size_t>(i * 7919 % 3200), state));
            }
            std::string path = benchFolder().file("small.zip");
            return builder.writeTo(path) ? path : std::string();
        }(),
    };
    return paths[smallFiles ? 1 : 0];
}

// The anchor: unzip -q into a fresh folder, as a user would unpack the archive.
bool unpackWithUnzip(const std::string& zipPath, const std::string& folder)
{
    std::vector<std::string> words = {"unzip", "-q", zipPath, "-d", folder};
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, "unzip", nullptr, nullptr, arguments.data(), environ) != 0) {
        return false;
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The engine's unpacker and unzip -q on the same archive, each into a fresh folder, taking turns
// at going first; the folders are removed between iterations, outside the timing. "ratio" is our
// throughput over unzip's.
void unpackAgainstUnzip(benchmark::State& state, bool smallFiles)
{
    const testsupport::TempAppDir& dir = benchFolder();
    const std::string& zipPath = archiveOf(smallFiles);
    if (zipPath.empty()) {
        state.SkipWithError("the archive could not be written");
        return;
    }
    const auto archiveBytes = static_cast<std::int64_t>(std::filesystem::file_size(zipPath));
    double ours = 0.0;
    double anchor = 0.0;
    int round = 0;
    for (auto _ : state) {
        const std::string ourFolder = dir.file("ours/AppData/");
        const std::string anchorFolder = dir.file("anchor");
        bool ourUnpack = false;
        bool anchorUnpack = false;
        double seconds = 0.0;
        auto runOurs = [&] {
            auto start = std::chrono::steady_clock::now();
            ourUnpack = engine::ZipUnpacker::unpack(zipPath, ourFolder) == engine::ZipUnpacker::Result::Unpacked;
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        auto runAnchor = [&] {
            auto start = std::chrono::steady_clock::now();
            anchorUnpack = unpackWithUnzip(zipPath, anchorFolder);
            anchor += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        if (round++ % 2 == 0) {
            runOurs();
            runAnchor();
        } else {
            runAnchor();
            runOurs();
        }
        std::error_code error;
        std::filesystem::remove_all(dir.file("ours"), error);
        std::filesystem::remove_all(anchorFolder, error);
        if (!ourUnpack || !anchorUnpack) {
            state.SkipWithError(ourUnpack ? "unzip failed" : "the unpacker failed");
            return;
        }
        state.SetIterationTime(seconds);
        ours += seconds;
    }
    const double megabytes = static_cast<double>(archiveBytes) / 1e6 * static_cast<double>(state.iterations());
    state.SetBytesProcessed(archiveBytes * static_cast<std::int64_t>(state.iterations()));
    state.counters["oursMBps"] = megabytes / ours;
    state.counters["anchorMBps"] = megabytes / anchor;
    state.counters["ratio"] = anchor / ours;
}

void BM_UnpackSmallFilesAgainstUnzip(benchmark::State& state)
{
    unpackAgainstUnzip(state, true);
}

void BM_UnpackBigFilesAgainstUnzip(benchmark::State& state)
{
    unpackAgainstUnzip(state, false);
}

BENCHMARK(BM_UnpackSmallFilesAgainstUnzip)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_UnpackBigFilesAgainstUnzip)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace
