#include "Speak/Direction/SpeakNameLayer.h"

SpeakNameLayer::~SpeakNameLayer() = default;

SpeakNameLayer* SpeakNameLayer::createFromCcbi()
{
    return create();
}

void SpeakNameLayer::setupWithData(const SpeakData::nameData& /*data*/) {}
