#include "Title/TitleScene.h"

TitleScene::~TitleScene() = default;

KWLayer* TitleScene::changeToContentsLayer()
{
    return nullptr;
}
