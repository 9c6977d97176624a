/*
 * Converts the controller once, so the audio engine and the stored "seVolumeWeb" get the same
 * value.
 */
#include "Web/NativeSchemeActionSe.h"

#include "Core/Audio/KWAudioEngine.h"

void NativeSchemeActionSe::execute()
{
    const float volume = volumeOf(controller());
    KWAudioEngine::sharedInstance()->setEffectVolume(volume, true);
    storeVolume("seVolumeWeb", volume);
}
