#pragma once

#include <string>

namespace engine {

// What the simple audio engine needs from a platform's sound output: one music stream and any number
// of sound effects, each effect known by the id its play call returned. The engine has checked the
// arguments before they arrive here (paths are never empty, volumes and gains lie in [0, 1], pans in
// [-1, 1], pitches are positive).
class AudioBackend {
public:
    virtual ~AudioBackend();

    virtual void preloadBackgroundMusic(const std::string& path) = 0;
    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual void rewindBackgroundMusic() = 0;
    virtual void stopBackgroundMusic(bool releaseData) = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    virtual float getBackgroundMusicVolume() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;

    virtual void preloadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    // Returns the new effect's id, or 0 when it could not be started.
    virtual unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual float getEffectsVolume() const = 0;
    virtual void setEffectsVolume(float volume) = 0;

    // The app goes to the background and comes back: nothing is heard in between, and what was
    // playing goes on afterwards.
    virtual void suspend() = 0;
    virtual void resume() = 0;

    // Whether another app's audio is playing, so the game can give way to it.
    virtual bool isOtherAudioPlaying() const = 0;
};

} // namespace engine
