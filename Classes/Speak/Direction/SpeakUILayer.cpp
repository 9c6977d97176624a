#include "Speak/Direction/SpeakUILayer.h"

SpeakUILayer::~SpeakUILayer() = default;

SpeakUILayer* SpeakUILayer::createFromCcbi()
{
    return create();
}

void SpeakUILayer::setupWithData(const SpeakData::textData& /*data*/) {}

void SpeakUILayer::enableBackButton() {}

void SpeakUILayer::disableBackButton() {}
