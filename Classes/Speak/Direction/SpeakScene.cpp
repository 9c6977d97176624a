#include "Speak/Direction/SpeakScene.h"

#include "Speak/Direction/SpeakLayer.h"

#include "engine/director/Director.h"

std::string SpeakScene::_accessUrl;

SpeakScene::~SpeakScene() = default;

KWLayer* SpeakScene::changeToContentsLayer()
{
    return nullptr;
}

int SpeakScene::getTalkIndex() const
{
    return _speakLayer != nullptr ? _speakLayer->getTalkIndex() : 0;
}

SpeakScene* SpeakScene::running()
{
    return dynamic_cast<SpeakScene*>(engine::Director::getInstance()->getRunningScene());
}

void SpeakScene::showContactAlert() {}
