#include "Core/Audio/SimpleAudioEngineWrapper.h"

#include "engine/audio/SimpleAudioEngine.h"

namespace {

engine::SimpleAudioEngine& audio()
{
    return engine::SimpleAudioEngine::getInstance();
}

} // namespace

void SimpleAudioEngineWrapper::initialize() {}

void SimpleAudioEngineWrapper::preloadBackgroundMusic(const std::string& path)
{
    audio().preloadBackgroundMusic(path);
}

void SimpleAudioEngineWrapper::playBackgroundMusic(const std::string& path, bool loop)
{
    audio().playBackgroundMusic(path, loop);
}

void SimpleAudioEngineWrapper::pauseBackgroundMusic()
{
    audio().pauseBackgroundMusic();
}

void SimpleAudioEngineWrapper::resumeBackgroundMusic()
{
    audio().resumeBackgroundMusic();
}

void SimpleAudioEngineWrapper::rewindBackgroundMusic()
{
    audio().rewindBackgroundMusic();
}

void SimpleAudioEngineWrapper::stopBackgroundMusic(bool releaseData)
{
    audio().stopBackgroundMusic(releaseData);
}

bool SimpleAudioEngineWrapper::isBackgroundMusicPlaying()
{
    return audio().isBackgroundMusicPlaying();
}

float SimpleAudioEngineWrapper::getBackgroundMusicVolume()
{
    return audio().getBackgroundMusicVolume();
}

void SimpleAudioEngineWrapper::setBackgroundMusicVolume(float volume)
{
    audio().setBackgroundMusicVolume(volume);
}

void SimpleAudioEngineWrapper::preloadEffect(const std::string& path)
{
    audio().preloadEffect(path);
}

unsigned int SimpleAudioEngineWrapper::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                                  float gain)
{
    return audio().playEffect(path, loop, pitch, pan, gain);
}

void SimpleAudioEngineWrapper::pauseEffect(unsigned int soundId)
{
    audio().pauseEffect(soundId);
}

void SimpleAudioEngineWrapper::stopEffect(unsigned int soundId)
{
    audio().stopEffect(soundId);
}

void SimpleAudioEngineWrapper::stopAllEffects()
{
    audio().stopAllEffects();
}

float SimpleAudioEngineWrapper::getEffectsVolume()
{
    return audio().getEffectsVolume();
}

void SimpleAudioEngineWrapper::setEffectsVolume(float volume)
{
    audio().setEffectsVolume(volume);
}
