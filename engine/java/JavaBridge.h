#pragma once

#include "engine/java/FrameActivityJava.h"
#include "engine/java/GameActivityJava.h"
#include "engine/java/PlatformSupportJava.h"
#include "engine/java/TwitterSupportJava.h"

#include <memory>

namespace engine {

// Holds the current implementation of each Java class the game's C++ calls; all four start as the
// headless ones. A test installs fresh ones (keeping a pointer to read what was called) or calls
// resetToHeadless(). Main thread only.
class JavaBridge {
public:
    static JavaBridge& getInstance();

    JavaBridge(const JavaBridge&) = delete;
    JavaBridge& operator=(const JavaBridge&) = delete;

    PlatformSupportJava& platformSupport() { return *_platformSupport; }
    GameActivityJava& gameActivity() { return *_gameActivity; }
    FrameActivityJava& frameActivity() { return *_frameActivity; }
    TwitterSupportJava& twitterSupport() { return *_twitterSupport; }

    // Each refuses a null implementation (false, one log line) and keeps the current one.
    bool setPlatformSupport(std::unique_ptr<PlatformSupportJava> implementation);
    bool setGameActivity(std::unique_ptr<GameActivityJava> implementation);
    bool setFrameActivity(std::unique_ptr<FrameActivityJava> implementation);
    bool setTwitterSupport(std::unique_ptr<TwitterSupportJava> implementation);

    // Fresh headless implementations of all four: no calls recorded, nothing missing, default settings.
    void resetToHeadless();

private:
    JavaBridge();

    std::unique_ptr<PlatformSupportJava> _platformSupport;
    std::unique_ptr<GameActivityJava> _gameActivity;
    std::unique_ptr<FrameActivityJava> _frameActivity;
    std::unique_ptr<TwitterSupportJava> _twitterSupport;
};

} // namespace engine
