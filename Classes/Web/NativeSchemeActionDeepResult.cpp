/*
 * Hands the link's decoded controller to the battle result scene and switches to it.
 */
#include "Web/NativeSchemeActionDeepResult.h"

#include "Battle/Result/Base/BattleResultScene.h"

void NativeSchemeActionDeepResult::execute()
{
    openSceneWithAccessUrl(BattleResultScene::_accessUrl, scene_def::SCENE_BATTLE_RESULT);
}
