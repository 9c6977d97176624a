#include "Speak/Direction/SpeakScene.h"

std::string SpeakScene::_accessUrl;

SpeakScene::~SpeakScene() = default;

KWLayer* SpeakScene::changeToContentsLayer()
{
    return nullptr;
}
