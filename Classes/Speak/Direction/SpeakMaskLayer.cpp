#include "Speak/Direction/SpeakMaskLayer.h"

SpeakMaskLayer::~SpeakMaskLayer() = default;

SpeakMaskLayer* SpeakMaskLayer::createFromCcbi()
{
    return create();
}
