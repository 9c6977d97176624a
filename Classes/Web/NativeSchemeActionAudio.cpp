/*
 * Plays or stops sounds through the shared audio manager, as the link's number and mode ask.
 */
#include "Web/NativeSchemeActionAudio.h"

#include "Core/Audio/AudioManager.h"

void NativeSchemeActionAudio::execute()
{
    AudioManager* audio = AudioManager::sharedManager();
    const int number = toInteger(controller());
    const std::string mode = actionSegment();
    if (number != 0) {
        AUDIO_MAPPING_DATA mapping;
        mapping.no = number;
        mapping.loop = mode == "loop";
        audio->pushWithAudioMappingData(mapping);
        return;
    }
    if (mode == "se") {
        audio->stopEffect();
    } else if (mode == "bgm") {
        audio->stopBgm();
    } else {
        audio->stopAll();
    }
}
