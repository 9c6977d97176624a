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
#include "Download/Download.h"
#include "Resource/Update/DownloadTask.h"
#include "Resource/Update/UpdateLayer.h"
#include "Resource/Update/UpdateList.h"

#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/java/JavaBridge.h"
#include "engine/java/JavaCallRecorder.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/SecureStore.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/TreeDump.h"
#include "jni/ApplicationLifecycle.h"
#include "server/FixtureSet.h"
#include "server/LoopbackGameServer.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <filesystem>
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

// How long a fixed-step frame leaves the download workers while archives are due.
constexpr std::chrono::milliseconds kDownloadFramePause{5};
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

// The embedded server's answers, printed on the main thread between frames so they keep their
// place among the scene lines. Method, path, status and the names of the posted form fields, so a
// run shows what reached the server (the battle result, say); never a value or the query: they
// hold the login blob.
void printRequests(server::LoopbackGameServer& server)
{
    server.setRequestObserver([](const server::LoopbackGameServer::Request& request, int status) {
        std::string names;
        for (const auto& field : request.fields) {
            names += (names.empty() ? " fields " : ",") + field.first;
        }
        // The line is made on the main thread, where the stored ids are read: a path segment that
        // is the user id or the device id is never printed.
        engine::MainThread::post([method = request.method, path = request.path, status, names] {
            printLine("request " + method + " " + KWHttpConnection::maskIdentifiers(path) + " " +
                      (status > 0 ? std::to_string(status) : std::string("closed unanswered")) + names);
        });
    });
}

// At a fixed step the network takes no frame time: the next frame waits for the requests in
// flight (each bounded by the client's time-outs), so a run repeats whatever the machine's speed.
void awaitRequests()
{
    engine::HttpClient* client = engine::HttpClient::getInstance();
    while (client->busyCount() > 0 && !host::HostStopSignal::requested()) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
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
    return hooks;
}

// The embedded server's part of a script: the fields of the last request on a path (on the battle
// result's path its Base64 fields decoded, as the battle encoded them; other pages, such as the
// tutorial's, get plain values), and routes served from a manifest's line with its files in the
// fixture set's folder.
void addServerHooks(host::HostScriptHooks& hooks, server::LoopbackGameServer& server, const std::string& manifest)
{
    hooks.lastRequestFields = [&server](const std::string& path) -> std::optional<host::HostScriptHooks::Fields> {
        std::optional<server::LoopbackGameServer::Request> last = server.lastRequest(path);
        if (!last) {
            return std::nullopt;
        }
        std::vector<std::string> encoded;
        if (path == BattleStageData::kResultPath) {
            encoded.assign(Battle::System::kEncodedResultFields.begin(), Battle::System::kEncodedResultFields.end());
        }
        return host::decodePostedFields(last->fields, encoded);
    };
    const std::string folder = std::filesystem::path(manifest).parent_path().string();
    hooks.serve = [&server, folder](const std::string& line, std::string& error) {
        constexpr std::string_view kName = "serve";
        std::optional<server::FixtureSet> set = server::FixtureSet::parse(line, std::string(kName), folder, error);
        if (!set) {
            // The reason names the one line read as "serve:1: "; the step's own line says it better.
            const std::string where = std::string(kName) + ":1: ";
            if (error.rfind(where, 0) == 0) {
                error.erase(0, where.size());
            }
            return false;
        }
        server.addFixtures(*set);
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

    auto writable = host::prepareWritableFolder(
        options.writablePath.empty() ? host::defaultWritablePath() : options.writablePath, error);
    if (!writable) {
        return refuse(error);
    }
    auto resources = host::findResourcesFolder(options.resourcesPath, programPath(argv[0]), error);
    if (!resources) {
        return refuse(error);
    }
    std::optional<std::string> fixtures;
    if (options.serverUrl.empty()) {
        fixtures = host::findFixturesManifest(programPath(argv[0]), error);
        if (!fixtures) {
            return refuse(error);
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
        printRequests(*embeddedServer);
        serverUrl = embeddedServer->url();
        engine::HttpClient::getInstance()->setCaBundlePath(embeddedServer->caBundlePath());
        engine::HttpClient::getInstance()->setGameServerHost(embeddedServer->host());
    }
    // The request layer joins API paths straight onto the root, so it always ends in "/".
    if (serverUrl.back() != '/') {
        serverUrl += '/';
    }
    ServerSettings::setGameServerUrl(serverUrl);
    std::unique_ptr<host::HostScriptPlayer> player;
    if (steps) {
        host::HostScriptHooks hooks = scriptHooks();
        if (embeddedServer) {
            addServerHooks(hooks, *embeddedServer, *fixtures);
        }
        player = std::make_unique<host::HostScriptPlayer>(std::move(*steps), std::move(hooks));
    }
    std::printf("duskhollow-host: writable %s, resources %s, game server %s%s\n", files->getWritablePath().c_str(),
                files->getDefaultResourceRootPath().c_str(), serverUrl.c_str(), embeddedServer ? " (embedded)" : "");
    std::fflush(stdout);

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
    std::pair<int, int> archives{0, 0};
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
            awaitRequests();
            // The archive transfers and their unpacking run on the downloader's own workers, which
            // the HTTP client does not count: a frame gives them a moment, so a download does not
            // run out of frame time at full speed before they are done.
            if (archives.second > 0 && archives.first < archives.second) {
                std::this_thread::sleep_for(kDownloadFramePause);
            }
        } else {
            auto due = last + std::chrono::duration<double>(director->getAnimationInterval());
            std::this_thread::sleep_until(due);
            auto now = Clock::now();
            dt = std::chrono::duration<double>(now - last).count();
            last = now;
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
        archives = downloadProgressOf(shown);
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
    if (player && !player->isDone()) {
        player->runEnded(signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : endedBy);
    }
    if (player && !player->hasFailed()) {
        printLine("script passed: " + std::to_string(player->stepsDone()) + " steps");
    }

    delegate.reset();
    engine::HttpClient::getInstance()->shutdown();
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
    return 0;
}
