/*
 * Checks sound requests and forwards them to the current back end, which holds the playback state.
 * Empty paths, non-finite numbers and pitches not above zero are logged and dropped, while finite
 * volumes, gains and pans are clamped into range. This keeps the promises AudioBackend makes to
 * its implementers. The constructor installs a NullAudioBackend and setBackend refuses null, so
 * the other methods use _backend without testing it.
 */
#include "engine/audio/SimpleAudioEngine.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr const char* kTag = "SimpleAudioEngine";

bool checkPath(const std::string& path, const char* operation)
{
    if (path.empty()) {
        Log::writef(LogLevel::Warning, kTag, "%s: empty path refused", operation);
        return false;
    }
    return true;
}

// Has to run before std::clamp: NaN compares false with both bounds, so clamp would return it
// unchanged. Infinity is refused too, not turned into the nearest bound.
bool checkFinite(float value, const char* operation)
{
    if (!std::isfinite(value)) {
        Log::writef(LogLevel::Warning, kTag, "%s: value that is not a finite number refused", operation);
        return false;
    }
    return true;
}

} // namespace

SimpleAudioEngine::SimpleAudioEngine() : _backend(std::make_unique<NullAudioBackend>())
{
}

SimpleAudioEngine& SimpleAudioEngine::getInstance()
{
    // Built on the first call; C++ makes that initialisation thread-safe, but the methods
    // themselves take no lock.
    static SimpleAudioEngine instance;
    return instance;
}

bool SimpleAudioEngine::setBackend(std::unique_ptr<AudioBackend> backend)
{
    if (!backend) {
        Log::error(kTag, "setBackend: null back end refused, the current one stays");
        return false;
    }
    // Destroys the previous back end. Its volumes, music and effects are not carried over, so
    // effect ids obtained from it should not be used afterwards.
    _backend = std::move(backend);
    return true;
}

void SimpleAudioEngine::preloadBackgroundMusic(const std::string& path)
{
    if (!checkPath(path, "preloadBackgroundMusic")) {
        return;
    }
    _backend->preloadBackgroundMusic(path);
}

void SimpleAudioEngine::playBackgroundMusic(const std::string& path, bool loop)
{
    if (!checkPath(path, "playBackgroundMusic")) {
        return;
    }
    _backend->playBackgroundMusic(path, loop);
}

void SimpleAudioEngine::pauseBackgroundMusic()
{
    _backend->pauseBackgroundMusic();
}

void SimpleAudioEngine::resumeBackgroundMusic()
{
    _backend->resumeBackgroundMusic();
}

void SimpleAudioEngine::rewindBackgroundMusic()
{
    _backend->rewindBackgroundMusic();
}

void SimpleAudioEngine::stopBackgroundMusic(bool releaseData)
{
    _backend->stopBackgroundMusic(releaseData);
}

bool SimpleAudioEngine::isBackgroundMusicPlaying() const
{
    return _backend->isBackgroundMusicPlaying();
}

float SimpleAudioEngine::getBackgroundMusicVolume() const
{
    return _backend->getBackgroundMusicVolume();
}

void SimpleAudioEngine::setBackgroundMusicVolume(float volume)
{
    if (!checkFinite(volume, "setBackgroundMusicVolume")) {
        return;
    }
    // For example, 1.7 is passed on as 1 and -0.2 as 0.
    _backend->setBackgroundMusicVolume(std::clamp(volume, 0.0f, 1.0f));
}

void SimpleAudioEngine::preloadEffect(const std::string& path)
{
    if (!checkPath(path, "preloadEffect")) {
        return;
    }
    _backend->preloadEffect(path);
}

void SimpleAudioEngine::unloadEffect(const std::string& path)
{
    if (!checkPath(path, "unloadEffect")) {
        return;
    }
    _backend->unloadEffect(path);
}

unsigned SimpleAudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain)
{
    if (!checkPath(path, "playEffect")) {
        return 0;
    }
    // Comes before the pitch test because NaN <= 0 is false and would slip through it. Returning 0
    // matches the back end's own value for an effect that did not start.
    if (!checkFinite(pitch, "playEffect") || !checkFinite(pan, "playEffect") || !checkFinite(gain, "playEffect")) {
        return 0;
    }
    if (pitch <= 0.0f) {
        Log::writef(LogLevel::Warning, kTag, "playEffect: pitch %g refused, it must be above 0", pitch);
        return 0;
    }
    // Pitch has no upper bound here; a pan of -3 becomes -1 and a gain of 2 becomes 1.
    return _backend->playEffect(path, loop, pitch, std::clamp(pan, -1.0f, 1.0f), std::clamp(gain, 0.0f, 1.0f));
}

void SimpleAudioEngine::pauseEffect(unsigned id)
{
    _backend->pauseEffect(id);
}

void SimpleAudioEngine::resumeEffect(unsigned id)
{
    _backend->resumeEffect(id);
}

// Ids go through unchecked, including the 0 of a refused playEffect, so the back end must cope
// with unknown ones.
void SimpleAudioEngine::stopEffect(unsigned id)
{
    _backend->stopEffect(id);
}

void SimpleAudioEngine::stopAllEffects()
{
    _backend->stopAllEffects();
}

float SimpleAudioEngine::getEffectsVolume() const
{
    return _backend->getEffectsVolume();
}

void SimpleAudioEngine::setEffectsVolume(float volume)
{
    if (!checkFinite(volume, "setEffectsVolume")) {
        return;
    }
    _backend->setEffectsVolume(std::clamp(volume, 0.0f, 1.0f));
}

void SimpleAudioEngine::suspend()
{
    _backend->suspend();
}

void SimpleAudioEngine::resume()
{
    _backend->resume();
}

bool SimpleAudioEngine::isOtherAudioPlaying() const
{
    return _backend->isOtherAudioPlaying();
}

} // namespace engine
