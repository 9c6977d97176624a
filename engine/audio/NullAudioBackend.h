#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioCall.h"

#include <cstddef>
#include <deque>
#include <map>
#include <set>
#include <string>

namespace engine {

// The headless back end: it plays nothing, records every request it is given (queries are not
// recorded) and keeps the state a real player would, so "is playing" answers consistently.
//
// Sounds have no length here. A started sound counts as playing until it is paused, stopped or
// suspended; a test that needs a sound to reach its end calls finishMusic() or finishEffect(id),
// after which a non-looping sound is over and a looping one goes on. Effects get ids 1, 2, 3, ... and
// a stopped or finished effect is forgotten. So that a long headless run does not grow without end,
// at most kMaxLiveEffects effects are kept (starting one more ends the oldest) and the recording
// keeps the last kMaxRecordedCalls requests.
class NullAudioBackend : public AudioBackend {
public:
    enum class State { Stopped, Playing, Paused };

    static constexpr std::size_t kMaxLiveEffects = 256;
    static constexpr std::size_t kMaxRecordedCalls = 10000;

    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void rewindBackgroundMusic() override;
    void stopBackgroundMusic(bool releaseData) override;
    bool isBackgroundMusicPlaying() const override;
    float getBackgroundMusicVolume() const override { return _musicVolume; }
    void setBackgroundMusicVolume(float volume) override;

    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    float getEffectsVolume() const override { return _effectsVolume; }
    void setEffectsVolume(float volume) override;

    void suspend() override;
    void resume() override;
    bool isOtherAudioPlaying() const override { return _otherAudioPlaying; }

    // Settings and test hooks.
    void setOtherAudioPlaying(bool playing) { _otherAudioPlaying = playing; }
    void finishMusic();
    void finishEffect(unsigned id);

    // What a test can inspect.
    const std::deque<AudioCall>& calls() const { return _calls; }
    void clearCalls() { _calls.clear(); }
    const std::string& musicPath() const { return _musicPath; }
    bool isMusicLooping() const { return _musicLoop; }
    State musicState() const { return _musicState; }
    bool isMusicPreloaded(const std::string& path) const { return _preloadedMusic.contains(path); }
    bool isSuspended() const { return _suspended; }
    // Stopped for an id that is not (or no longer) known. Suspension does not change the state.
    State effectState(unsigned id) const;
    // Playing and not suspended.
    bool isEffectPlaying(unsigned id) const;
    std::size_t liveEffectCount() const { return _effects.size(); }
    bool isEffectPreloaded(const std::string& path) const { return _preloadedEffects.contains(path); }

private:
    struct Effect {
        std::string path;
        bool loop = false;
        State state = State::Playing;
    };

    void record(std::string name, std::vector<std::string> args = {});
    unsigned takeEffectId();

    std::deque<AudioCall> _calls;
    std::string _musicPath;
    bool _musicLoop = false;
    State _musicState = State::Stopped;
    float _musicVolume = 1.0f;
    std::set<std::string> _preloadedMusic;
    std::set<std::string> _preloadedEffects;
    std::map<unsigned, Effect> _effects;
    unsigned _nextEffectId = 1;
    float _effectsVolume = 1.0f;
    bool _suspended = false;
    bool _otherAudioPlaying = false;
};

} // namespace engine
