#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BattleDataManager.h"
#include "Battle/Step/BStepID.h"
#include "Battle/System.h"
#include "Core/Save/SaveDataManager.h"
#include "Core/Scene/SceneManager.h"
#include "Resource/ResourcesManager.h"
#include "support/BattleSystemReset.h"
#include "support/TempAppDir.h"

#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

// The battle's own cost, measured against its goal: the battle logic of one frame should take at
// most 1 % of a 60 fps frame, 0.17 ms, and so should all but the slowest 1 % of frames. There is
// no outside library doing the same work to compare with, so the counters report our time and its
// ratio to that goal (below 1 meets it):
//   cpu_ms_per_frame      the main thread's CPU time, the battle's cost; the goal applies to it.
//                         It does not grow when other programs share the cores, as wall time does.
//   wall_ms_per_frame     elapsed time, which adds waiting (for the disk, for a core).
//   process_cpu_ms_per_frame  every thread's CPU time, with the writes the quick saves leave to the
//                         save writer's thread and the flushes left to the file system's flusher.
//   cpu_p99_ms, wall_p99_ms   the 99th percentile of the frames' main-thread CPU and wall times
//                         (the whole battle: each frame timed on its own); cpu_p99_ratio_to_goal.
//   frames_over_045_ms    the share of frames whose main-thread CPU time reached 0.45 ms.
namespace {

using Clock = std::chrono::steady_clock;

double cpuSeconds(clockid_t clock)
{
    std::timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The three clocks of the counters, read together.
struct Times {
    double wall = 0.0;
    double cpu = 0.0;
    double processCpu = 0.0;

    static Times now()
    {
        return {std::chrono::duration<double>(Clock::now().time_since_epoch()).count(),
                cpuSeconds(CLOCK_THREAD_CPUTIME_ID), cpuSeconds(CLOCK_PROCESS_CPUTIME_ID)};
    }
    Times operator-(const Times& start) const
    {
        return {wall - start.wall, cpu - start.cpu, processCpu - start.processCpu};
    }
    Times& operator+=(const Times& more)
    {
        wall += more.wall;
        cpu += more.cpu;
        processCpu += more.processCpu;
        return *this;
    }
};

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kGoalMs = 1000.0 / 60.0 * 0.01;

// A battle-start document of five units against one wave of twelve enemies, every side with the
// same plain attack; agilities spread so that turns keep coming at different times.
std::string fiveAgainstTwelve(int unitHp, int enemyHp)
{
    std::string units;
    for (int i = 0; i < 5; ++i) {
        units += std::string(i > 0 ? ", " : "") + R"({"name": "Unit", "m_card_id": )" + std::to_string(10001 + i) +
                 R"(, "hp": )" + std::to_string(unitHp) + R"(, "atk": 150, "def": 20, "spd": )" +
                 std::to_string(60 + 20 * i) + R"(, "m_command_id1": 101})";
    }
    std::string enemies;
    for (int i = 0; i < 12; ++i) {
        enemies += std::string(i > 0 ? ", " : "") + R"({"name": "Enemy", "m_card_id": )" + std::to_string(30001 + i) +
                   R"(, "hp": )" + std::to_string(enemyHp) + R"(, "atk": 100, "def": 40, "spd": )" +
                   std::to_string(50 + 7 * i) + R"(, "m_command_id1": 201})";
    }
    return R"({"error_cd": 0, "key": "bench", "stage_name": "Bench", "battle_id": 1, "battle_type": "2",
               "m_stage_id": 1, "battle_count": 1, "is_auto_battle": 0, "tutorial": 0,
               "use_stamina_complete": true, "result_url": "https://example.invalid/battleend/start",
               "commands": {
                   "101": {"id": 101, "name": "Strike", "type": 1, "target": 1, "wait": 300, "atk_sum": 100},
                   "201": {"id": 201, "name": "Claw", "type": 1, "target": 1, "wait": 600, "atk_sum": 100}},
               "mys": [)" +
           units + R"(], "battles": [{"vs_num": 12, "vss": [)" + enemies + "]}]}";
}

// A fresh battle system in a fresh writable folder, the battle screen shown at its first step.
class BenchBattle {
public:
    explicit BenchBattle(const std::string& document)
    {
        engine::FileUtils::getInstance()->resetForTests();
        engine::FileUtils::getInstance()->setWritablePath(_dir.path());
        engine::Director::resetForTests();
        reset();
        _system = Battle::System::sharedSystem();
        ResourcesManager::sharedManager()->initMotionResources();
        _scene = engine::Scene::create();
        _layer = BattleLayer::create();
        _layer->setupForInit();
        _scene->addChild(_layer.get());
        _layer->scheduleUpdate();
        engine::Director::getInstance()->runWithScene(_scene.get());
        _system->getDataManager()->setStaminaConnectionFlag(false);
        _system->getDataManager()->saveBattleDataWithString(document);
        // As the battle scene does: the layer enters on a first frame, then drives the battle.
        frame();
        _layer->setRunning(true);
    }
    ~BenchBattle()
    {
        _scene.reset();
        _layer.reset();
        engine::Director::resetForTests();
        reset();
        engine::FileUtils::getInstance()->resetForTests();
    }
    BenchBattle(const BenchBattle&) = delete;
    BenchBattle& operator=(const BenchBattle&) = delete;

    Battle::System* system() const { return _system; }
    static void frame() { engine::Director::getInstance()->mainLoop(kFrame); }
    // The player's part of a frame: the clear direction and the defeat wait for a tap once their
    // timelines end, so while one shows, a finger goes down on one frame and up on the next (the
    // taps made during a timeline only fall through, as a player's would).
    void playerActs()
    {
        const BStepID step = _system->getStep();
        if (step != BStepID::CLEAR_DIRECTION && step != BStepID::GAME_OVER) {
            _fingerDown = false;
            return;
        }
        engine::Director::getInstance()->getEventDispatcher()->queueTouch(
            _fingerDown ? engine::EventTouch::EventCode::Ended : engine::EventTouch::EventCode::Began, 0,
            engine::Vec2(320.0f, 480.0f));
        _fingerDown = !_fingerDown;
    }
    static bool webShown() { return SceneManager::sharedManager()->isRunningScene(scene_def::SCENE_WEB); }

private:
    static void reset() { testsupport::resetBattleSystem(); }

    testsupport::TempAppDir _dir;
    Battle::System* _system = nullptr;
    engine::RefPtr<engine::Scene> _scene;
    engine::RefPtr<BattleLayer> _layer;
    bool _fingerDown = false;
};

// The frames' own times, for the percentiles.
struct FrameTimes {
    std::vector<double> cpu;
    std::vector<double> wall;

    void add(const Times& frame)
    {
        cpu.push_back(frame.cpu);
        wall.push_back(frame.wall);
    }
};

double percentileMs(std::vector<double> seconds, double fraction)
{
    if (seconds.empty()) {
        return 0.0;
    }
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(seconds.size() - 1));
    std::nth_element(seconds.begin(), seconds.begin() + static_cast<std::ptrdiff_t>(at), seconds.end());
    return seconds[at] * 1000.0;
}

void reportPercentiles(benchmark::State& state, const FrameTimes& frames)
{
    const double cpuP99 = percentileMs(frames.cpu, 0.99);
    state.counters["cpu_p99_ms"] = cpuP99;
    state.counters["cpu_p99_ratio_to_goal"] = cpuP99 / kGoalMs;
    state.counters["wall_p99_ms"] = percentileMs(frames.wall, 0.99);
    const auto slow = std::count_if(frames.cpu.begin(), frames.cpu.end(), [](double s) { return s >= 0.45e-3; });
    state.counters["frames_over_045_ms"] =
        frames.cpu.empty() ? 0.0 : static_cast<double>(slow) / static_cast<double>(frames.cpu.size());
}

void reportAgainstGoal(benchmark::State& state, const Times& spent, long long frames)
{
    auto perFrame = [&](double seconds) { return frames > 0 ? seconds * 1000.0 / static_cast<double>(frames) : 0.0; };
    state.counters["goal_ms"] = kGoalMs;
    state.counters["cpu_ms_per_frame"] = perFrame(spent.cpu);
    state.counters["cpu_ratio_to_goal"] = perFrame(spent.cpu) / kGoalMs;
    state.counters["wall_ms_per_frame"] = perFrame(spent.wall);
    state.counters["wall_ratio_to_goal"] = perFrame(spent.wall) / kGoalMs;
    state.counters["process_cpu_ms_per_frame"] = perFrame(spent.processCpu);
}

// The battle logic of one frame in the turn loop, five units against twelve enemies that cannot
// fall: AT progress, the actions as they come (targets, damage, drops, their application), the
// turn's end steps and the quick save after each turn. The least battle layer draws nothing, so
// the frame is the battle system's own work.
void BM_BattleLogicFrameFiveUnitsTwelveEnemies(benchmark::State& state)
{
    BenchBattle battle(fiveAgainstTwelve(100000000, 100000000));
    for (int i = 0; i < 2000 && battle.system()->getStep() != BStepID::BATTLE_PROGRESS_AT; ++i) {
        BenchBattle::frame();
    }
    if (battle.system()->getStep() != BStepID::BATTLE_PROGRESS_AT) {
        state.SkipWithError("the battle did not reach its turn loop");
        return;
    }
    long long frames = 0;
    Times spent;
    FrameTimes each;
    for (auto _ : state) {
        const Times start = Times::now();
        BenchBattle::frame();
        const Times frame = Times::now() - start;
        spent += frame;
        each.add(frame);
        ++frames;
    }
    reportAgainstGoal(state, spent, frames);
    reportPercentiles(state, each);
}

BENCHMARK(BM_BattleLogicFrameFiveUnitsTwelveEnemies);

// A whole battle of five units against twelve enemies at the fixed 1/60 s step, from its first
// step (the set-up) through the turns and the clear direction, which the player taps away, to the
// hand-over to the web scene; reported per frame.
void BM_WholeBattleAtFixedStep(benchmark::State& state)
{
    long long frames = 0;
    Times spent;
    FrameTimes each;
    for (auto _ : state) {
        BenchBattle battle(fiveAgainstTwelve(5000, 600));
        long long played = 0;
        for (; played < 100000 && !BenchBattle::webShown(); ++played) {
            battle.playerActs();
            const Times start = Times::now();
            BenchBattle::frame();
            const Times frame = Times::now() - start;
            spent += frame;
            each.add(frame);
        }
        frames += played;
        if (!BenchBattle::webShown()) {
            state.SkipWithError("the battle did not end");
            return;
        }
        // The writer's last saves belong to this battle, not to the set-up of the next.
        state.PauseTiming();
        SaveDataManager::drainWriters();
        state.ResumeTiming();
    }
    reportAgainstGoal(state, spent, frames);
    reportPercentiles(state, each);
    state.counters["frames_per_battle"] =
        static_cast<double>(frames) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

BENCHMARK(BM_WholeBattleAtFixedStep)->Unit(benchmark::kMillisecond);

} // namespace
