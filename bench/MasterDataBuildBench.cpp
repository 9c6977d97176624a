#include "Core/Json/KWJSON.h"
#include "Core/MasterData/UnitMasterData.h"
#include "bench/support/SyntheticMasterData.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The unit table built from a parsed reply (updateIndividual without a save, then the frame's
// objects dropped), side by side with parsing that reply into a KWJSON document: the time reported
// is the build, the counters give both, their ratio and the build's time per record, which stays
// flat from 1x to 16x records when the build is linear. The table keeps a reply's records packed
// until they are read, so the first read of every record (getRecords) is timed too and reported
// as `read_all_ms`: the cost a caller that walks the whole table pays later.
void BM_MasterTableBuildVsJsonParse(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    const std::string reply = bench::makeMasterReplyJson(records);
    double build = 0;
    double parse = 0;
    double readAll = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        KWJSON* json = KWJSON::createWithJSONString(reply.data(), reply.size());
        const double parseNow = secondsSince(start);

        UnitMasterData* table = UnitMasterData::create();
        start = Clock::now();
        const bool applied = table && json && table->updateIndividual(json, false);
        const double buildNow = secondsSince(start);
        start = Clock::now();
        const bool complete = applied && table->getRecords()->count() == static_cast<std::size_t>(records);
        readAll += secondsSince(start);
        engine::AutoreleasePool::getInstance().clear();

        build += buildNow;
        parse += parseNow;
        state.SetIterationTime(buildNow);
        if (!complete) {
            state.SkipWithError("the generated reply did not build the table");
            break;
        }
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["build_ms"] = build / runs * 1e3;
    state.counters["json_parse_ms"] = parse / runs * 1e3;
    state.counters["ratio"] = build / parse;
    state.counters["read_all_ms"] = readAll / runs * 1e3;
    state.counters["build_ns_per_record"] = build / runs / records * 1e9;
}
BENCHMARK(BM_MasterTableBuildVsJsonParse)
    ->Arg(bench::kMasterRecords)
    ->Arg(bench::kMasterRecords * 4)
    ->Arg(bench::kMasterRecords * 16)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

} // namespace
