/*
 * Sends the battle-start request and, once the reply is in, swaps the battle data before the scene
 * changes.
 */
#include "Connection/BattleStartConnectionLayer.h"

#include "Battle/BattleDataManager.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Core/Scene/SceneManager.h"
#include "Web/HVWebLayerSupport.h"

#include "engine/platform/UserDefault.h"

#include <string>

void BattleStartConnectionLayer::startConnection()
{
    startKeptConnection(kRequestPath, "", kRequestTag);
}

bool BattleStartConnectionLayer::handleSuccess(HttpConnector* connector)
{
    DisposableConnectionLayer::handleSuccess(connector);
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    // Without a subject there is no reply to keep, so the old battle data stays untouched.
    if (subject == nullptr) {
        return true;
    }
    std::string reply;
    subject->getResponseData(reply);

    // The new battle starts from nothing of the old one.
    BattleDataManager* data = HVWebLayerSupport::renewBattleData();
    if (data == nullptr || !data->saveBattleDataWithString(reply)) {
        toFatal();
        return true;
    }
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // Reset and flushed before the scene changes, so the new battle does not begin with the
    // previous count.
    settings->setIntegerForKey("battleContinueCount", 0);
    settings->flush();
    SceneManager::sharedManager()->replace(scene_def::SCENE_BATTLE);
    return false;
}
