// The Linux host: sets the platform up from the command line, starts the game through its
// application delegate and runs the engine's frame loop, in real time at the animation interval
// or, with --fixed-step, at 1/60 s frames back to back. It prints each scene the game enters and
// each request the embedded game server answers, and plays a script of steps when given one.
// A bound, the game's end, the script's end, SIGINT or SIGTERM ends the loop; the clean-up after
// it always runs.
#include "HostDownloadProgress.h"
#include "HostFolders.h"
#include "HostOptions.h"
#include "HostPlayerTrace.h"
#include "HostPostedFields.h"
#include "HostRequestTrace.h"
#include "HostScript.h"
#include "HostScriptPlayer.h"
#include "HostStopSignal.h"

#include "AppDelegate.h"
#include "Battle/BattleStageData.h"
#include "Battle/System.h"
#include "Connection/KWHttpConnection.h"
#include "Connection/ServerSettings.h"
#include "Core/Platform/PlatformSupportJni.h"
#include "Core/Save/SaveDataManager.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/SceneManager.h"
#include "Download/Download.h"
#include "Resource/Update/DownloadTask.h"
#include "Resource/Update/UpdateLayer.h"
#include "Resource/Update/UpdateList.h"

#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/java/JavaBridge.h"
#include "engine/java/JavaCallRecorder.h"
#include "engine/network/HttpClient.h"
#include "engine/network/NetworkModel.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/FrameClock.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/SecureStore.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/TreeDump.h"
#include "jni/ApplicationLifecycle.h"
#include "server/FixtureSet.h"
#include "server/LoopbackGameServer.h"

#if DH_DEBUG_TOOLS
#include "Debug/Scene.h"
#endif

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr double kFixedStep = 1.0 / 60.0;

std::string sceneName(const engine::Scene* scene)
{
    return scene ? scene->getDumpClassName() : std::string("none");
}

// The game's scene on screen: the running scene, or the one a transition is bringing in.
KWScene* shownScene(engine::Scene* running)
{
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(running)) {
        return dynamic_cast<KWScene*>(transition->getInScene());
    }
    return dynamic_cast<KWScene*>(running);
}

constexpr const char* kServerPackVersion = "1.0.0";

// How far the resource update of the shown scene has come with its archives: unpacked and total;
// 0 and 0 while no download runs.
std::pair<int, int> downloadProgressOf(KWScene* scene)
{
    auto* page = scene != nullptr ? dynamic_cast<Resource::UpdateLayer*>(scene->getRunningLayer()) : nullptr;
    auto* task = page != nullptr ? dynamic_cast<Resource::DownloadTask*>(page->getList()->getTaskOrNull()) : nullptr;
    if (task == nullptr || task->getDownloader() == nullptr || task->getUrls().empty()) {
        return {0, 0};
    }
    return {task->getDownloader()->getNumFinishDownloadFiles(), static_cast<int>(task->getUrls().size())};
}

// Where the program file is, to find the resources beside its build folder.
std::string programPath(const char* argv0)
{
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(argv0 ? argv0 : "") : self.string();
}

constexpr int kScriptFailed = 2;

// Removes the run's own fresh writable folder when the run ends, however it ends.
class FreshFolderRemoval {
public:
    explicit FreshFolderRemoval(std::string path) : _path(std::move(path)) {}
    ~FreshFolderRemoval()
    {
        std::string error;
        if (!_path.empty() && !host::removeFreshWritableFolder(_path, error)) {
            std::fprintf(stderr, "duskhollow-host: %s\n", error.c_str());
        }
    }
    FreshFolderRemoval(const FreshFolderRemoval&) = delete;
    FreshFolderRemoval& operator=(const FreshFolderRemoval&) = delete;

private:
    std::string _path;
};

int refuse(const std::string& reason)
{
    std::fprintf(stderr, "duskhollow-host: %s\n", reason.c_str());
    return 1;
}

