#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>
#include <string>

namespace engine {

// The simple audio engine: one music stream and many sound effects with ids, played through an
// exchangeable back end (a NullAudioBackend unless another is installed). It checks what callers
// pass before the back end sees it: an empty path or a number that is not finite is refused with one
// log line (playEffect then returns 0, which is never an effect's id); volumes and gains are clamped
// to [0, 1], pans to [-1, 1]; a pitch must be above 0. Main thread only.
class SimpleAudioEngine {
public:
    static SimpleAudioEngine& getInstance();

    SimpleAudioEngine(const SimpleAudioEngine&) = delete;
    SimpleAudioEngine& operator=(const SimpleAudioEngine&) = delete;

    // Replaces the back end (tests install a fresh recording one). A null back end is refused.
    bool setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *_backend; }

    void preloadBackgroundMusic(const std::string& path);
    void playBackgroundMusic(const std::string& path, bool loop = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    void stopBackgroundMusic(bool releaseData = false);
    bool isBackgroundMusicPlaying() const;
    float getBackgroundMusicVolume() const;
    void setBackgroundMusicVolume(float volume);

    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);
    // Returns the effect's id (never 0), or 0 when it was refused or could not start.
    unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopEffect(unsigned id);
    void stopAllEffects();
    float getEffectsVolume() const;
    void setEffectsVolume(float volume);

    void suspend();
    void resume();
    bool isOtherAudioPlaying() const;

private:
    SimpleAudioEngine();

    std::unique_ptr<AudioBackend> _backend;
};

} // namespace engine
