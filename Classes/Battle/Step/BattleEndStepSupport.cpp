/*
 * Gathers the work that end-of-battle steps have in common, as static helpers without state of
 * their own. They reach the battle through the shared system or BattleStepContext, and cope with a
 * missing system, manager or monitor by doing less.
 */
#include "Battle/Step/BattleEndStepSupport.h"

#include "Battle/AT/ATManager.h"
#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/BattleDataManager.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Platform/PlatformSupport.h"

#include "engine/platform/UserDefault.h"

namespace {

constexpr const char* kKeyBattleEndNotification = "battleEndNotification";
constexpr long kBattleEndVibration = 500;

} // namespace

StopWatch* BattleEndStepSupport::playTimeWatch()
{
    ATManager* at = BattleStepContext::atManager();
    return at ? at->getStopWatch() : nullptr;
}

bool BattleEndStepSupport::playEndJingle(int number, int fallback)
{
    BattleEndMonitor* monitor = BattleStepContext::endMonitor();
    // Both tests are needed: a battle without an active time limit gets its jingle whatever the
    // clock says.
    if (monitor && monitor->isLimitTimeEnable() && monitor->isFinishedTime()) {
        return false;
    }
    AudioManager* audio = AudioManager::sharedManager();
    // All sound stops before the jingle is pushed, or the jingle would be silenced with the rest.
    audio->stopAll();
    AUDIO_MAPPING_DATA jingle;
    // A number of 7 plays 7, while 0 plays the fallback.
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
    // The result is made before setupBattleEnd, and this order must stay. Without a data manager
    // the result is still made.
    system->makePostData(result);
    if (BattleDataManager* manager = system->getDataManager()) {
        manager->setupBattleEnd();
    }
}

void BattleEndStepSupport::keepScreen(bool on)
{
    quorel::plugin::PlatformSupport::keepScreenAndSave(on);
}
