// The JSON document against RapidJSON's DOM on the same synthetic master-table replies (every value
// a string, and two thirds of them numbers), in one program: time of KWJSON::createWithJSONString
// against rapidjson::Document::Parse, and the peak heap of each while it is built, both counted by
// the program's counting operator new.
#include "Core/Json/KWJSON.h"
#include "Core/Json/KWJSONConverter.h"
#include "bench/support/CountingAllocator.h"
#include "bench/support/SyntheticMasterData.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/json/JsonParser.h"
#include "engine/platform/Log.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <chrono>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using CountedDocument =
    rapidjson::GenericDocument<rapidjson::UTF8<>, rapidjson::MemoryPoolAllocator<bench::CountedRapidJsonAllocator>,
                               bench::CountedRapidJsonAllocator>;

// The replies the document benchmarks read: every value a string, as the master tables arrive, or
// two thirds of them numbers.
enum Reply { kStrings = 0, kNumbers = 1 };

const std::string& replyText(int records, int reply = kStrings)
{
    static std::string text;
    static int made = -1;
    static int madeReply = -1;
    if (made != records || madeReply != reply) {
        text = reply == kNumbers ? bench::makeNumberHeavyMasterReplyJson(records) : bench::makeMasterReplyJson(records);
        made = records;
        madeReply = reply;
    }
    return text;
}

double seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

// Ours and the anchor alternate within each iteration, so both see the same caches and clock; the
// benchmark's own time is ours, and the counters give both and their ratio.
void BM_JsonDocumentVsRapidJsonDom(benchmark::State& state)
{
    const std::string& text = replyText(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    double ours = 0.0;
    double anchor = 0.0;
    for (auto _ : state) {
        Clock::time_point begin = Clock::now();
        KWJSON* json = KWJSON::createWithJSONString(text.data(), text.size());
        Clock::time_point end = Clock::now();
        benchmark::DoNotOptimize(json);
        if (!json) {
            state.SkipWithError("the reply did not parse");
            return;
        }
        engine::AutoreleasePool::getInstance().clear();
        const double oursNow = seconds(end - begin);
        ours += oursNow;

        {
            rapidjson::Document document;
            begin = Clock::now();
            document.Parse(text.c_str());
            end = Clock::now();
            benchmark::DoNotOptimize(document.HasParseError());
        }
        anchor += seconds(end - begin);
        state.SetIterationTime(oursNow);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = ours / n * 1e3;
    state.counters["rapidjson_dom_ms"] = anchor / n * 1e3;
    state.counters["ratio"] = ours / anchor;
    state.counters["text_MB"] = static_cast<double>(text.size()) / 1e6;
    state.SetBytesProcessed(static_cast<std::int64_t>(text.size()) * state.iterations());
}
BENCHMARK(BM_JsonDocumentVsRapidJsonDom)
    ->ArgNames({"records", "numbers"})
    ->Args({bench::kMasterRecords, kStrings})
    ->Args({bench::kMasterRecords, kNumbers})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// The peak heap while the document is built and the heap it keeps, as multiples of the text.
void BM_JsonDocumentPeakMemory(benchmark::State& state)
{
    const std::string& text = replyText(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::size_t oursPeak = 0;
    std::size_t oursKept = 0;
    std::size_t anchorPeak = 0;
    std::size_t anchorKept = 0;
    for (auto _ : state) {
        bench::CountingAllocator::start();
        {
            auto* json = new KWJSON();
            json->initWithJSONString(text.data(), text.size());
            oursKept = bench::CountingAllocator::currentBytes();
            json->release();
        }
        oursPeak = bench::CountingAllocator::stop();

        bench::CountingAllocator::start();
        {
            CountedDocument document;
            document.Parse(text.data(), text.size());
            anchorKept = bench::CountingAllocator::currentBytes();
            benchmark::DoNotOptimize(document.HasParseError());
        }
        anchorPeak = bench::CountingAllocator::stop();
    }
    const auto size = static_cast<double>(text.size());
    state.counters["ours_peak_x"] = static_cast<double>(oursPeak) / size;
    state.counters["ours_kept_x"] = static_cast<double>(oursKept) / size;
    state.counters["rapidjson_dom_peak_x"] = static_cast<double>(anchorPeak) / size;
    state.counters["rapidjson_dom_kept_x"] = static_cast<double>(anchorKept) / size;
}
BENCHMARK(BM_JsonDocumentPeakMemory)
    ->ArgNames({"records", "numbers"})
    ->Args({bench::kMasterRecords, kStrings})
    ->Args({bench::kMasterRecords, kNumbers})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// An object of n members, as the converters meet it.
std::string wideObject(int members)
{
    std::string text = "{";
    for (int i = 0; i < members; ++i) {
        text += (i == 0 ? "\"k" : ",\"k") + std::to_string(i) + "\":\"v" + std::to_string(i) + "\"";
    }
    return text + "}";
}

std::string longArray(int elements)
{
    std::string text = "[";
    for (int i = 0; i < elements; ++i) {
        text += (i == 0 ? "\"v" : ",\"v") + std::to_string(i) + "\"";
    }
    return text + "]";
}

// convertStringDictionary of an object of n members: linear growth means the time per member stays
// flat from 10,000 to 50,000 members.
void BM_JsonConvertStringDictionary(benchmark::State& state)
{
    const std::string text = wideObject(static_cast<int>(state.range(0)));
    KWJSON* json = KWJSON::createWithJSONString(text.data(), text.size());
    json->retain();
    for (auto _ : state) {
        benchmark::DoNotOptimize(KWJSON::convertStringDictionary(json, "none", false));
        engine::AutoreleasePool::getInstance().clear();
    }
    json->release();
    state.counters["ns_per_member"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_JsonConvertStringDictionary)->Arg(10000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond);

// KWJSONConverter::setString over an array of n elements, which reads them by index.
void BM_JsonIndexLoop(benchmark::State& state)
{
    const std::string text = longArray(static_cast<int>(state.range(0)));
    KWJSON* json = KWJSON::createWithJSONString(text.data(), text.size());
    json->retain();
    KWJSONConverter* converter = KWJSONConverter::create();
    converter->retain();
    for (auto _ : state) {
        engine::Array* out = engine::Array::create();
        converter->setString(json, out);
        benchmark::DoNotOptimize(out);
        engine::AutoreleasePool::getInstance().clear();
    }
    converter->release();
    json->release();
    state.counters["ns_per_element"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_JsonIndexLoop)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace
