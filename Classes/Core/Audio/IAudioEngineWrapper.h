#pragma once

#include <string>

// The sound output the audio engine plays through: one music stream and many effects known by the
// ids their play calls return. Exchangeable, so the game's audio front end does not depend on one
// engine back end.
class IAudioEngineWrapper {
public:
    virtual ~IAudioEngineWrapper();

    virtual void initialize() = 0;
    virtual void preloadBackgroundMusic(const std::string& path) = 0;
    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual void rewindBackgroundMusic() = 0;
    virtual void stopBackgroundMusic(bool releaseData) = 0;
    virtual bool isBackgroundMusicPlaying() = 0;
    virtual float getBackgroundMusicVolume() = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    // The effect's id; 0 when it did not start.
    virtual unsigned int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) = 0;
    virtual void pauseEffect(unsigned int soundId) = 0;
    virtual void stopEffect(unsigned int soundId) = 0;
    virtual void stopAllEffects() = 0;
    virtual float getEffectsVolume() = 0;
    virtual void setEffectsVolume(float volume) = 0;
};
