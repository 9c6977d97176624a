#include "Download/DownloadScene.h"

DownloadScene::~DownloadScene() = default;

KWLayer* DownloadScene::changeToContentsLayer()
{
    return nullptr;
}
