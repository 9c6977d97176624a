#include "Web/NativeSchemeActionBgm.h"

#include "Core/Audio/KWAudioEngine.h"

#include "engine/audio/SimpleAudioEngine.h"

void NativeSchemeActionBgm::execute()
{
    const float volume = volumeOf(controller());
    KWAudioEngine* audio = KWAudioEngine::sharedInstance();
    audio->setBgmVolume(volume, true);
    // A page that turns the music up from silence hears the music it had set, and silence stops it.
    const bool playing = engine::SimpleAudioEngine::getInstance().isBackgroundMusicPlaying();
    if (volume > 0.0f && !playing) {
        audio->playSetBgm();
    } else if (volume <= 0.0f && playing) {
        audio->stopBgm();
    }
    storeVolume("bgmVolumeWeb", volume);
}
