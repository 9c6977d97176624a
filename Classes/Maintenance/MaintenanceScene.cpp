/*
 * Keeps one maintenance reply in a file-level pointer, so it outlasts any single scene, and fills
 * the scene with the notice layer.
 */
#include "Maintenance/MaintenanceScene.h"

#include "Core/Json/KWJSON.h"
#include "Maintenance/MaintenanceLayer.h"

namespace {

KWJSON* g_downloadJsonList = nullptr;

} // namespace

void MaintenanceScene::setDownloadJsonList(KWJSON* reply)
{
    if (reply == g_downloadJsonList) {
        return;
    }
    // Retained before the old reply is released, in case that one holds the new.
    if (reply != nullptr) {
        reply->retain();
    }
    if (g_downloadJsonList != nullptr) {
        g_downloadJsonList->release();
    }
    g_downloadJsonList = reply;
}

KWJSON* MaintenanceScene::getDownloadJsonList()
{
    return g_downloadJsonList;
}

MaintenanceScene::~MaintenanceScene() = default;

bool MaintenanceScene::init()
{
    if (!KWScene::init()) {
        return false;
    }
    pushContentsLayer(MaintenanceLayer::createFromCcbi());
    return true;
}
