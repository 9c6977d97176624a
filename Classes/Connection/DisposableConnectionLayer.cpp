/*
 * Ties the layer's lifetime to one request through the _keptAlive flag: starting sets it and takes
 * a reference, while a success, a transfer or cleanup() clears it and gives that reference back.
 * These endings may overlap, because connectionAfter() does nothing once the flag is clear.
 */
#include "Connection/DisposableConnectionLayer.h"

#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

#include <utility>

void DisposableConnectionLayer::connectionBefore()
{
    // One reference however often a request is started: connectionAfter gives back only one.
    if (!_keptAlive) {
        retain();
        _keptAlive = true;
    }
    if (getParent() != nullptr) {
        return;
    }
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (running == nullptr) {
        engine::Log::warning("DisposableConnectionLayer", "no running scene: the reply will not be handled");
        return;
    }
    running->addChild(this);
}

void DisposableConnectionLayer::startKeptConnection(const char* path, std::string postData, const char* tag)
{
    // Must come first: the connector is polled only while the layer is on stage.
    connectionBefore();
    QOXHttpConnection::RequestParam param;
    param.path = path;
    param.postData = std::move(postData);
    param.tag = tag;
    startConnectionByBothDirection(param);
}

void DisposableConnectionLayer::connectionAfter()
{
    if (!_keptAlive) {
        return;
    }
    _keptAlive = false;
    // Not release(): handleSuccess still calls removeFromParent() on this object afterwards, and
    // an immediate release could already have destroyed it.
    autorelease();
}

bool DisposableConnectionLayer::handleSuccess(HttpConnector* connector)
{
    const bool result = ConnectableLayer::handleSuccess(connector);
    connectionAfter();
    removeFromParent();
    return result;
}

bool DisposableConnectionLayer::handleNotifyTransfer(HttpConnector* connector)
{
    const bool result = ConnectableLayer::handleNotifyTransfer(connector);
    connectionAfter();
    return result;
}

bool DisposableConnectionLayer::handleError(HttpConnector* connector)
{
    return ConnectableLayer::handleError(connector);
}

void DisposableConnectionLayer::cleanup()
{
    ConnectableLayer::cleanup();
    // Does nothing when a reply handler has already given the reference back.
    connectionAfter();
}
