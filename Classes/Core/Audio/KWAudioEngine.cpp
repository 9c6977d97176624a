/*
 * Hands effects straight to the back end and keeps state of its own for music and volumes. Music
 * is changed in two steps: a setter stores the pending path, then playSetBgm() makes it the
 * current one and startBgm() plays it. The volume setters can save a value, which resume()
 * restores after suspend() has silenced the back end.
 */
#include "Core/Audio/KWAudioEngine.h"

#include "Core/Audio/SimpleAudioEngineWrapper.h"

namespace {

// Never deleted at exit: screens and the audio manager may still call it while statics go.
KWAudioEngine* sharedEngine = nullptr;

} // namespace

KWAudioEngine::KWAudioEngine(std::unique_ptr<IAudioEngineWrapper> backend) : _backend(std::move(backend))
{
    // The member is used because the parameter is empty after the move. The back end must not be
    // null, and it is initialised before any other call reaches it.
    _backend->initialize();
}

KWAudioEngine* KWAudioEngine::sharedInstance()
{
    if (!sharedEngine) {
        sharedEngine = new KWAudioEngine(std::make_unique<SimpleAudioEngineWrapper>());
    }
    return sharedEngine;
}

void KWAudioEngine::resetForTests()
{
    // Pointers taken from sharedInstance() earlier are invalid after this.
    delete sharedEngine;
    sharedEngine = nullptr;
    sharedInstance();
}

void KWAudioEngine::preloadEffect(const std::string& path)
{
    _backend->preloadEffect(path);
}

unsigned int KWAudioEngine::playEffect(const std::string& path)
{
    return playEffect(path, false);
}

unsigned int KWAudioEngine::playEffect(const std::string& path, bool loop)
{
    return playEffect(path, loop, 1.0f, 0.0f, 1.0f);
}

unsigned int KWAudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain)
{
    return _backend->playEffect(path, loop, pitch, pan, gain);
}

void KWAudioEngine::stopEffect()
{
    _backend->stopAllEffects();
}

void KWAudioEngine::stopEffectWithSoundId(unsigned int soundId)
{
    _backend->stopEffect(soundId);
}

void KWAudioEngine::stopEffectWithSoundIdWithFadeout(unsigned int soundId)
{
    _backend->stopEffect(soundId);
}

void KWAudioEngine::setBgmChangeFilePath(const std::string& path)
{
    _pendingBgmPath = path;
}

void KWAudioEngine::setBgmChangeNo(const std::string& name)
{
    _pendingBgmPath = "sounds/" + name + ".mp3";
}

void KWAudioEngine::playSetBgm(bool loop)
{
    (void)loop;
    if (_pendingBgmPath.empty()) {
        return;
    }
    // Screens ask for their music on every entry; the same music goes on uninterrupted.
    if (_pendingBgmPath == _bgmPath && _playing) {
        return;
    }
    // Reached for a different file, or for the same one after stopBgm(), which clears _playing.
    _bgmPath = _pendingBgmPath;
    startBgm();
}

void KWAudioEngine::playSetBgm()
{
    playSetBgm(true);
}

void KWAudioEngine::restartSetBgm()
{
    // Works on the current path, not the pending one; before the first music there is nothing to
    // restart.
    if (_bgmPath.empty()) {
        return;
    }
    startBgm();
}

void KWAudioEngine::stopBgm()
{
    _playing = false;
    _backend->stopBackgroundMusic(false);
}

void KWAudioEngine::setBgmVolume(float volume, bool save)
{
    _backend->setBackgroundMusicVolume(volume);
    // Without save the volume lasts until the next resume(): with 0.8 saved and 0.2 set unsaved,
    // resume() goes back to 0.8.
    if (save) {
        _savedBgmVolume = volume;
    }
}

void KWAudioEngine::setEffectVolume(float volume, bool save)
{
    _backend->setEffectsVolume(volume);
    if (save) {
        _savedEffectVolume = volume;
    }
}

float KWAudioEngine::getBgmVolume()
{
    return _backend->getBackgroundMusicVolume();
}

float KWAudioEngine::getEffectVolume()
{
    return _backend->getEffectsVolume();
}

void KWAudioEngine::suspend()
{
    _backend->pauseBackgroundMusic();
    // Set on the back end directly, so the saved volumes stay intact for resume(). _playing also
    // stays true, so a request for the same music does not start it in the background.
    _backend->setBackgroundMusicVolume(0.0f);
    _backend->stopAllEffects();
    _backend->setEffectsVolume(0.0f);
}

void KWAudioEngine::resume()
{
    _backend->resumeBackgroundMusic();
    _backend->setBackgroundMusicVolume(_savedBgmVolume);
    _backend->setEffectsVolume(_savedEffectVolume);
}

void KWAudioEngine::initializeSound() {}

void KWAudioEngine::setVolumeByOtherAudioPlaying() {}

void KWAudioEngine::startBgm()
{
    // Both callers make sure that _bgmPath is not empty.
    _backend->preloadBackgroundMusic(_bgmPath);
    _backend->playBackgroundMusic(_bgmPath, true);
    _playing = true;
}
