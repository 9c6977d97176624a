/*
 * Owns the one active implementation of each Java-side interface and lets it be swapped at run
 * time. The constructor fills all the slots and the setters refuse null, so the accessors can
 * dereference a slot without checking it. Swapping destroys the previous object, so a reference
 * obtained from an accessor must not be kept across a setter or a reset.
 */
#include "engine/java/JavaBridge.h"

#include "engine/java/HeadlessFrameActivityJava.h"
#include "engine/java/HeadlessGameActivityJava.h"
#include "engine/java/HeadlessPlatformSupportJava.h"
#include "engine/java/HeadlessTwitterSupportJava.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Shared by the four setters; what is the setter's name, used only in the log line.
template <typename T> bool replace(std::unique_ptr<T>& slot, std::unique_ptr<T> implementation, const char* what)
{
    if (!implementation) {
        Log::writef(LogLevel::Error, "JavaBridge", "%s: null implementation refused, the current one stays", what);
        return false;
    }
    // The move assignment deletes the old implementation, so a test holding a pointer to it must
    // read its calls beforehand.
    slot = std::move(implementation);
    return true;
}

} // namespace

JavaBridge::JavaBridge()
{
    resetToHeadless();
}

JavaBridge& JavaBridge::getInstance()
{
    // Built on the first call, so the headless objects do not exist until something asks for the
    // bridge.
    static JavaBridge instance;
    return instance;
}

bool JavaBridge::setPlatformSupport(std::unique_ptr<PlatformSupportJava> implementation)
{
    return replace(_platformSupport, std::move(implementation), "setPlatformSupport");
}

bool JavaBridge::setGameActivity(std::unique_ptr<GameActivityJava> implementation)
{
    return replace(_gameActivity, std::move(implementation), "setGameActivity");
}

bool JavaBridge::setFrameActivity(std::unique_ptr<FrameActivityJava> implementation)
{
    return replace(_frameActivity, std::move(implementation), "setFrameActivity");
}

bool JavaBridge::setTwitterSupport(std::unique_ptr<TwitterSupportJava> implementation)
{
    return replace(_twitterSupport, std::move(implementation), "setTwitterSupport");
}

void JavaBridge::resetToHeadless()
{
    // Installed implementations are destroyed here along with their recorded calls and settings.
    _platformSupport = std::make_unique<HeadlessPlatformSupportJava>();
    _gameActivity = std::make_unique<HeadlessGameActivityJava>();
    _frameActivity = std::make_unique<HeadlessFrameActivityJava>();
    _twitterSupport = std::make_unique<HeadlessTwitterSupportJava>();
}

} // namespace engine
