#include "Speak/Direction/SpeakEffectLayer.h"

SpeakEffectLayer::~SpeakEffectLayer() = default;

SpeakEffectLayer* SpeakEffectLayer::createFromCcbi()
{
    return create();
}

void SpeakEffectLayer::setupWithData(const SpeakData::effectData& /*data*/) {}
