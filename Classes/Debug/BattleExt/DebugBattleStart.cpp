/*
 * Replaces the stored battle with a given battle-start reply and opens the battle scene with the
 * stamina request switched off.
 */
#include "Debug/BattleExt/DebugBattleStart.h"

#include "Battle/BattleDataManager.h"
#include "Battle/System.h"
#include "Core/Scene/SceneManager.h"

#include "engine/platform/Log.h"

namespace {

constexpr const char* kLogTag = "DebugBattleStart";

// Looked up on each call, because replacing the scene brings a new battle system and a pointer
// kept from before would belong to the old one.
BattleDataManager* battleData()
{
    Battle::System* system = Battle::System::sharedSystem();
    return system != nullptr ? system->getDataManager() : nullptr;
}

} // namespace

bool DebugBattleStart::replaceBattleSaves(const std::string& reply)
{
    BattleDataManager* data = battleData();
    if (data == nullptr) {
        engine::Log::warning(kLogTag, "no battle data to keep the battle in");
        return false;
    }
    // Deleted before the reply is stored, so a refused reply leaves no earlier battle behind
    // either.
    data->deleteAll();
    if (!data->saveBattleDataWithString(reply)) {
        engine::Log::warning(kLogTag, "the battle store refused the battle-start reply; the battle starts without one");
        return false;
    }
    return true;
}

void DebugBattleStart::startBattleWithoutStamina()
{
    SceneManager::sharedManager()->replace(scene_def::SCENE_BATTLE);
    // The battle scene's init made a fresh battle system: that one's data is told.
    if (BattleDataManager* data = battleData()) {
        data->setStaminaConnectionFlag(false);
    }
}
