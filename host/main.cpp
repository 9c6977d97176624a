// The Linux host: sets the platform up from the command line, starts the game through its
// application delegate and runs the engine's frame loop, in real time at the animation interval
// or, with --fixed-step, at 1/60 s frames back to back. It prints each scene the game enters.
// A bound, the game's end, SIGINT or SIGTERM ends the loop; the clean-up after it always runs.
#include "HostFolders.h"
#include "HostOptions.h"
#include "HostStopSignal.h"

#include "AppDelegate.h"
#include "Connection/ServerSettings.h"
#include "Core/Save/SaveDataManager.h"
#include "Core/Scene/KWScene.h"

#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/SecureStore.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/TreeDump.h"
#include "support/LoopbackGameServer.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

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

// Where the program file is, to find the resources beside its build folder.
std::string programPath(const char* argv0)
{
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(argv0 ? argv0 : "") : self.string();
}

int refuse(const std::string& reason)
{
    std::fprintf(stderr, "duskhollow-host: %s\n", reason.c_str());
    return 1;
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
        return 0;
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
    // From here on a signal ends the loop rather than the process, so the clean-up below runs.
    host::HostStopSignal::install();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setWritablePath(*writable);
    // The app package's files: found from the first frame, after whatever the game downloads.
    files->setDefaultResourceRootPath(*resources);

    engine::HttpClient::initializeLibrary();
    std::unique_ptr<testsupport::LoopbackGameServer> embeddedServer;
    std::string serverUrl = options.serverUrl;
    if (serverUrl.empty()) {
        embeddedServer = std::make_unique<testsupport::LoopbackGameServer>();
        if (!embeddedServer->isRunning()) {
            return refuse("the embedded game server did not start");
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
    std::printf("duskhollow-host: writable %s, resources %s, game server %s%s\n", files->getWritablePath().c_str(),
                files->getDefaultResourceRootPath().c_str(), serverUrl.c_str(), embeddedServer ? " (embedded)" : "");
    std::fflush(stdout);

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
    while (!director->hasEnded() && !host::HostStopSignal::requested()) {
        if (options.frames >= 0 && frames >= options.frames) {
            break;
        }
        if (options.seconds >= 0 && frameTime >= options.seconds) {
            break;
        }
        double dt = kFixedStep;
        if (!options.fixedStep) {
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

    delegate.reset();
    engine::HttpClient::getInstance()->shutdown();
    // A save queued for the writer thread would die with the process otherwise.
    SaveDataManager::drainWriters();
    engine::UserDefault::getInstance()->flush();
    engine::SecureStore::getInstance()->flush();
    // Stopped before the summary; its authority's temporary folder goes as the program ends.
    embeddedServer.reset();
    auto wall = std::chrono::duration<double>(Clock::now() - start).count();
    const int signal = host::HostStopSignal::number();
    std::printf("duskhollow-host: %lld frames, %.2f s of frame time in %.2f s%s%s\n", frames, frameTime, wall,
                signal != 0 ? ", stopped by " : "",
                signal == SIGINT    ? "SIGINT"
                : signal == SIGTERM ? "SIGTERM"
                                    : "");
    return signal != 0 ? 128 + signal : 0;
}
