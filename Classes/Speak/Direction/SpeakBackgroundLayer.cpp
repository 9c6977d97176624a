#include "Speak/Direction/SpeakBackgroundLayer.h"

SpeakBackgroundLayer::~SpeakBackgroundLayer() = default;

SpeakBackgroundLayer* SpeakBackgroundLayer::createFromCcbi()
{
    return create();
}

void SpeakBackgroundLayer::setupWithData(const SpeakData::backgroundData& /*data*/) {}

engine::Node* SpeakBackgroundLayer::getCharactorPositionNode(int /*position*/) const
{
    return nullptr;
}
