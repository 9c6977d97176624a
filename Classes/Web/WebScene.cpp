#include "Web/WebScene.h"

std::string WebScene::_accessUrl;
bool WebScene::_webTakingOverFlg = false;

WebScene* WebScene::create()
{
    return engine::createWithInit<WebScene>();
}

WebScene::~WebScene() = default;

bool WebScene::init()
{
    if (!KWScene::init()) {
        return false;
    }
    initFrameLayers();
    return true;
}

KWLayer* WebScene::changeToContentsLayer()
{
    return nullptr;
}

void WebScene::reloadWebView()
{
}
