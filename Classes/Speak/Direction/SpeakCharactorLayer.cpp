#include "Speak/Direction/SpeakCharactorLayer.h"

SpeakCharactorLayer::~SpeakCharactorLayer() = default;

SpeakCharactorLayer* SpeakCharactorLayer::createFromCcbi()
{
    return create();
}

void SpeakCharactorLayer::setupWithData(const SpeakData::characterData& /*data*/) {}
