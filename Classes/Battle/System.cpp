#include "Battle/System.h"

#include "Battle/BattleDataManager.h"
#include "Core/Save/PreparedRandom.h"

#include "engine/platform/UserDefault.h"

namespace Battle {

namespace {

System* sharedInstance = nullptr;

} // namespace

System* System::sharedSystem()
{
    if (sharedInstance) {
        return sharedInstance;
    }
    auto* system = new System();
    if (!system->init()) {
        delete system;
        return nullptr;
    }
    sharedInstance = system;
    return sharedInstance;
}

void System::Destroy()
{
    if (!sharedInstance) {
        return;
    }
    sharedInstance->setDebugMode(false);
    PreparedRandom::destroy();
    sharedInstance->release();
    sharedInstance = nullptr;
}

System::~System()
{
    if (_dataManager) {
        _dataManager->release();
    }
}

bool System::init()
{
    _dataManager = BattleDataManager::create();
    if (_dataManager) {
        _dataManager->retain();
    }
    setDebugMode(false);
    return true;
}

void System::disableAutoBattle()
{
    _autoBattleMode = AUTO_BATTLE_MODE_OFF;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setIntegerForKey("autoBattleMode", AUTO_BATTLE_MODE_OFF);
    settings->flush();
}

} // namespace Battle