void printLine(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// The network model hands every reply and archive to the game on the main thread, in order; the
// trace's request line is printed then, so it keeps its place among the scene lines and repeats
// from run to run. At a fixed step the model's link sets the frame each reply arrives at; in real
// time nothing is held back.
void modelTheNetwork(const host::HostOptions& options, host::HostRequestTrace& trace)
{
    engine::NetworkModel& model = engine::NetworkModel::shared();
    if (options.fixedStep) {
        model.enable(engine::NetworkModel::Link{options.latency, static_cast<double>(options.bandwidth)},
                     std::chrono::milliseconds(std::llround(options.lateLimit * 1000.0)));
    } else {
        model.enableInRealTime();
    }
    model.setObserver([&trace](const engine::NetworkModel::HandOver& request) {
        if (std::optional<std::string> line = trace.handOver(request)) {
            printLine(*line);
        }
    });
}

// The host plays the platform, and a platform answers the advertising-id request later through
// its JNI entry point; left unanswered, the title's start button would wait at its busy indicator
// for ever. Before each frame every request the last frame made is answered as a device without an
// advertising id (tracking limited) answers: an empty id, flag 0.
class AdvertisingIdAnswers {
public:
    void answerPending()
    {
        auto* platform = dynamic_cast<engine::JavaCallRecorder*>(&engine::JavaBridge::getInstance().platformSupport());
        if (platform == nullptr) {
            return;
        }
        const std::vector<engine::JavaCall>& calls = platform->calls();
        // A cleared record must not leave the count past its end.
        _seen = std::min(_seen, calls.size());
        std::size_t asked = 0;
        for (; _seen < calls.size(); ++_seen) {
            asked += calls[_seen].method == "fetchAdvertisingId";
        }
        for (; asked > 0; --asked) {
            Java_org_kw_support_PlatformSupport_onReceiveAdvertisingId(nullptr, nullptr, nullptr, 0);
        }
    }

private:
    std::size_t _seen = 0;
};

// The show steps: scene N through the scene manager, as the game changes scenes; a debug page through
// the debug scene, which only a build with the debug tools has.
bool showForScript(host::ScriptStep::Kind kind, int id, std::string& error)
{
    if (kind == host::ScriptStep::Kind::ShowScene) {
        if (SceneManager::sharedManager()->replace(static_cast<scene_def::SceneId>(id)) == nullptr) {
            error = "the scene manager makes no scene " + std::to_string(id);
            return false;
        }
        return true;
    }
#if DH_DEBUG_TOOLS
    if (Debug::Scene::changePageById(id) == nullptr) {
        error = "the debug scene does not start";
        return false;
    }
    return true;
#else
    (void)id;
    error = "the build has no debug scene";
    return false;
#endif
}

host::HostScriptHooks scriptHooks()
{
    host::HostScriptHooks hooks;
    hooks.sceneId = [] {
        KWScene* shown = shownScene(engine::Director::getInstance()->getRunningScene());
        return shown != nullptr ? static_cast<int>(shown->getSceneId()) : -1;
    };
    // Through the entry points the Java side calls, so the host meets the same guards (a second
    // pause does nothing, a URL in the background waits for the return).
    hooks.enterBackground = [] { Java_org_kw_engine_EngineRenderer_nativeOnPause(nullptr, nullptr); };
    hooks.enterForeground = [] { Java_org_kw_engine_EngineRenderer_nativeOnResume(nullptr, nullptr); };
    hooks.openUrl = [](const std::string& url) { deliverOpenedUrl(url); };
    hooks.print = printLine;
    hooks.show = showForScript;
    return hooks;
}

// A serve step's route as a fixture manifest's line, its file in the fixture set's folder: read
// when the script is read, so a missing or unreadable file or a bad path ends the run before it
// starts. Nothing, with the reason, when it does not read.
std::optional<server::FixtureSet> readServeLine(const std::string& line, const std::string& folder, std::string& error)
{
    constexpr std::string_view kName = "serve";
    std::optional<server::FixtureSet> set = server::FixtureSet::parse(line, std::string(kName), folder, error);
    if (!set) {
        // The reason names the one line read as "serve:1: "; the step's own line says it better.
        const std::string where = std::string(kName) + ":1: ";
        if (error.rfind(where, 0) == 0) {
            error.erase(0, where.size());
        }
    }
    return set;
}

// The routes of every serve step of the script, by the step's text; false, with "line N: reason",
// when one does not read.
bool readServeSteps(const std::vector<host::ScriptStep>& steps, const std::string& folder,
                    std::map<std::string, server::FixtureSet>& sets, std::string& error)
{
    for (const host::ScriptStep& step : steps) {
        if (step.kind != host::ScriptStep::Kind::Serve) {
            continue;
        }
        std::optional<server::FixtureSet> set = readServeLine(step.text, folder, error);
        if (!set) {
            error = "line " + std::to_string(step.line) + ": " + step.source + ": " + error;
            return false;
        }
        sets.emplace(step.text, std::move(*set));
    }
    return true;
}

// The embedded server's part of a script: the fields of the last request on a path whose reply
// the game has had (on the battle result's path its Base64 fields decoded, as the battle encoded
// them; other pages, such as the tutorial's, get plain values), and the routes of serve steps.
void addServerHooks(host::HostScriptHooks& hooks, server::LoopbackGameServer& server,
                    const host::HostRequestTrace& trace, std::map<std::string, server::FixtureSet> sets)
{
    hooks.lastRequestFields = [&trace](const std::string& path) -> std::optional<host::HostScriptHooks::Fields> {
        std::optional<std::string> body = trace.lastPosted(path);
        if (!body) {
            return std::nullopt;
        }
        std::vector<std::string> encoded;
        if (path == BattleStageData::kResultPath) {
            encoded.assign(Battle::System::kEncodedResultFields.begin(), Battle::System::kEncodedResultFields.end());
        }
        return host::decodePostedFields(server::LoopbackGameServer::parseFormFields(*body), encoded);
    };
    hooks.serve = [&server, sets = std::move(sets)](const std::string& line, std::string& error) {
        auto found = sets.find(line);
        if (found == sets.end()) {
            error = "the route was not read with the script";
            return false;
        }
        server.addFixtures(found->second);
        return true;
    };
}

} // namespace

