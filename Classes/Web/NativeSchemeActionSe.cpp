#include "Web/NativeSchemeActionSe.h"

#include "Core/Audio/KWAudioEngine.h"

void NativeSchemeActionSe::execute()
{
    const float volume = static_cast<float>(toInteger(controller())) * 0.01f;
    KWAudioEngine::sharedInstance()->setEffectVolume(volume, true);
    storeVolume("seVolumeWeb", volume);
}
