#pragma once

#include "Core/Audio/IAudioEngineWrapper.h"

// The back end in use: every call goes to the engine's simple audio engine of the same name.
class SimpleAudioEngineWrapper : public IAudioEngineWrapper {
public:
    // Nothing to prepare: the engine's audio is ready from the start.
    void initialize() override;
    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void rewindBackgroundMusic() override;
    void stopBackgroundMusic(bool releaseData) override;
    bool isBackgroundMusicPlaying() override;
    float getBackgroundMusicVolume() override;
    void setBackgroundMusicVolume(float volume) override;
    void preloadEffect(const std::string& path) override;
    unsigned int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void pauseEffect(unsigned int soundId) override;
    void stopEffect(unsigned int soundId) override;
    void stopAllEffects() override;
    float getEffectsVolume() override;
    void setEffectsVolume(float volume) override;
};
