/*
 * Runs a battle scene as a small state machine over the contents-layer id. The init step prepares
 * resources and the battle system, then requests id 3; changeToContentsLayer builds the battle
 * layer on that id and moves to id 4, where further calls just keep the running layer running. The
 * exit step works on state shared beyond this scene, namely the battle system, the scheduler's
 * time scale and the resource caches.
 */
#include "Battle/BaseLayer/BattleScene.h"

#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/System.h"
#include "Core/Layout/KWCCBCache.h"
#include "Core/Layout/KWPlistCache.h"
#include "Core/Platform/Loading.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Scene/KWLayer.h"
#include "Resource/ResourcesManager.h"

#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"

BattleScene::~BattleScene() = default;

bool BattleScene::init()
{
    if (!KWScene::init()) {
        return false;
    }
    if (ResourcesManager* resources = ResourcesManager::sharedManager()) {
        resources->initMotionResources();
    }
    // Clearing has to come before caching: the other way round, the battle's freshly loaded sheets
    // would be dropped again.
    clearCacheResources();
    cacheResources();
    if (Battle::System* system = Battle::System::sharedSystem()) {
        system->initSystem();
    }
    // Until the battle layer exists the scene runs an empty layer; it stays at the bottom of the
    // contents stack, where a pop never reaches.
    if (KWLayer* placeholder = pushPlaceholderLayer()) {
        setRunningLayer(placeholder);
    }
    changeRunningLayerId(LAYER_ID_BUILD_BATTLE_LAYER);
    quorel::plugin::PlatformSupport::keepScreenAndSave(true);
    scheduleUpdate();
    return true;
}

void BattleScene::onEnter()
{
    KWScene::onEnter();
    Loading::show();
}

void BattleScene::onExitTransitionDidStart()
{
    KWScene::onExitTransitionDidStart();
    // The frame update stops before the battle system is destroyed, so no later update of this
    // scene runs without it.
    unscheduleUpdate();
    Battle::System::Destroy();
    if (engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler()) {
        // The director's scheduler outlives this scene, so a changed battle speed would otherwise
        // carry over into the next one.
        scheduler->setTimeScale(1.0f);
    }
    if (KWCCBCache* layouts = KWCCBCache::getInstance()) {
        layouts->removeAllCache();
    }
    if (KWPlistCache* plists = KWPlistCache::getInstance()) {
        plists->removeAllCache();
    }
}

void BattleScene::cacheResources()
{
    if (ResourcesManager* resources = ResourcesManager::sharedManager()) {
        resources->addResourcesCacheForBattle();
    }
}

void BattleScene::clearCacheResources()
{
    if (ResourcesManager* resources = ResourcesManager::sharedManager()) {
        resources->clearResourcesCacheAll();
    }
}

KWLayer* BattleScene::changeToContentsLayer()
{
    switch (getRunningLayerId()) {
    case LAYER_ID_START:
        changeRunningLayerId(LAYER_ID_RUN);
        return nullptr;
    case LAYER_ID_RUN:
    case LAYER_ID_RUN_BATTLE_LAYER:
        if (KWLayer* layer = getRunningLayer()) {
            layer->setRunning(true);
        }
        return nullptr;
    case LAYER_ID_BUILD_BATTLE_LAYER: {
        BattleLayer* layer = createBattleLayer();
        if (layer != nullptr) {
            replaceCurrentContentsLayer(layer);
            layer->setupForInit();
        }
        // The id moves on even when no layer was made, so the build is not repeated; the caller
        // then gets null.
        changeRunningLayerId(LAYER_ID_RUN_BATTLE_LAYER);
        return layer;
    }
    default:
        return nullptr;
    }
}

BattleLayer* BattleScene::createBattleLayer()
{
    return BattleLayer::createFromCcbi();
}
