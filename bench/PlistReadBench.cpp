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

// Runs `read` (our reading of the bytes, which returns what it read, or nothing) side by side with
// tinyxml2 parsing the same bytes and nothing else; neither side's teardown is timed. The time
// reported is ours, the counters give both and their ratio.
template <typename Read> void compareWithTinyxml2Parse(benchmark::State& state, const engine::Data& bytes, Read read)
{
    double ours = 0;
    double anchor = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        auto result = read(bytes);
        benchmark::DoNotOptimize(result);
        const double oursNow = secondsSince(start);
        const bool readWhole = static_cast<bool>(result);
        // Ours is freed here, untimed.
        result = {};
        engine::AutoreleasePool::getInstance().clear();

        {
            tinyxml2::XMLDocument document;
            start = Clock::now();
            benchmark::DoNotOptimize(document.Parse(reinterpret_cast<const char*>(bytes.getBytes()), bytes.getSize()));
            anchor += secondsSince(start);
        }
        ours += oursNow;
        state.SetIterationTime(oursNow);
        if (!readWhole) {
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

// The saved unit table read into engine objects (parse and objects built).
void BM_PlistReadVsTinyxml2Parse(benchmark::State& state)
{
    const engine::Data bytes = engine::Data::fromString(bench::makeMasterPlistXml(static_cast<int>(state.range(0))));
    compareWithTinyxml2Parse(
        state, bytes, [](const engine::Data& data) { return engine::PropertyList::readDictionaryFromData(data); });
}
BENCHMARK(BM_PlistReadVsTinyxml2Parse)
    ->Arg(bench::kMasterRecords)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// The same table read into plain values (a ValueMap of ValueMaps), as the settings and the saved
// battle files are read.
void BM_PlistValueMapReadVsTinyxml2Parse(benchmark::State& state)
{
    const engine::Data bytes = engine::Data::fromString(bench::makeMasterPlistXml(static_cast<int>(state.range(0))));
    compareWithTinyxml2Parse(state, bytes,
                             [](const engine::Data& data) { return engine::PropertyList::readValueMapFromData(data); });
}
BENCHMARK(BM_PlistValueMapReadVsTinyxml2Parse)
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
