#include "Speak/Direction/SpeakTextLayer.h"

SpeakTextLayer::~SpeakTextLayer() = default;

SpeakTextLayer* SpeakTextLayer::createFromCcbi()
{
    return create();
}

void SpeakTextLayer::setupWithData(const SpeakData::textData& /*data*/) {}
