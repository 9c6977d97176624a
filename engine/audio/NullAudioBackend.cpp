#include "engine/audio/NullAudioBackend.h"

#include "engine/base/TextValue.h"

#include <utility>

namespace engine {

void NullAudioBackend::record(std::string name, std::vector<std::string> args)
{
    if (_calls.size() >= kMaxRecordedCalls) {
        _calls.pop_front();
    }
    _calls.push_back(AudioCall{std::move(name), std::move(args)});
}

void NullAudioBackend::preloadBackgroundMusic(const std::string& path)
{
    record("preloadBackgroundMusic", {path});
    _preloadedMusic.insert(path);
}

void NullAudioBackend::playBackgroundMusic(const std::string& path, bool loop)
{
    record("playBackgroundMusic", {path, TextValue::flag(loop)});
    _musicPath = path;
    _musicLoop = loop;
    _musicState = State::Playing;
}

void NullAudioBackend::pauseBackgroundMusic()
{
    record("pauseBackgroundMusic");
    if (_musicState == State::Playing) {
        _musicState = State::Paused;
    }
}

void NullAudioBackend::resumeBackgroundMusic()
{
    record("resumeBackgroundMusic");
    if (_musicState == State::Paused) {
        _musicState = State::Playing;
    }
}

// Rewinding starts the current music again from its beginning, paused or not; stopped music has no
// position to go back to and stays stopped.
void NullAudioBackend::rewindBackgroundMusic()
{
    record("rewindBackgroundMusic");
    if (_musicState != State::Stopped) {
        _musicState = State::Playing;
    }
}

// The path of the last music stays known after a stop; only its preloaded data can be released.
void NullAudioBackend::stopBackgroundMusic(bool releaseData)
{
    record("stopBackgroundMusic", {TextValue::flag(releaseData)});
    _musicState = State::Stopped;
    if (releaseData) {
        _preloadedMusic.erase(_musicPath);
    }
}

bool NullAudioBackend::isBackgroundMusicPlaying() const
{
    return _musicState == State::Playing && !_suspended;
}

void NullAudioBackend::setBackgroundMusicVolume(float volume)
{
    record("setBackgroundMusicVolume", {TextValue::number(volume)});
    _musicVolume = volume;
}

void NullAudioBackend::preloadEffect(const std::string& path)
{
    record("preloadEffect", {path});
    _preloadedEffects.insert(path);
}

// Unloading frees the sound's data, so the effects still playing it end too.
void NullAudioBackend::unloadEffect(const std::string& path)
{
    record("unloadEffect", {path});
    _preloadedEffects.erase(path);
    std::erase_if(_effects, [&path](const auto& entry) { return entry.second.path == path; });
}

unsigned NullAudioBackend::takeEffectId()
{
    // Ids only wrap after four thousand million effects; 0 stays the failure value and an id still
    // in use is never handed out twice.
    while (_nextEffectId == 0 || _effects.contains(_nextEffectId)) {
        ++_nextEffectId;
    }
    return _nextEffectId++;
}

unsigned NullAudioBackend::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain)
{
    record("playEffect",
           {path, TextValue::flag(loop), TextValue::number(pitch), TextValue::number(pan), TextValue::number(gain)});
    if (_effects.size() >= kMaxLiveEffects) {
        _effects.erase(_effects.begin());
    }
    unsigned id = takeEffectId();
    _effects[id] = Effect{path, loop, State::Playing};
    return id;
}

void NullAudioBackend::pauseEffect(unsigned id)
{
    record("pauseEffect", {std::to_string(id)});
    auto found = _effects.find(id);
    if (found != _effects.end() && found->second.state == State::Playing) {
        found->second.state = State::Paused;
    }
}

void NullAudioBackend::resumeEffect(unsigned id)
{
    record("resumeEffect", {std::to_string(id)});
    auto found = _effects.find(id);
    if (found != _effects.end() && found->second.state == State::Paused) {
        found->second.state = State::Playing;
    }
}

void NullAudioBackend::stopEffect(unsigned id)
{
    record("stopEffect", {std::to_string(id)});
    _effects.erase(id);
}

void NullAudioBackend::stopAllEffects()
{
    record("stopAllEffects");
    _effects.clear();
}

void NullAudioBackend::setEffectsVolume(float volume)
{
    record("setEffectsVolume", {TextValue::number(volume)});
    _effectsVolume = volume;
}

// While suspended nothing is heard; every sound keeps its own state, so what was playing before goes
// on after resume() and what was paused stays paused.
void NullAudioBackend::suspend()
{
    record("suspend");
    _suspended = true;
}

void NullAudioBackend::resume()
{
    record("resume");
    _suspended = false;
}

// A suspended sound does not advance, so it cannot reach its end.
void NullAudioBackend::finishMusic()
{
    if (_musicState == State::Playing && !_musicLoop && !_suspended) {
        _musicState = State::Stopped;
    }
}

void NullAudioBackend::finishEffect(unsigned id)
{
    auto found = _effects.find(id);
    if (found != _effects.end() && found->second.state == State::Playing && !found->second.loop && !_suspended) {
        _effects.erase(found);
    }
}

NullAudioBackend::State NullAudioBackend::effectState(unsigned id) const
{
    auto found = _effects.find(id);
    return found == _effects.end() ? State::Stopped : found->second.state;
}

bool NullAudioBackend::isEffectPlaying(unsigned id) const
{
    return effectState(id) == State::Playing && !_suspended;
}

} // namespace engine
