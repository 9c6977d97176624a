#include "Battle/Step/BattleEndStepSupport.h"

#include "Battle/AT/ATManager.h"
#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleDataManager.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/System.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Platform/PlatformSupport.h"

#include "engine/platform/UserDefault.h"

namespace {

constexpr const char* kKeyBattleEndNotification = "battleEndNotification";
constexpr long kBattleEndVibration = 500;

} // namespace

BattleLayerManager* BattleEndStepSupport::layerManager()
{
    Battle::System* system = Battle::System::sharedSystem();
    return system ? system->getLayerManager() : nullptr;
}

BattleLayer* BattleEndStepSupport::battleLayer()
{
    BattleLayerManager* layers = layerManager();
    return layers ? layers->getBattleLayer() : nullptr;
}

BattleStageLayer* BattleEndStepSupport::stageLayer()
{
    BattleLayerManager* layers = layerManager();
    return layers ? layers->getStageLayer() : nullptr;
}

BattlePartyStatusLayer* BattleEndStepSupport::partyStatusLayer()
{
    BattleLayerManager* layers = layerManager();
    return layers ? layers->getPartyStatusLayer() : nullptr;
}

Battle::StageInfoLayer* BattleEndStepSupport::stageInfoLayer()
{
    BattleLayerManager* layers = layerManager();
    return layers ? layers->getStageInfoLayer() : nullptr;
}

BattleATLayer* BattleEndStepSupport::atLayer()
{
    BattleLayer* layer = battleLayer();
    return layer ? layer->getATLayer() : nullptr;
}

void BattleEndStepSupport::updateStageLayer(float dt)
{
    if (BattleStageLayer* stage = stageLayer()) {
        stage->update(dt);
    }
}

StopWatch* BattleEndStepSupport::playTimeWatch()
{
    Battle::System* system = Battle::System::sharedSystem();
    ATManager* at = system ? system->getATManager() : nullptr;
    return at ? at->getStopWatch() : nullptr;
}

BattleStageData* BattleEndStepSupport::stageData()
{
    Battle::System* system = Battle::System::sharedSystem();
    BattleDataManager* manager = system ? system->getDataManager() : nullptr;
    return manager ? manager->getStageData() : nullptr;
}

bool BattleEndStepSupport::playEndJingle(int number, int fallback)
{
    Battle::System* system = Battle::System::sharedSystem();
    BattleEndMonitor* monitor = system ? system->getEndMonitor() : nullptr;
    if (monitor && monitor->isLimitTimeEnable() && monitor->isFinishedTime()) {
        return false;
    }
    AudioManager* audio = AudioManager::sharedManager();
    audio->stopAll();
    AUDIO_MAPPING_DATA jingle;
    jingle.no = number != 0 ? number : fallback;
    audio->pushWithAudioMappingData(jingle);
    return true;
}

void BattleEndStepSupport::notifyBattleEnd()
{
    if (engine::UserDefault::getInstance()->getBoolForKey(kKeyBattleEndNotification, false)) {
        quorel::plugin::PlatformSupport::vibrate(kBattleEndVibration);
    }
}

void BattleEndStepSupport::writeResult(int result)
{
    Battle::System* system = Battle::System::sharedSystem();
    if (!system) {
        return;
    }
    system->makePostData(result);
    if (BattleDataManager* manager = system->getDataManager()) {
        manager->setupBattleEnd();
    }
}

void BattleEndStepSupport::keepScreen(bool on)
{
    quorel::plugin::PlatformSupport::keepScreenAndSave(on);
}
