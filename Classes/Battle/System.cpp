#include "Battle/System.h"

#include "Battle/AT/ATManager.h"
#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/Action/BattleActionDirector.h"
#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleDataManager.h"
#include "Core/Save/PreparedRandom.h"

#include "engine/platform/UserDefault.h"

namespace Battle {

namespace {

System* sharedInstance = nullptr;

// The object made and retained, or null when it cannot be made.
template <typename T> T* createRetained()
{
    T* made = T::create();
    if (made) {
        made->retain();
    }
    return made;
}

template <typename T> void releaseHeld(T*& held)
{
    if (held) {
        held->release();
        held = nullptr;
    }
}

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
    releaseHeld(_endMonitor);
    releaseHeld(_actionDirector);
    releaseHeld(_dataManager);
    releaseHeld(_atManager);
    releaseHeld(_layerManager);
}

bool System::init()
{
    _dataManager = createRetained<BattleDataManager>();
    _atManager = createRetained<ATManager>();
    _layerManager = createRetained<BattleLayerManager>();
    _actionDirector = createRetained<BattleActionDirector>();
    _endMonitor = createRetained<BattleEndMonitor>();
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
