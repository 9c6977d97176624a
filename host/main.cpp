// The Linux host: sets the platform up from the command line, starts the game through its
// application delegate and runs the engine's frame loop, in real time at the animation interval
// or, with --fixed-step, at 1/60 s frames back to back. It prints each scene the game enters.
#include "HostOptions.h"

#include "AppDelegate.h"
#include "Connection/ServerSettings.h"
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
#include <cstdio>
#include <filesystem>
#include <memory>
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

bool prepareWritablePath(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        std::fprintf(stderr, "duskhollow-host: cannot create %s: %s\n", path.c_str(), error.message().c_str());
        return false;
    }
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, error);
    engine::FileUtils::getInstance()->setWritablePath(path);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    std::string error;
    auto parsed = host::parseHostOptions(argc, argv, error);
    if (!parsed) {
        std::fprintf(stderr, "duskhollow-host: %s\n%s", error.c_str(), host::hostUsage());
        return 2;
    }
    const host::HostOptions& options = *parsed;
    if (options.help) {
        std::fputs(host::hostUsage(), stdout);
        return 0;
    }

    std::string writable = options.writablePath.empty()
                               ? (std::filesystem::temp_directory_path() / "duskhollow-host").string()
                               : options.writablePath;
    if (!prepareWritablePath(writable)) {
        return 1;
    }

    engine::HttpClient::initializeLibrary();
    std::unique_ptr<testsupport::LoopbackGameServer> embeddedServer;
    std::string serverUrl = options.serverUrl;
    if (serverUrl.empty()) {
        embeddedServer = std::make_unique<testsupport::LoopbackGameServer>();
        if (!embeddedServer->isRunning()) {
            std::fprintf(stderr, "duskhollow-host: the embedded game server did not start\n");
            return 1;
        }
        serverUrl = embeddedServer->url();
        engine::HttpClient::getInstance()->setCaBundlePath(embeddedServer->caBundlePath());
        engine::HttpClient::getInstance()->setGameServerHost(embeddedServer->host());
    }
    ServerSettings::setGameServerUrl(serverUrl);
    std::printf("duskhollow-host: writable %s, game server %s%s\n",
                engine::FileUtils::getInstance()->getWritablePath().c_str(), serverUrl.c_str(),
                embeddedServer ? " (embedded)" : "");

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
    double nextDump = options.dumpEvery > 0 ? 0.0 : -1.0;
    long long frames = 0;
    const KWScene* lastShown = nullptr;
    while (!director->hasEnded()) {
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
    engine::UserDefault::getInstance()->flush();
    engine::SecureStore::getInstance()->flush();
    auto wall = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("duskhollow-host: %lld frames, %.2f s of frame time in %.2f s\n", frames, frameTime, wall);
    return 0;
}
