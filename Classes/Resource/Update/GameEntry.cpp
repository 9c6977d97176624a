/*
 * Picks the next scene from stored state, checking the tutorial flag first, then the battle save,
 * and falling back to the web scene.
 */
#include "Resource/Update/GameEntry.h"

#include "Battle/BattleDataManager.h"
#include "Battle/System.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Scene/SceneManager.h"

#include "engine/platform/UserDefault.h"

namespace Resource {

namespace {

constexpr const char* kDecideSound = "sounds/web/se/dec.mp3";

} // namespace

void GameEntry::enter(bool decideSound)
{
    SceneManager* scenes = SceneManager::sharedManager();
    // Shared by both battle paths so the sound rule stays in one place; the web scene bypasses it
    // and is silent.
    auto battle = [&](scene_def::SceneId id) {
        if (decideSound) {
            KWAudioEngine::sharedInstance()->playEffect(kDecideSound);
        }
        scenes->replace(id);
    };
    // Tested before the save, so a set flag leads to the tutorial battle whatever the save holds.
    if (engine::UserDefault::getInstance()->getBoolForKey("tutoBattleFLg", false)) {
        battle(scene_def::SCENE_BATTLE_TUTORIAL);
        return;
    }
    BattleDataManager* battleData = Battle::System::sharedSystem()->getDataManager();
    if (battleData == nullptr || !battleData->isSaveData()) {
        scenes->replace(scene_def::SCENE_WEB);
        return;
    }
    battle(battleData->isTutorialOfSaveData() ? scene_def::SCENE_BATTLE_TUTORIAL : scene_def::SCENE_BATTLE);
}

} // namespace Resource
