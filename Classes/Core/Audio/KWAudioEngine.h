#pragma once

#include "Core/Audio/IAudioEngineWrapper.h"

#include <memory>
#include <string>

// The single front end through which every screen plays sound effects and background music. It
// remembers which music file plays, so asking for the same music again does not restart it; keeps
// the music to play at the next change (the pending path); and keeps the volumes to restore when
// the app returns from the background. Playing goes through an exchangeable back end. Main thread
// only; the shared instance lives for the whole run.
class KWAudioEngine {
public:
    // Made on first use over the simple audio engine.
    static KWAudioEngine* sharedInstance();
    // Replaces the shared instance by a fresh one (empty paths, not playing, saved volumes 1.0), so
    // each test starts from the first-run state.
    static void resetForTests();

    KWAudioEngine(const KWAudioEngine&) = delete;
    KWAudioEngine& operator=(const KWAudioEngine&) = delete;

    void preloadEffect(const std::string& path);
    // Each returns the back end's sound id (0 when the effect did not start); pitch 1, pan 0 and
    // gain 1 unless given.
    unsigned int playEffect(const std::string& path);
    unsigned int playEffect(const std::string& path, bool loop);
    unsigned int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain);
    // Stops all effects.
    void stopEffect();
    void stopEffectWithSoundId(unsigned int soundId);
    // Stops the effect at once: effects are short, so no fade is made.
    void stopEffectWithSoundIdWithFadeout(unsigned int soundId);

    void setBgmChangeFilePath(const std::string& path);
    // The pending path becomes "sounds/<name>.mp3".
    void setBgmChangeNo(const std::string& name);
    const std::string& getBgmChangeFilePath() const { return _pendingBgmPath; }
    const std::string& getBgmFilePath() const { return _bgmPath; }
    // Starts the pending music, looping, unless it is empty or is the music already playing. The
    // flag is kept for its callers: music always loops.
    void playSetBgm(bool loop);
    void playSetBgm();
    // Starts the current music again from the beginning, whatever plays.
    void restartSetBgm();
    // Stops the music without releasing it; the music path stays.
    void stopBgm();
    // Whether music was started and not stopped since; the battle settings follow it.
    bool isBgmPlaying() const { return _playing; }

    // With save, the volume is also the one restored by resume().
    void setBgmVolume(float volume, bool save);
    void setEffectVolume(float volume, bool save);
    float getBgmVolume();
    float getEffectVolume();

    // The app goes to the background: music paused, effects stopped, both volumes 0.
    void suspend();
    // The app returns: the music resumes at the saved volumes.
    void resume();

    // Start-up and foreground hooks; this platform needs nothing done in them.
    void initializeSound();
    void setVolumeByOtherAudioPlaying();

private:
    explicit KWAudioEngine(std::unique_ptr<IAudioEngineWrapper> backend);
    void startBgm();

    std::unique_ptr<IAudioEngineWrapper> _backend;
    std::string _bgmPath;
    std::string _pendingBgmPath;
    bool _playing = false;
    float _savedBgmVolume = 1.0f;
    float _savedEffectVolume = 1.0f;
};
