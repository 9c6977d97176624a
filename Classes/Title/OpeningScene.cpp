#include "Title/OpeningScene.h"

std::string OpeningScene::_resultUrl;

OpeningScene::~OpeningScene() = default;

KWLayer* OpeningScene::changeToContentsLayer()
{
    return nullptr;
}
