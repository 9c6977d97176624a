#include "engine/network/HttpClient.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/MainThread.h"
#include "server/LoopbackGameServer.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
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

} // namespace