int main(int argc, char** argv)
{
    std::string error;
    auto parsed = host::parseHostOptions(argc, argv, error);
    if (!parsed) {
        return refuse(error + " (duskhollow-host --help lists the options)");
    }
    const host::HostOptions& options = *parsed;
    if (options.help) {
        std::fputs(host::hostUsage(), stdout);
        std::fputs("\n", stdout);
        std::fputs(host::hostScriptUsage(), stdout);
        return 0;
    }
    std::optional<std::vector<host::ScriptStep>> steps;
    if (!options.scriptPath.empty()) {
        steps = host::readHostScript(options.scriptPath, error);
        if (!steps) {
            return refuse(error);
        }
    }

    // A script is a road from a fresh install: without a folder of its own it gets a new one,
    // removed when the run ends, so one run's saves never change the next.
    const bool freshFolder = steps && options.writablePath.empty();
    auto writable = freshFolder
                        ? host::makeFreshWritableFolder(error)
                        : host::prepareWritableFolder(
                              options.writablePath.empty() ? host::defaultWritablePath() : options.writablePath, error);
    if (!writable) {
        return refuse(error);
    }
    FreshFolderRemoval removal(freshFolder ? *writable : std::string());
    auto resources = host::findResourcesFolder(options.resourcesPath, programPath(argv[0]), error);
    if (!resources) {
        return refuse(error);
    }
    std::optional<std::string> fixtures;
    std::map<std::string, server::FixtureSet> servedRoutes;
    if (options.serverUrl.empty()) {
        fixtures = host::findFixturesManifest(programPath(argv[0]), error);
        if (!fixtures) {
            return refuse(error);
        }
        const std::string folder = std::filesystem::path(*fixtures).parent_path().string();
        if (steps && !readServeSteps(*steps, folder, servedRoutes, error)) {
            return refuse(options.scriptPath + ": " + error);
        }
    }
    // From here on a signal ends the loop rather than the process, so the clean-up below runs.
    host::HostStopSignal::install();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setWritablePath(*writable);
    // The app package's files: found from the first frame, after whatever the game downloads.
    files->setDefaultResourceRootPath(*resources);

    engine::HttpClient::initializeLibrary();
    std::unique_ptr<server::LoopbackGameServer> embeddedServer;
    std::string serverUrl = options.serverUrl;
    if (serverUrl.empty()) {
        embeddedServer = std::make_unique<server::LoopbackGameServer>();
        if (!embeddedServer->isRunning()) {
            return refuse("the embedded game server did not start");
        }
        if (!embeddedServer->loadFixtures(*fixtures, error)) {
            return refuse(error);
        }
        // The resource download of a fresh install: the sample pack's server half as data
        // version 1.0.0.
        std::optional<std::string> pack = host::findServerPackFolder(programPath(argv[0]), error);
        if (!pack || !embeddedServer->serveResourcePack(*pack, kServerPackVersion, error)) {
            return refuse(error);
        }
        serverUrl = embeddedServer->url();
        engine::HttpClient::getInstance()->setCaBundlePath(embeddedServer->caBundlePath());
        engine::HttpClient::getInstance()->setGameServerHost(embeddedServer->host());
    }
    // The request layer joins API paths straight onto the root, so it always ends in "/".
    if (serverUrl.back() != '/') {
        serverUrl += '/';
    }
    ServerSettings::setGameServerUrl(serverUrl);
    host::HostRequestTrace requestTrace(serverUrl, [](const std::string& path) {
        // Read on the main thread, where the stored ids are: a path segment that is the user id or
        // the device id is never printed.
        return KWHttpConnection::maskIdentifiers(path);
    });
    modelTheNetwork(options, requestTrace);
    std::unique_ptr<host::HostScriptPlayer> player;
    if (steps) {
        host::HostScriptHooks hooks = scriptHooks();
        if (embeddedServer) {
            addServerHooks(hooks, *embeddedServer, requestTrace, std::move(servedRoutes));
        }
        player = std::make_unique<host::HostScriptPlayer>(std::move(*steps), std::move(hooks));
    }
    std::printf("duskhollow-host: writable %s, resources %s, game server %s%s\n", files->getWritablePath().c_str(),
                files->getDefaultResourceRootPath().c_str(), serverUrl.c_str(), embeddedServer ? " (embedded)" : "");
    std::fflush(stdout);

    // At a fixed step every clock the game reads moves with the frames, from a start that is the
    // same in every run, so a screen that ends itself after two seconds ends at the same frame.
    engine::FrameClock frameClock;
    if (options.fixedStep) {
        frameClock.start(static_cast<double>(options.startTime));
    }

    host::HostPlayerTrace::install();
    engine::Director* director = engine::Director::getInstance();
    // The platform's start: the application object exists before the engine runs, then the
    // engine reports that launching has finished, which opens the first scene.
    auto delegate = std::make_unique<AppDelegate>();
    delegate->applicationDidFinishLaunching();

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto last = start;
    double frameTime = 0.0;
    double nextTrace = 1.0;
    double nextDump = options.dumpEvery > 0.0 ? 0.0 : -1.0;
    long long frames = 0;
    const KWScene* lastShown = nullptr;
    std::string endedBy = "the game ended";
    AdvertisingIdAnswers advertisingIdAnswers;
    host::HostDownloadProgress downloadProgress;
    std::string networkFailure;
    while (!director->hasEnded() && !host::HostStopSignal::requested()) {
        if (options.frames >= 0 && frames >= options.frames) {
            endedBy = "--frames";
            break;
        }
        if (options.seconds >= 0 && frameTime >= options.seconds) {
            endedBy = "--seconds";
            break;
        }
        if (player) {
            player->update(frameTime);
            if (player->isDone()) {
                break;
            }
        }
        advertisingIdAnswers.answerPending();
        double dt = kFixedStep;
        if (options.fixedStep) {
            frameClock.advance(kFixedStep);
        } else {
            auto due = last + std::chrono::duration<double>(director->getAnimationInterval());
            std::this_thread::sleep_until(due);
            auto now = Clock::now();
            dt = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        std::string late;
        if (!engine::NetworkModel::shared().handOverDue(late)) {
            networkFailure = "the reply to " + late + " did not come within " +
                             std::to_string(std::lround(options.lateLimit)) + " s of wall time";
            break;
        }
        director->mainLoop(static_cast<float>(dt));
        ++frames;
        // Counted, not summed, at a fixed step, so the trace lands on whole seconds.
        frameTime = options.fixedStep ? static_cast<double>(frames) * kFixedStep : frameTime + dt;
        // Each scene the game enters, once, as soon as it is on screen (a transition's incoming
        // scene counts from the transition's start).
        KWScene* shown = shownScene(director->getRunningScene());
        if (shown != nullptr && shown != lastShown) {
            std::printf("scene %d %s at t=%.3fs\n", static_cast<int>(shown->getSceneId()),
                        shown->getDumpClassName().c_str(), frameTime);
            std::fflush(stdout);
            lastShown = shown;
        }
        const std::pair<int, int> archives = downloadProgressOf(shown);
        if (std::optional<std::string> line = downloadProgress.update(archives.first, archives.second)) {
            printLine(*line);
        }
        constexpr double kSlack = 1e-9;
        if (frameTime + kSlack >= nextTrace) {
            std::printf("t=%.2fs frames=%lld scene=%s\n", frameTime, frames,
                        sceneName(director->getRunningScene()).c_str());
            std::fflush(stdout);
            nextTrace += 1.0;
        }
        if (nextDump >= 0 && frameTime + kSlack >= nextDump) {
            std::printf("%s", engine::dumpTree(director->getRunningScene()).c_str());
            nextDump += options.dumpEvery;
        }
    }

    const int signal = host::HostStopSignal::number();
    if (!networkFailure.empty()) {
        endedBy = networkFailure;
    }
    if (player && !player->isDone()) {
        player->runEnded(signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : endedBy);
    }
    if (player && !player->hasFailed()) {
        printLine("script passed: " + std::to_string(player->stepsDone()) + " steps");
    }

    delegate.reset();
    engine::HttpClient::getInstance()->shutdown();
    engine::NetworkModel::shared().disable();
    // A save queued for the writer thread would die with the process otherwise.
    SaveDataManager::drainWriters();
    engine::UserDefault::getInstance()->flush();
    engine::SecureStore::getInstance()->flush();
    // Stopped before the summary; its authority's temporary folder goes as the program ends.
    embeddedServer.reset();
    auto wall = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("duskhollow-host: %lld frames, %.2f s of frame time in %.2f s%s%s\n", frames, frameTime, wall,
                signal != 0 ? ", stopped by " : "",
                signal == SIGINT    ? "SIGINT"
                : signal == SIGTERM ? "SIGTERM"
                                    : "");
    std::fflush(stdout);
    if (signal != 0) {
        return 128 + signal;
    }
    if (player && player->hasFailed()) {
        std::fprintf(stderr, "duskhollow-host: %s: %s\n", options.scriptPath.c_str(), player->failure().c_str());
        return kScriptFailed;
    }
    if (!networkFailure.empty()) {
        std::fprintf(stderr, "duskhollow-host: %s\n", networkFailure.c_str());
        return kScriptFailed;
    }
    return 0;
}
