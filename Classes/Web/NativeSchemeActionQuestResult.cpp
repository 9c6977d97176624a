/*
 * Makes the same call as the PvP result action, so both share one scene and path.
 */
#include "Web/NativeSchemeActionQuestResult.h"

#include "Battle/Result/Base/BattleResultScene.h"

void NativeSchemeActionQuestResult::execute()
{
    openSceneWithAccessUrl(BattleResultScene::_accessUrl, scene_def::SCENE_BATTLE_RESULT);
}
