#include "Web/NativeSchemeActionAudio.h"

#include "Core/Audio/AudioManager.h"
#include "Core/Json/DataConverter.h"
#include "Core/Url/KWUriParser.h"

#include "engine/base/ValueObjects.h"

void NativeSchemeActionAudio::execute()
{
    KWUriParser* parser = getUriParser();
    if (parser == nullptr) {
        return;
    }
    AudioManager* audio = AudioManager::sharedManager();
    const int number = DataConverter::toInt(DataConverter::toStringObject(parser->controller()), 0);
    const std::string mode = parser->action();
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
