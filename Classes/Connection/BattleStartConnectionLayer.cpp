#include "Connection/BattleStartConnectionLayer.h"

#include "Battle/BattleDataManager.h"
#include "Battle/System.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Core/Scene/SceneManager.h"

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
    if (subject == nullptr) {
        return true;
    }
    std::string reply;
    subject->getResponseData(reply);

    // The new battle starts from nothing of the old one.
    if (Battle::System* old = Battle::System::sharedSystem(); old != nullptr && old->getDataManager() != nullptr) {
        old->getDataManager()->deleteAll();
    }
    Battle::System::Destroy();
    Battle::System* system = Battle::System::sharedSystem();
    BattleDataManager* data = system != nullptr ? system->getDataManager() : nullptr;
    if (data == nullptr || !data->saveBattleDataWithString(reply)) {
        toFatal();
        return true;
    }
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setIntegerForKey("battleContinueCount", 0);
    settings->flush();
    SceneManager::sharedManager()->replace(scene_def::SCENE_BATTLE);
    return false;
}
