#include "bench/support/SyntheticMasterData.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Data.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/PropertyList.h"

#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The saved unit table read into engine objects (parse and objects built), side by side with
// tinyxml2 parsing the same bytes and nothing else; neither side's teardown is timed. The time
// reported is ours, the counters give both and their ratio.
void BM_PlistReadVsTinyxml2Parse(benchmark::State& state)
{
    const engine::Data bytes = engine::Data::fromString(bench::makeMasterPlistXml(static_cast<int>(state.range(0))));
    double ours = 0;
    double anchor = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        engine::Dictionary* table = engine::PropertyList::readDictionaryFromData(bytes);
        benchmark::DoNotOptimize(table);
        const double oursNow = secondsSince(start);
        engine::AutoreleasePool::getInstance().clear();

        {
            tinyxml2::XMLDocument document;
            start = Clock::now();
            benchmark::DoNotOptimize(
                document.Parse(reinterpret_cast<const char*>(bytes.getBytes()), bytes.getSize()));
            anchor += secondsSince(start);
        }
        ours += oursNow;
        state.SetIterationTime(oursNow);
        if (!table) {
            state.SkipWithError("the generated table did not read");
            break;
        }
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = ours / runs * 1e3;
    state.counters["tinyxml2_parse_ms"] = anchor / runs * 1e3;
    state.counters["ratio"] = ours / anchor;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.getSize()));
}
BENCHMARK(BM_PlistReadVsTinyxml2Parse)
    ->Arg(bench::kMasterRecords)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// Writing the same table back, as a save of the table does, without the file system.
void BM_PlistWrite(benchmark::State& state)
{
    const engine::Data bytes = engine::Data::fromString(bench::makeMasterPlistXml(static_cast<int>(state.range(0))));
    engine::Dictionary* table = engine::PropertyList::readDictionaryFromData(bytes);
    table->retain();
    engine::AutoreleasePool::getInstance().clear();
    std::size_t size = 0;
    for (auto _ : state) {
        auto xml = engine::PropertyList::toXml(table);
        size = xml ? xml->size() : 0;
        benchmark::DoNotOptimize(xml);
    }
    table->release();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
}
BENCHMARK(BM_PlistWrite)->Arg(bench::kMasterRecords)->Unit(benchmark::kMillisecond);

} // namespace
