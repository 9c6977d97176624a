#include "Download/DownloadScene.h"

#include "Core/Json/KWJSON.h"
#include "Download/DownloadLayer.h"
#include "Resource/ResourcesManager.h"

namespace {

KWJSON* g_downloadList = nullptr;

} // namespace

void DownloadScene::setDownloadList(KWJSON* list)
{
    if (list == g_downloadList) {
        return;
    }
    if (list != nullptr) {
        list->retain();
    }
    if (g_downloadList != nullptr) {
        g_downloadList->release();
    }
    g_downloadList = list;
}

KWJSON* DownloadScene::getDownloadList()
{
    return g_downloadList;
}

DownloadScene::~DownloadScene() = default;

bool DownloadScene::init()
{
    if (!KWScene::init()) {
        return false;
    }
    ResourcesManager* resources = ResourcesManager::sharedManager();
    resources->clearResourcesCacheAll();
    resources->initAttackTypeConfigs();
    if (DownloadLayer* layer = DownloadLayer::createFromCcbi()) {
        pushContentsLayer(layer);
    }
    return true;
}

KWLayer* DownloadScene::changeToContentsLayer()
{
    return nullptr;
}
