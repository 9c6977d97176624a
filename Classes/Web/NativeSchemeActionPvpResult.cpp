/*
 * Opens the battle result scene through the same static _accessUrl as the quest result action.
 */
#include "Web/NativeSchemeActionPvpResult.h"

#include "Battle/Result/Base/BattleResultScene.h"

void NativeSchemeActionPvpResult::execute()
{
    openSceneWithAccessUrl(BattleResultScene::_accessUrl, scene_def::SCENE_BATTLE_RESULT);
}
