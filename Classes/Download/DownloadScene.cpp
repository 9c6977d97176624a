#include "Download/DownloadScene.h"

#include "Connection/ReplyErrorCode.h"
#include "Core/Json/KWJSON.h"
#include "Download/DownloadLayer.h"
#include "Resource/ResourcesManager.h"

#include "engine/platform/Log.h"
#include "engine/platform/SecureStore.h"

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
    // The state of the kept list, for whoever looks into a download that did not start.
    const std::string messageKey = listMessageKey();
    if (!messageKey.empty()) {
        engine::Log::info("DownloadScene", "kept download list: " + messageKey);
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

std::string DownloadScene::listMessageKey()
{
    if (engine::SecureStore::getInstance()->getStringForKey("userData").empty()) {
        return "";
    }
    if (g_downloadList == nullptr) {
        return "DownloadScene_001";
    }
    if (g_downloadList->getDataSize() == 0 || !g_downloadList->getJsonData()) {
        return "DownloadScene_002";
    }
    if (ReplyErrorCode::of(g_downloadList, -1) != 0) {
        return "";
    }
    const KWJSON::Node& root = g_downloadList->getJsonData();
    const auto* versions = root->getItem("versions");
    if (versions == nullptr) {
        return "DownloadScene_003";
    }
    return versions->size() == 0 ? "DownloadScene_004" : "";
}
